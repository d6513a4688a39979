#pragma once
// The four table files (items, rooms, command rules, per-turn rules): a header line,
// then one record a line up to an end line. A header "encrypted" means every later
// line is scrambled.

#include <filesystem>
#include <string_view>
#include <vector>

#include "world/faults.hpp"
#include "world/text.hpp"

namespace marrowick {

inline constexpr std::string_view kScrambledHeader = "encrypted";

Text descrambleLine(std::string_view line);
Text scrambleLine(std::string_view line);

struct TableFormat {
    std::string_view gamePath;  // for reports: "Quindles\data\items.dat"
    std::string_view endLine;   // "itm:00", "rm:00", "!end"
    bool dropStarLines;         // comment lines of the rule files
    std::size_t capacity;       // records the table holds at most
};

// Reads the records of one table file. Faults (missing file, missing end line,
// records past the capacity) are reported; records past the capacity are ignored.
std::vector<Text> loadDataFile(const std::filesystem::path& file, const TableFormat& format,
                               FaultList& faults);

}  // namespace marrowick
