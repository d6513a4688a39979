#pragma once
// Checks a game folder's data before it ships. The game itself works around faulty
// data where it can; this lists every such fault, each with its file and line, so that
// the writers of the data can mend it.

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "world/faults.hpp"
#include "world/files.hpp"

namespace marrowick {

// What rule lines and records point at: the numbers of items and rooms the data files
// hold, and the verb codes verbs.dat gives (unknown when it cannot be read).
struct DataCounts {
    int items = 0;
    int rooms = 0;
    std::optional<std::set<int>> verbCodes;
};

// The verb code of each base verb of a verb list (the lines of verbs.dat): its group
// times 100 plus its place among the group's base verbs.
std::set<int> verbCodesOf(const std::vector<Text>& verbList);

enum class RuleFile { commands, perTurn };

// The faults of one rule line of commands.dat or beforecom.dat, as messages.
std::vector<Text> ruleLineFaults(std::string_view line, RuleFile file, const DataCounts& counts);
// The faults of item record n.
std::vector<Text> itemRecordFaults(std::string_view record, const DataCounts& counts);
// The faults of the n-th room record.
std::vector<Text> roomRecordFaults(std::string_view record, int room, const DataCounts& counts);

// Every fault of the folder's data: the four table files, initial.dat and the word and
// verb lists. Empty when the data is sound.
FaultList checkGameData(const GameFolder& folder);

}  // namespace marrowick
