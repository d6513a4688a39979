#pragma once
// ini.dat: five values, read as comma- or line-separated fields with double quotes
// removed. Value 2 says whether tips open at the start, value 3 is the last tip shown,
// value 5 the dictionary's accent.

#include <array>
#include <filesystem>
#include <optional>

#include "world/text.hpp"

namespace marrowick {

using SettingsValues = std::array<Text, 5>;

// Value 5 (index 4): the pronunciation the dictionary plays, "British" or "American".
inline constexpr std::size_t kAccentSetting = 4;

// The five values; missing ones are empty. nullopt when the file cannot be read.
std::optional<SettingsValues> readSettingsValues(const std::filesystem::path& file);
// Writes the five values one a line, replacing the file whole.
bool writeSettingsValues(const std::filesystem::path& file, const SettingsValues& values);

}  // namespace marrowick
