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

// The most lines the layout can have: the head, 200 items, the history, the room
// count, the visits and notes of rooms 0 to 100, "!end". Saved games are read no
// further, so that a file of nothing but line ends stays small in memory.
inline constexpr std::size_t kMaxSavedGameLines =
    5 + kMaxItems + 2 * kHistorySize + 1 + 2 * (kMaxVisitRoom + 1) + 1;

// The lines of a saved game (the quick save, a slot, the notes file): a regular file
// within the saved-game size limit, at most kMaxSavedGameLines lines of it.
std::optional<std::vector<Text>> readSavedGameFile(const std::filesystem::path& file,
                                                   ReadProblem* problem = nullptr);

// The number of lines the layout gives the file by its own item and room counts, the
// "!end" line not counted; nullopt when a count is no number or outside its table,
// or the file is shorter than that.
std::optional<std::size_t> layoutLength(const std::vector<Text>& lines);

// Checks a saved game whole before it may replace the game: every number a whole
// number in its range (the room one of this game's rooms, the item and room
// counts this game's, known states -1 to 1, visits 0 to 2), and every line the counts
// call for present. Empty when the game can be loaded, otherwise what is wrong with it,
// in words for the player.
Text savedGameProblem(const std::vector<Text>& lines, const World& game);

enum class QuickSaveResult { written, noRoomRecord, writeFailed };

// Finds the record whose characters 4 and 5 give the current room, takes its name as
// saveName and writes the quick save.
QuickSaveResult writeQuickSave(World& world, const GameFolder& folder);

// Reads the quick save into the world. False when it cannot be read.
bool readQuickSave(World& world, const GameFolder& folder, FaultList& faults);

// Copies the lines of one saved game to another: the lines its layout holds, then
// "!end". A history line or a note that reads "!end" is copied as any other line. The
// target is replaced only when the copy is whole; false when the source is no whole
// saved game or the target cannot be written.
bool copySavedGame(const std::filesystem::path& from, const std::filesystem::path& to);
bool copyQuickSaveToSlot(const GameFolder& folder, int slot);
// Loading: the slot is read and checked whole against `game` before anything is
// written; only a sound slot replaces the quick save. Otherwise the quick save is left
// as it was: a refused slot has `problem` telling the player why it cannot be loaded.
enum class SlotCopy { copied, refused, notWritten };
SlotCopy copySlotToQuickSave(const GameFolder& folder, int slot, const World& game, Text& problem);

// "This saved game cannot be loaded: " and the problem.
Text cannotLoadMessage(std::string_view problem);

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
