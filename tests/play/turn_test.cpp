#include <gtest/gtest.h>

#include "play/play.hpp"
#include "saves/savedgame.hpp"
#include "support/recording_effects.hpp"
#include "support/temp_folder.hpp"
#include "turn/game.hpp"

namespace marrowick {
namespace {

using testing::RecordingEffects;
using testing::TempFolder;

// A kitchen with an apple, a pear and a hidden button. Pushing the button stops the
// rest of the line; a per-turn rule speaks while the pear is carried.
class Turn : public ::testing::Test {
  protected:
    TempFolder dir;
    RecordingEffects effects;
    std::unique_ptr<Game> game;

    void SetUp() override {
        dir.writeLines("Quindles/data/WordID.dat",
                       {"*vb",   "take", "+get",   "drop",      "push",  "say", "*n",
                        "apple", "pear", "button", "inventory", "*prep", "in",  "with",
                        "*conj", "and",  "*det",   "the",       "a",     "*end"});
        dir.writeLines("Quindles/data/verbs.dat", {"*grp 1", "take", "push", "", "*grp 2", "drop",
                                                   "*grp 8", "inventory", "*grp 9", "say", "*end"});
        // Items 1 to 10 are the game's own words; 2 stands for everything.
        std::vector<std::string> items = {"plain",
                                          "loc:-5/nm1:an inventory/nm3:the../nou=inventory/"};
        for (int n = 2; n <= 10; ++n) items.push_back("loc:-5/nm1:a word/nm3:the../");
        items.insert(items.end(), {"loc:2/nm1:an apple/nm3:the../nou=apple/get:1/",
                                   "loc:2/nm1:a pear/nm3:the../nou=pear/get:1/",
                                   "loc:2/nm1:a button/nm3:the../nou=button/hid:1/", "itm:00"});
        dir.writeLines("Quindles/data/items.dat", items);
        dir.writeLines(
            "Quindles/data/rooms.dat",
            {"plain", "rm:01/dsc:Prologue./nme:Start/exs:000000000000000000000000/shw:0/",
             "rm:02/dsc:A kitchen./nme:Kitchen/exs:000000000000000000000000/shw:0/", "rm:00"});
        dir.writeLines("Quindles/data/commands.dat",
                       {"plain", "102013/txt:Click. Nothing more happens today./ret:4/",
                        "901any/txt:I say it./cde:hello/", "!end"});
        dir.writeLines("Quindles/data/beforecom.dat",
                       {"plain", "con:12=0/adt:The pear smells sweet./", "!end"});
        std::vector<std::string> initial = {"Kitchen", " 0 ", " 2 ", " 0 ", " 13 "};
        for (int i = 0; i < 13; ++i) initial.push_back(" 0 -1 ");
        for (int i = 0; i < 40; ++i) initial.push_back("");
        initial.insert(initial.end(), {" 2 ", " 0 ", " 0 ", " 0 ", "", "", "", "!end"});
        dir.writeLines("Quindles/data/initial.dat", initial);
        dir.writeLines("Quindles/data/ini.dat", {"Marrowick", "No", "0", "", ""});
        std::filesystem::create_directories(dir.path() / "Quindles/saved");
        start(false);
    }

