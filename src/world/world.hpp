#pragma once
// The state of one running game: the unchanging tables read from the data files and
// the changing world that the turns act on. Numbers of the game are 16-bit.

#include <array>
#include <cstdint>
#include <vector>

#include "world/faults.hpp"
#include "world/files.hpp"
#include "world/table.hpp"
#include "world/text.hpp"

namespace marrowick {

inline constexpr int kMaxItems = 200;
inline constexpr int kMaxRoomRecords = 200;
inline constexpr int kMaxCommandRules = 2000;
inline constexpr int kMaxBeforeRules = 200;
inline constexpr int kMaxVisitRoom = 100;  // roomVisit covers rooms 0 to 100
inline constexpr int kMaxNoteRoom = 200;   // roomNotes covers rooms 0 to 200
inline constexpr int kHistorySize = 20;

// Locations with a meaning of their own.
inline constexpr int kCarried = 0;
inline constexpr int kWorn = -99;

namespace paths {
inline constexpr std::string_view items = "Quindles\\data\\items.dat";
inline constexpr std::string_view rooms = "Quindles\\data\\rooms.dat";
inline constexpr std::string_view commands = "Quindles\\data\\commands.dat";
inline constexpr std::string_view beforecom = "Quindles\\data\\beforecom.dat";
inline constexpr std::string_view initial = "Quindles\\data\\initial.dat";
inline constexpr std::string_view ini = "Quindles\\data\\ini.dat";
inline constexpr std::string_view quickSave = "Quindles\\data\\quicksave.dat";
inline constexpr std::string_view quickSaveNotes = "Quindles\\data\\quicksavenotes.dat";
inline constexpr std::string_view log = "Quindles\\data\\log.txt";
inline constexpr std::string_view wordList = "Quindles\\data\\WordID.dat";
inline constexpr std::string_view verbList = "Quindles\\data\\verbs.dat";
inline constexpr std::string_view otherWords = "Quindles\\data\\otherword.dat";
}  // namespace paths

struct World {
    // Tables, unchanged while the game runs, and shared by the copies of a world (a
    // copy is the changing state of a game only). itemRecords[n] is item n (index 0
    // is empty); room n is roomRecords[n - 1].
    TableLines itemRecords = TableLines(std::vector<Text>(1));
    TableLines roomRecords;
    TableLines commandRules;
    TableLines beforeRules;
    int commandRuleCount = 0;
    int beforeRuleCount = 0;

    std::array<std::int16_t, kMaxItems + 1> itemLocation{};
    std::array<std::int16_t, kMaxItems + 1> itemKnown{};
    std::array<bool, kMaxItems + 1> itemHidden{};
    std::array<std::int16_t, kMaxVisitRoom + 1> roomVisit{};
    std::array<Text, kMaxNoteRoom + 1> roomNotes;
    std::int16_t currentRoom = 2;
    std::int16_t previousRoom = 1;
    std::int16_t score = 0;
    std::int16_t turnCount = 0;
    std::int16_t carryLimit = 10;
    std::int16_t itemCount = 0;
    std::int16_t roomCount = 0;
    Text saveName;
    std::array<Text, kHistorySize> historyCommands;
    std::array<Text, kHistorySize> historyAnswers;
    Text ruleResult;
    bool repeatTurnPass = false;
    std::int16_t roomTextVariant = 0;
    std::int16_t exitsVariant = 0;
    Text descriptionAddition;
    Text descriptionExtra;
    std::int16_t roomGroup = 0;
    bool showTipsAtStart = false;

    // Record of item n, "" for a number without one.
    const Text& itemRecord(int item) const;
    // Record of room n, "" for a number without one (the room lies beyond the rooms read).
    const Text& roomRecord(int room) const;
    bool isItem(int item) const { return item >= 1 && item <= itemCount && item <= kMaxItems; }
    // A room the per-room tables and the room file both hold.
    bool isRoom(int room) const {
        return room >= 1 && room <= roomCount && room <= kMaxVisitRoom &&
               room <= static_cast<int>(roomRecords.size());
    }
    // Visit state of a room, 0 for a number outside the table.
    std::int16_t visitOf(int room) const {
        return room >= 0 && room <= kMaxVisitRoom ? roomVisit[room] : 0;
    }

    // Reads the four table files (items, rooms, command rules, per-turn rules) and sets
    // the counts they give.
    void loadTables(const GameFolder& folder, FaultList& faults);

    // Everything that set-up resets before initial.dat is read.
    void resetForSetUp();

    // Locations, known and hidden marks from the item records, as a new game has them.
    void placeItems();

    // Shifts the history down by one and puts the new exchange in entry 0.
    void pushHistory(Text command, Text answer);
};

}  // namespace marrowick
