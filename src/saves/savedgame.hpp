#pragma once
// The saved-game layout shared by the quick save, the four slots and initial.dat,
// and the notes file through which the map hands changed notes back.

#include <filesystem>
#include <optional>
#include <vector>

#include "world/faults.hpp"
#include "world/files.hpp"
#include "world/world.hpp"

namespace marrowick {

inline constexpr std::string_view kEmptySlot = "<empty>";
inline constexpr int kSlotCount = 4;

// "Quindles\saved\saved1.sav" to "...saved4.sav".
Text slotPath(int slot);

// A number as the layout writes it: a blank or "-", the digits, one blank.
Text layoutNumber(int n);

// The world in the saved-game layout, lines without their ends; "!end" last.
std::vector<Text> savedGameLines(const World& world);

// Reads the layout into the world: name, score, room, turns, items, history, rooms,
// visits and notes. A short or damaged file fills what it holds and reports the rest;
// counts beyond the tables are cut to the tables.
void readSavedGame(const std::vector<Text>& lines, World& world, std::string_view gamePath,
                   FaultList& faults);

enum class QuickSaveResult { written, noRoomRecord, writeFailed };

// Finds the record whose characters 4 and 5 give the current room, takes its name as
// saveName and writes the quick save.
QuickSaveResult writeQuickSave(World& world, const GameFolder& folder);

// Reads the quick save into the world. False when it cannot be read.
bool readQuickSave(World& world, const GameFolder& folder, FaultList& faults);

// Copies lines from one saved game to another up to and including the first line
// that is exactly "!end". The target is replaced only when the copy is whole.
bool copySavedGame(const std::filesystem::path& from, const std::filesystem::path& to);
bool copyQuickSaveToSlot(const GameFolder& folder, int slot);
bool copySlotToQuickSave(const GameFolder& folder, int slot);

struct SlotLabel {
    Text name;  // "<empty>" for an empty slot
    int score = 0;
    bool isEmpty() const { return name == kEmptySlot; }
};

// Name and score of a saved game; nullopt when the file cannot be read.
std::optional<SlotLabel> readSlotLabel(const std::filesystem::path& file);
// The label a slot row shows: the name, and " (", the score, "%)" unless it is empty.
Text slotLabelText(const SlotLabel& label);

// Removes what a program killed while it replaced one of the files the game writes
// (the quick save, the notes file, the four slots, ini.dat) left beside it. Called when
// a program starts, before anything is written.
void removeWriteLeftovers(const GameFolder& folder);

// Writes the notes of rooms 0 to roomCount, one a line.
bool writeNotesFile(const World& world, const GameFolder& folder);
// Reads the notes file back into the world and deletes it. False when it is missing.
bool reloadNotes(World& world, const GameFolder& folder);

}  // namespace marrowick
