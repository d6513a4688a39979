#include "saves/savedgame.hpp"

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"
#include "world/settings.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

World smallWorld() {
    World w;
    w.roomRecords = {"rm:01/dsc:Start./nme:Start/", "rm:02/dsc:Square./nme:Village Square/"};
    w.roomCount = 2;
    w.itemCount = 3;
    w.itemLocation = {0, 2, -99, 0};
    w.itemKnown = {0, 0, 1, -1};
    w.currentRoom = 2;
    w.score = 25;
    w.turnCount = 7;
    w.historyCommands[0] = "say \"hi, you\"";
    w.historyAnswers[0] = " I say \"hi, you\", and wave.!p Done";
    w.roomVisit = {0, 2, 1};
    w.roomNotes[2] = "Well, here\xA7\nsecond line";  // a note's line break is "§" and LF
    return w;
}

TEST(SavedGame, TheLayoutByteForByte) {
    World w = smallWorld();
    w.saveName = "Village Square";
    Text expected =
        "Village Square\r\n 25 \r\n 2 \r\n 7 \r\n 3 \r\n 2  0 \r\n-99  1 \r\n 0 -1 \r\n";
    expected += "say \"hi, you\"\r\n I say \"hi, you\", and wave.!p Done\r\n";
    for (int i = 1; i < kHistorySize; ++i) expected += "\r\n\r\n";
    expected += " 2 \r\n 0 \r\n 2 \r\n 1 \r\n\r\n\r\nWell, here\xA7\nsecond line\r\n!end\r\n";
    EXPECT_EQ(joinLines(savedGameLines(w)), expected);
}

TEST(SavedGame, SaveCopyAndLoadRestoreTheWholeGame) {
    TempFolder dir;
    dir.writeLines("Quindles/saved/saved3.sav", {"<empty>", " 0 "});
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    GameFolder folder(dir.path());
    World saved = smallWorld();
    ASSERT_EQ(writeQuickSave(saved, folder), QuickSaveResult::written);
    EXPECT_EQ(saved.saveName, "Village Square");
    ASSERT_TRUE(copyQuickSaveToSlot(folder, 3));
    EXPECT_EQ(dir.read("Quindles/saved/saved3.sav"), dir.read("Quindles/data/quicksave.dat"));

    dir.writeLines("Quindles/data/quicksave.dat", {"overwritten"});
    Text problem;
    ASSERT_EQ(copySlotToQuickSave(folder, 3, smallWorld(), problem), SlotCopy::copied) << problem;
    World loaded;
    loaded.roomRecords = saved.roomRecords;
    loaded.previousRoom = 1;
    FaultList faults;
    ASSERT_TRUE(readQuickSave(loaded, folder, faults));
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(joinLines(savedGameLines(loaded)), joinLines(savedGameLines(saved)));
    EXPECT_EQ(loaded.roomNotes[2], "Well, here\xA7\nsecond line");
    EXPECT_EQ(loaded.historyAnswers[0], saved.historyAnswers[0]);
    EXPECT_EQ(loaded.previousRoom, 1);

    auto label = readSlotLabel(folder.resolve(slotPath(3)));
    ASSERT_TRUE(label);
    EXPECT_EQ(slotLabelText(*label), "Village Square ( 25%)");
}

