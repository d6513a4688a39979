/*
 * Loads the four tables of a game and checks their records, and holds the steps that set up a new
 * game's changing state: resetForSetUp clears counters and history, placeItems reads each item's
 * start from its record, and pushHistory records each exchange. placeItems needs loadTables first,
 * since itemCount and the item records come from it.
 */
#include "world/world.hpp"

#include "world/datafile.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {
// A lasting empty text, so the record accessors can return a reference for numbers with no record.
const Text kNoRecord;
}

const Text& World::itemRecord(int item) const {
    if (item < 1 || item >= static_cast<int>(itemRecords.size())) return kNoRecord;
    return itemRecords[item];
}

const Text& World::roomRecord(int room) const {
    if (room < 1 || room > static_cast<int>(roomRecords.size())) return kNoRecord;
    return roomRecords[room - 1];
}

void World::loadTables(const GameFolder& folder, FaultList& faults) {
    std::vector<Text> items = loadDataFile(folder.resolve(paths::items),
                                           {paths::items, "itm:00", false, kMaxItems}, faults);
    // Counted before the empty line is put in front, which makes item n sit at index n.
    const auto itemsRead = static_cast<std::int16_t>(items.size());
    items.insert(items.begin(), Text());
    // Assigning lines equal to those already held keeps the table's readings.
    itemRecords = std::move(items);
    roomRecords = loadDataFile(folder.resolve(paths::rooms),
                               {paths::rooms, "rm:00", false, kMaxRoomRecords}, faults);
    commandRules = loadDataFile(folder.resolve(paths::commands),
                                {paths::commands, "!end", true, kMaxCommandRules}, faults);
    beforeRules = loadDataFile(folder.resolve(paths::beforecom),
                               {paths::beforecom, "!end", true, kMaxBeforeRules}, faults);
    itemCount = itemsRead;
    roomCount = static_cast<std::int16_t>(roomRecords.size());
    commandRuleCount = static_cast<int>(commandRules.size());
    beforeRuleCount = static_cast<int>(beforeRules.size());

    static constexpr std::string_view kItemKeys[] = {"loc:", "nm1:", "nm3:"};
    for (int n = 1; n <= itemCount; ++n)
        for (auto key : kItemKeys)
            if (!hasKey(itemRecords[n], key))
                faults.push_back({Text(paths::items), n + 1,
                                  "item " + std::to_string(n) + " has no \"" + Text(key) + "\""});
    static constexpr std::string_view kRoomKeys[] = {"exs:", "shw:", "nme:"};
    for (int r = 1; r <= roomCount; ++r) {
        const Text& rec = roomRecords[r - 1];
        for (auto key : kRoomKeys)
            if (!hasKey(rec, key))
                faults.push_back({Text(paths::rooms), r + 1,
                                  "room " + std::to_string(r) + " has no \"" + Text(key) + "\""});
        // Room 7, for instance, must begin "rm:07/": leadingNumber of the characters at 3 and 4
        // has to give 7, and index 5 has to be "/".
        if (rec.size() < 10 || !startsWithIgnoreCase(rec, "rm:") || rec[5] != '/' ||
            leadingNumber(rec.substr(3, 2)) != r)
            faults.push_back({Text(paths::rooms), r + 1,
                              "room " + std::to_string(r) + " does not start with \"rm:" +
                                  (r < 10 ? "0" : "") + std::to_string(r) + "/\" and a key"});
    }
}

void World::resetForSetUp() {
    roomVisit.fill(0);
    carryLimit = 10;
    turnCount = 0;
    score = 0;
    currentRoom = 2;
    previousRoom = 1;
    historyCommands.fill(Text());
    historyAnswers.fill(Text());
}

void World::placeItems() {
    for (int n = 1; n <= itemCount && n <= kMaxItems; ++n) {
        const Text& rec = itemRecord(n);
        // An item without "loc:" reads 0, which is kCarried.
        itemLocation[n] = numberValue(rec, "loc:");
        itemKnown[n] = -1;
        itemHidden[n] = hasFlag(rec, "hid:1");
    }
    // Runs after the loop, so these three stay 0 whatever their records hold.
    for (int n : {1, 2, 10})
        if (n <= kMaxItems) itemKnown[n] = 0;
}

void World::pushHistory(Text command, Text answer) {
    // Copies run from the end, so each entry moves before it is overwritten; the oldest, at
    // kHistorySize - 1, is dropped.
    for (int i = kHistorySize - 1; i > 0; --i) {
        historyCommands[i] = std::move(historyCommands[i - 1]);
        historyAnswers[i] = std::move(historyAnswers[i - 1]);
    }
    historyCommands[0] = std::move(command);
    historyAnswers[0] = std::move(answer);
}

}  // namespace marrowick
