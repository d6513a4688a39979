#pragma once
// ini.dat: five values, read as comma- or line-separated fields with double quotes
// removed. Value 2 says whether tips open at the start, value 3 is the last tip shown,
// value 4 whether advice follows the answers, value 5 the dictionary's accent.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "world/text.hpp"

namespace marrowick {

using SettingsValues = std::array<Text, 5>;

// Value 4: "No" when the player turned the advice after the answers off.
inline constexpr std::size_t kAdviceSetting = 3;
inline constexpr std::string_view kSettingOn = "Yes";
inline constexpr std::string_view kSettingOff = "No";

// Value 5 (index 4): the pronunciation the dictionary plays, "British" or "American".
inline constexpr std::size_t kAccentSetting = 4;

// The five values; missing ones are empty. nullopt when the file cannot be read.
std::optional<SettingsValues> readSettingsValues(const std::filesystem::path& file);
// Writes the five values one a line, replacing the file whole.
bool writeSettingsValues(const std::filesystem::path& file, const SettingsValues& values);

// Whether the values turn advice on (anything but "No": on by default).
bool adviceSettingOn(const SettingsValues& values);
// Rewrites the settings read from `readFrom` into `writeTo` with advice turned on or off,
// the other values as they were. False when the file could not be written.
bool writeAdviceSetting(const std::filesystem::path& readFrom, const std::filesystem::path& writeTo,
                        bool on);

}  // namespace marrowick