// A typed "!end" and a note that reads "!end" are lines of the layout like any other:
// the copies keep everything after them (they used to stop there and lose the rest).
TEST(SavedGame, EndLinesTypedOrNotedSurviveSaveAndLoad) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    std::filesystem::create_directories(dir.path() / "Quindles/saved");
    GameFolder folder(dir.path());
    World saved = smallWorld();
    saved.historyCommands[0] = "!end";
    saved.historyAnswers[1] = "!end";
    saved.roomNotes[1] = "!end";
    ASSERT_EQ(writeQuickSave(saved, folder), QuickSaveResult::written);
    ASSERT_TRUE(copyQuickSaveToSlot(folder, 2));
    EXPECT_EQ(dir.read("Quindles/saved/saved2.sav"), dir.read("Quindles/data/quicksave.dat"));
    dir.writeLines("Quindles/data/quicksave.dat", {"overwritten"});
    Text problem;
    ASSERT_EQ(copySlotToQuickSave(folder, 2, smallWorld(), problem), SlotCopy::copied) << problem;
    World loaded;
    FaultList faults;
    ASSERT_TRUE(readQuickSave(loaded, folder, faults));
    EXPECT_EQ(joinLines(savedGameLines(loaded)), joinLines(savedGameLines(saved)));

    // What follows the layout's own "!end" is not copied; a source that is no whole
    // layout is not copied at all and leaves the target as it was.
    auto withTail = savedGameLines(saved);
    withTail.push_back("dropped");
    const auto from = dir.write("a.sav", joinLines(withTail));
    ASSERT_TRUE(copySavedGame(from, dir.path() / "b.sav"));
    EXPECT_EQ(dir.read("b.sav"), joinLines(savedGameLines(saved)));
    EXPECT_FALSE(copySavedGame(dir.write("c.sav", "Name\r\n 1 \r\n"), dir.path() / "b.sav"));
    EXPECT_FALSE(copySavedGame(dir.path() / "missing.sav", dir.path() / "b.sav"));
    EXPECT_EQ(dir.read("b.sav"), joinLines(savedGameLines(saved)));
}

// Loading checks the slot whole before the quick save is touched: a slot damaged by
// hand, by another program or by a classmate is refused with its reason, and the
// quick save stays the running game's.
TEST(SavedGame, ABadSlotIsRefusedAndTheQuickSaveKept) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    GameFolder folder(dir.path());
    World game = smallWorld();
    ASSERT_EQ(writeQuickSave(game, folder), QuickSaveResult::written);
    const std::string quickSave = dir.read("Quindles/data/quicksave.dat");
    const std::vector<Text> good = savedGameLines(game);
    // Line numbers from 0 of smallWorld's layout: 2 the room, 4 the item count, 5 to 7
    // the items, 48 the room count, 49 to 51 the visits, 52 to 54 the notes.
    struct Case {
        std::size_t line;
        Text replacement;
        std::string why;  // part of the reason given
    } cases[] = {
        {2, "-5 ", "room number -5"},
        {2, " 0 ", "room number 0"},
        {2, " 101 ", "room number 101"},
        {2, " 32767 ", "room number 32767"},
        {2, " 99999 ", "not a number"},
        {2, "north", "not a number"},
        {3, "-1 ", "turn count"},
        {4, "-1 ", "item count -1"},
        {4, " 201 ", "item count 201"},
        {4, " 2 ", "item count 2"},
        {6, "-99  7 ", "known state 7"},
        {6, "-99 ", "not a number"},
        {48, " 3 ", "room count 3"},
        {50, " 3 ", "visit state 3"},
    };
    for (const Case& c : cases) {
        std::vector<Text> lines = good;
        lines[c.line] = c.replacement;
        dir.write("Quindles/saved/saved1.sav", joinLines(lines));
        Text problem;
        EXPECT_EQ(copySlotToQuickSave(folder, 1, game, problem), SlotCopy::refused) << c.why;
        EXPECT_NE(problem.find(c.why), npos) << problem;
        EXPECT_EQ(dir.read("Quindles/data/quicksave.dat"), quickSave) << c.why;
    }
    // Whole files: cut short, made of carriage returns, missing.
    const std::vector<Text> shortLines(good.begin(), good.begin() + 50);
    for (const std::string& bytes : {joinLines(shortLines), std::string(100000, '\r')}) {
        dir.write("Quindles/saved/saved1.sav", bytes);
        Text problem;
        EXPECT_EQ(copySlotToQuickSave(folder, 1, game, problem), SlotCopy::refused);
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(dir.read("Quindles/data/quicksave.dat"), quickSave);
    }
    Text problem;
    EXPECT_EQ(copySlotToQuickSave(folder, 4, game, problem), SlotCopy::refused);
    EXPECT_EQ(cannotLoadMessage(problem), "This saved game cannot be loaded: the file is missing");
}