    void start(bool loading) {
        game = std::make_unique<Game>(GameFolder(dir.path()), effects);
        setUpGame(*game, loading);
    }
    World& world() { return game->world; }
    std::vector<std::string> log() { return splitLines(dir.read("Quindles/data/log.txt")); }
};

TEST_F(Turn, SetUpStartsWhereInitialDatSays) {
    EXPECT_TRUE(effects.faults.empty())
        << effects.faults[0].file << ": " << effects.faults[0].message;
    EXPECT_EQ(world().currentRoom, 2);
    EXPECT_EQ(world().previousRoom, 1);
    EXPECT_EQ(world().itemLocation[11], 2);  // placed from the records, not initial.dat
    EXPECT_EQ(world().itemKnown[1], 0);
    EXPECT_EQ(world().itemKnown[13], 1);  // hidden and in the room
    EXPECT_EQ(game->description, "A kitchen.!pI notice !ian applei! and !ia peari!.");
    EXPECT_EQ(game->transcriptLineCount, 0);
}

TEST_F(Turn, AnEmptyEnterCountsNothingButRunsTheAfterTurnPass) {
    world().itemLocation[12] = 0;
    runTurn(*game, "");
    EXPECT_EQ(world().turnCount, 0);
    EXPECT_EQ(world().historyCommands[0], "");
    EXPECT_NE(game->description.find("!pThe pear smells sweet."), npos);
    EXPECT_EQ(log(), std::vector<std::string>{""});
}

TEST_F(Turn, ALogRemovedDuringTheGameIsCreatedAgain) {
    runTurn(*game, "take apple");
    std::filesystem::remove(dir.path() / "Quindles/data/log.txt");
    runTurn(*game, "take pear");
    EXPECT_EQ(log(), (std::vector<std::string>{"take pear", "----------- Okay, I take the pear."}));
}

TEST_F(Turn, TwoCommandsOnOneLineBorrowTheVerb) {
    runTurn(*game, "take apple and pear");
    EXPECT_EQ(world().turnCount, 2);
    EXPECT_EQ(world().historyCommands[1], "take apple");
    EXPECT_EQ(world().historyAnswers[1], " Okay, I take the apple.");
    EXPECT_EQ(world().historyCommands[0], "take pear");
    EXPECT_EQ(world().historyAnswers[0], " Okay, I take the pear.");
    EXPECT_EQ(world().itemLocation[12], 0);
    EXPECT_EQ(log(), (std::vector<std::string>{"take apple and pear",
                                               "----------- Okay, I take the apple.",
                                               "----------- Okay, I take the pear."}));
    EXPECT_EQ(game->description,
              "A kitchen.!pThere is nothing of interest here.!pThe pear smells sweet.");
    EXPECT_EQ(game->transcriptLines[0], ">take pear");
}

TEST_F(Turn, AStarShowsTheParseLineBeforeTheAnswer) {
    runTurn(*game, "take apple*");
    const Text& shown = world().historyAnswers[0];
    EXPECT_EQ(shown,
              " 0-take *vb /  1-apple *n / !p/!itakei! / !iapplei!!p101011  >101 11(here)<!p Okay, "
              "I take the apple.");
    EXPECT_EQ(world().historyCommands[0], "take apple");
    EXPECT_EQ(log()[0], "take apple*");
    EXPECT_EQ(log()[1], "-----------" + shown);
}

TEST_F(Turn, ResultFourDropsTheRestOfTheLineUnlessAPerTurnRuleFiresAfterIt) {
    runTurn(*game, "push button and take apple");
    EXPECT_EQ(world().turnCount, 1);
    EXPECT_EQ(world().historyAnswers[0], " Click. Nothing more happens today.");
    EXPECT_EQ(world().itemLocation[11], 2);
    EXPECT_EQ(game->command.pending, "");
    runTurn(*game, "take apple");  // the next line is processed as usual
    EXPECT_EQ(world().itemLocation[11], 0);

    world().itemLocation[12] = 0;  // now the per-turn rule fires and overwrites the result
    runTurn(*game, "push button and drop apple");
    EXPECT_EQ(world().ruleResult, "1");
    EXPECT_EQ(world().itemLocation[11], 2);
}

TEST_F(Turn, QuotedTextStandsInTheHistoryInDoubleQuotes) {
    runTurn(*game, "say \"hello\"");
    EXPECT_EQ(world().historyCommands[0], "say  \"hello\"");
    EXPECT_EQ(world().historyAnswers[0], " I say it.");
}

TEST_F(Turn, TheInventoryIconAddsAnExchangeOfItsOwn) {
    runTurn(*game, "take apple");
    world().itemLocation[12] = 0;
    clickInventory(*game);
    EXPECT_EQ(world().historyCommands[0], "inventory");
    EXPECT_EQ(world().historyAnswers[0], "I am carrying !ian applei! and !ia peari!.");
    EXPECT_EQ(world().turnCount, 2);
    EXPECT_EQ(game->description.find("smells"), npos);  // no per-turn pass, no new description
    auto lines = log();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "IVENTORY CLICK");
    EXPECT_EQ(lines[3], world().historyAnswers[0]);
    EXPECT_EQ(lines[4], "--------------------");
}

TEST_F(Turn, LoadingTakesTheQuickSaveAndForgetsThePreviousRoom) {
    runTurn(*game, "take apple");
    world().previousRoom = 7;
    ASSERT_TRUE(game->writeQuickSave());
    start(true);
    EXPECT_EQ(world().itemLocation[11], 0);
    EXPECT_EQ(world().itemKnown[11], 1);
    EXPECT_EQ(world().turnCount, 1);
    EXPECT_EQ(world().previousRoom, 1);
    EXPECT_EQ(world().historyCommands[0], "take apple");
    EXPECT_EQ(game->transcriptLines[0], ">take apple");
}

// A pasted line may hold carriage returns, line feeds, tabs and escapes: they reach
// neither the parser nor the history, so the saved game keeps its lines in place.
TEST_F(Turn, ControlCharactersOfAPastedLineBecomeBlanks) {
    runTurn(*game, "take\rapple\x1b");
    EXPECT_EQ(world().historyCommands[0], "take apple");
    EXPECT_EQ(world().itemLocation[11], 0);
    runTurn(*game, "say\nhello\tthere\x7F");
    EXPECT_EQ(world().historyCommands[0], "say hello there");
    ASSERT_TRUE(game->writeQuickSave());
    start(true);
    EXPECT_FALSE(game->gameStopped);
    EXPECT_EQ(world().historyCommands[1], "take apple");
    EXPECT_EQ(world().itemLocation[11], 0);
    EXPECT_EQ(world().turnCount, 2);
}

// A quick save that does not hold a game of this data never reaches the world: the new
// game goes on and the screen is told why.
TEST_F(Turn, ABadQuickSaveAtTheStartGivesANewGameAndAMessage) {
    ASSERT_TRUE(game->writeQuickSave());
    const std::vector<Text> good = splitLines(dir.read("Quindles/data/quicksave.dat"));
    const auto withLine = [&](std::size_t n, const char* text) {
        std::vector<Text> lines = good;
        lines[n] = text;
        return joinLines(lines);
    };
    for (const std::string& bytes : {withLine(2, " 101 "), withLine(2, "-5 "), withLine(4, " 200 "),
                                     std::string(5000, '\r'), std::string()}) {
        dir.write("Quindles/data/quicksave.dat", bytes);
        effects.events.clear();
        start(true);
        EXPECT_FALSE(game->gameStopped);
        EXPECT_EQ(world().currentRoom, 2);
        EXPECT_EQ(world().turnCount, 0);
        EXPECT_EQ(effects.events, std::vector<std::string>{"savedGameRefused"});
    }
}

#ifndef _WIN32  // symbolic links need privileges on Windows
// The log is appended only to a file of the game folder: a link in its place, planted to
// reach a file elsewhere, is not followed.
TEST_F(Turn, TheLogIsNotWrittenThroughALink) {
    TempFolder outside;
    const auto target = outside.write("bashrc", "# mine\n");
    std::filesystem::remove(dir.path() / "Quindles/data/log.txt");
    std::filesystem::create_symlink(target, dir.path() / "Quindles/data/log.txt");
    runTurn(*game, "take apple");
    EXPECT_EQ(outside.read("bashrc"), "# mine\n");
    EXPECT_EQ(world().itemLocation[11], 0);  // the game goes on
}

// The log is held open between turns: a link put in its place meanwhile still gets
// nothing, and the file that was there keeps what it had.
TEST_F(Turn, TheLogReplacedByALinkDuringTheGameIsNotWrittenThrough) {
    runTurn(*game, "take apple");
    const std::vector<std::string> before = log();
    TempFolder outside;
    const auto target = outside.write("bashrc", "# mine\n");
    std::filesystem::rename(dir.path() / "Quindles/data/log.txt", outside.path() / "old-log.txt");
    std::filesystem::create_symlink(target, dir.path() / "Quindles/data/log.txt");
    runTurn(*game, "take pear");
    EXPECT_EQ(outside.read("bashrc"), "# mine\n");
    EXPECT_EQ(splitLines(outside.read("old-log.txt")), before);
    EXPECT_EQ(world().itemLocation[12], 0);
}
#endif

}  // namespace
}  // namespace marrowick