// A slot file of many megabytes is refused by its size before it is read, and the
// lines of one within the size are read no further than a saved game can reach.
TEST(SavedGame, HugeSlotsAreRefusedBySize) {
    TempFolder dir;
    const auto huge = dir.path() / "huge.sav";
    std::filesystem::resize_file(dir.write("huge.sav", "Name\r\n"), 30 * 1024 * 1024);
    EXPECT_FALSE(readSlotLabel(huge));
    ReadProblem problem;
    EXPECT_FALSE(readSavedGameFile(huge, &problem));
    EXPECT_NE(problem.find("too large"), npos) << problem;

    const auto returns = dir.write("returns.sav", std::string(4 * 1024 * 1024, '\r'));
    const auto lines = readSavedGameFile(returns);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), kMaxSavedGameLines);
}

TEST(SavedGame, SlotLabels) {
    TempFolder dir;
    struct Case {
        std::vector<std::string> lines;
        Text label;
        bool empty;
    } cases[] = {
        {{"<empty>", " 0 "}, "<empty>", true},
        {{"<EMPTY>", " 0 "}, "<EMPTY> ( 0%)", false},  // only the exact word marks an empty slot
        {{" Old Mill , more", "-3 "}, "Old Mill (-3%)", false},
    };
    for (const auto& c : cases) {
        auto file = dir.writeLines("s.sav", c.lines);
        auto label = readSlotLabel(file);
        ASSERT_TRUE(label);
        EXPECT_EQ(slotLabelText(*label), c.label);
        EXPECT_EQ(label->isEmpty(), c.empty);
    }
    EXPECT_FALSE(readSlotLabel(dir.path() / "none.sav"));
}

TEST(SavedGame, MissingRoomRecordAndShortFiles) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    GameFolder folder(dir.path());
    World w = smallWorld();
    w.currentRoom = 9;
    EXPECT_EQ(writeQuickSave(w, folder), QuickSaveResult::noRoomRecord);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Quindles/data/quicksave.dat"));

    // A short file fills what it holds and reports where it ends.
    World r;
    r.itemCount = 3;
    FaultList faults;
    readSavedGame({"Hall", " 4 ", " 3 ", " 1 ", " 2 ", " 5  1 "}, r, "initial.dat", faults);
    EXPECT_EQ(r.saveName, "Hall");
    EXPECT_EQ(r.currentRoom, 3);
    EXPECT_EQ(r.itemCount, 2);
    EXPECT_EQ(r.itemLocation[1], 5);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 7);

    // Counts past the tables are cut to them.
    World big;
    faults.clear();
    readSavedGame({"x", "0", "2", "0", "999"}, big, "q.dat", faults);
    EXPECT_EQ(big.itemCount, kMaxItems);
}

TEST(SavedGame, NotesComeBackThroughTheNotesFile) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    GameFolder folder(dir.path());
    World w = smallWorld();
    ASSERT_TRUE(writeNotesFile(w, folder));
    World back = smallWorld();
    back.roomNotes[2] = "";
    ASSERT_TRUE(reloadNotes(back, folder));
    EXPECT_EQ(back.roomNotes[2], w.roomNotes[2]);
    EXPECT_FALSE(std::filesystem::exists(folder.resolve(paths::quickSaveNotes)));
    EXPECT_FALSE(reloadNotes(back, folder));
}

TEST(Settings, FiveValuesCommaOrLineSeparatedWithQuotesRemoved) {
    TempFolder dir;
    auto file = dir.write("ini.dat", "\"Marrowick, 1\"\r\nYes\r\n 7 \r\nfour,five\r\n");
    auto values = readSettingsValues(file);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (SettingsValues{"Marrowick, 1", "Yes", "7", "four", "five"}));
    ASSERT_TRUE(writeSettingsValues(file, *values));
    EXPECT_EQ(dir.read("ini.dat"), "\"Marrowick, 1\"\r\nYes\r\n7\r\nfour\r\nfive\r\n");
}

}  // namespace
}  // namespace marrowick
