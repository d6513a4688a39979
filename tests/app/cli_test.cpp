// The built marrowick-cli and marrowick-data driven as a player's script would: input
// on standard input, output and exit status checked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <sstream>

#include "app/json_value.hpp"
#include "app/mini_world.hpp"
#include "app/run_program.hpp"
#include "saves/playerlock.hpp"

namespace marrowick::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test writes MiniWorld's data files into a fresh game folder and drives the built programs
// as child processes through runProgram, which also gets a second temporary folder, io; a test can
// change world.files and rewrite one file before running.
class CliTest : public ::testing::Test {
  protected:
    // Runs before every test, so the game folder always starts as MiniWorld's unchanged data.
    void SetUp() override { world.writeTo(game); }

    // In --json mode every line of standard output must parse as one object: first the start
    // state, then one object per input line, as the tests count them.
    CliRun json(const std::vector<std::string>& input, const std::string& args = "") {
        CliRun run = runProgram(MARROWICK_CLI,
                                "--root " + shellQuoted(game.path().string()) + " --json " + args,
                                input, io);
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            try {
                run.objects.push_back(JsonReader::parse(line));
            } catch (const std::exception& e) {
                // A line that is not JSON fails the test, but the remaining lines are still parsed
                // so the rest of the run can be checked.
                ADD_FAILURE() << e.what() << " in: " << line;
            }
        }
        return run;
    }

    CliRun plain(const std::vector<std::string>& input) {
        // Without --json the output is the text a player sees, searched with HasSubstr.
        return runProgram(MARROWICK_CLI, "--root " + shellQuoted(game.path().string()), input, io);
    }

    // Rewrites one file of the game folder after a change to the world.
    void rewrite(const char* file) { game.writeLines(file, world.files[file]); }

    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        std::istringstream in(game.read("Quindles/data/log.txt"));
        for (std::string line; std::getline(in, line);) {
            // The log is written with CRLF line ends; dropping the '\r' lets its lines compare
            // equal to plain strings.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static std::vector<std::pair<std::string, std::string>> history(const JsonValue& object) {
        // The pairs keep the order of the history array, newest exchange first, as the two-turn
        // tests show.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : object["history"].array())
            out.emplace_back(e["command"].str(), e["answer"].str());
        return out;
    }

    MiniWorld world;
    TempFolder game;
    TempFolder io;
};

TEST_F(CliTest, StartPrintsOneObjectWithTheNewGame) {
    // With no input only the start object is printed, and the program exits 0 once standard input
    // ends.
    const CliRun run = json({});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 1u);
    const JsonValue& start = run.objects[0];
    EXPECT_THAT(start.keys(),
                ElementsAre("advice", "description", "events", "history", "input", "state"));
    EXPECT_TRUE(start["advice"].array().empty());
    EXPECT_TRUE(start["input"].isNull());
    EXPECT_TRUE(start["history"].array().empty());
    EXPECT_TRUE(start["events"].array().empty());
    EXPECT_EQ(start["description"].str(),
              "A dusty hall with a !istatuei!.!pI notice !ia brass lampi!, !ia keyi! and "
              "!ia statuei!.!pI can go !inorthi!.");
    const JsonValue& state = start["state"];
    EXPECT_THAT(state.keys(),
                ElementsAre("currentRoom", "itemKnown", "itemLocation", "previousRoom", "roomNotes",
                            "roomVisit", "ruleResult", "score", "turnCount"));
    EXPECT_EQ(state["currentRoom"].integer(), 2);
    EXPECT_EQ(state["previousRoom"].integer(), 1);
    EXPECT_EQ(state["score"].integer(), 0);
    EXPECT_EQ(state["turnCount"].integer(), 0);
    EXPECT_EQ(state["ruleResult"].str(), "");
    EXPECT_THAT(state["itemLocation"].integers(), ElementsAre(0, 1, -5, 2, 2, 2, 3));
    EXPECT_THAT(state["itemKnown"].integers(), ElementsAre(0, 0, 0, 0, 0, 0, -1));
    EXPECT_THAT(state["roomVisit"].integers(), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(state["roomNotes"].strings(), ElementsAre("", "", "", ""));
    // A new game writes "NEW START" as the first line of the log.
    EXPECT_THAT(logLines(), ElementsAre("NEW START"));
}

TEST_F(CliTest, TwoCommandsOnOneLineAreTwoTurns) {
    // One input line holding two commands gives one object but two exchanges and two turns; the
    // log holds the line once, then each answer on its own line after a dashed prefix.
    const CliRun run = json({"take lamp and take key"});
    ASSERT_EQ(run.objects.size(), 2u) << run.err;
    const JsonValue& after = run.last();
    EXPECT_EQ(after["input"].str(), "take lamp and take key");
    EXPECT_THAT(history(after),
                ElementsAre(std::pair{"take key", " Okay, I take the key."},
                            std::pair{"take lamp", " Okay, I take the brass lamp."}));
    EXPECT_EQ(after["state"]["turnCount"].integer(), 2);
    // Items 3 and 4, the lamp and the key, go from location 2 to 0.
    EXPECT_THAT(after["state"]["itemLocation"].integers(), ElementsAre(0, 1, -5, 0, 0, 2, 3));
    EXPECT_THAT(logLines(), ElementsAre("NEW START", "take lamp and take key",
                                        "----------- Okay, I take the brass lamp.",
                                        "----------- Okay, I take the key."));
}

TEST_F(CliTest, ACommandWithoutAVerbBorrowsTheVerbBeforeIt) {
    // "key" has no verb of its own and takes the verb of the command before it, giving the same
    // two turns as a line with "take" written twice.
    const CliRun run = json({"take lamp and key"});
    ASSERT_EQ(run.objects.size(), 2u) << run.err;
    EXPECT_THAT(history(run.last()),
                ElementsAre(std::pair{"take key", " Okay, I take the key."},
                            std::pair{"take lamp", " Okay, I take the brass lamp."}));
    EXPECT_THAT(run.last()["state"]["itemLocation"].integers(), ElementsAre(0, 1, -5, 0, 0, 2, 3));
}

TEST_F(CliTest, ALineEndingInAStarShowsTheParseLineBeforeTheAnswer) {
    // The trailing star makes the answer begin with each word's parse and the command code, then
    // the answer after a paragraph mark; the history command drops the star while input and the
    // log keep it.
    const CliRun run = json({"take lamp*"});
    ASSERT_EQ(run.objects.size(), 2u) << run.err;
    const auto exchanges = history(run.last());
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].first, "take lamp");
    EXPECT_THAT(exchanges[0].second, HasSubstr("101003  >101 3(here)<!p"));
    EXPECT_THAT(exchanges[0].second, ::testing::EndsWith("!p Okay, I take the brass lamp."));
    EXPECT_THAT(exchanges[0].second, ::testing::StartsWith(" 0-take *vb /  1-lamp *n / "));
    EXPECT_EQ(run.last()["input"].str(), "take lamp*");
    EXPECT_EQ(logLines().at(1), "take lamp*");
}

TEST_F(CliTest, ARuleWithResultFourEndsOnlyItsLine) {
    // The wave rule returns 4, which ends its own line after the first command: the lamp, item 3,
    // stays at 2 and only one turn passes. The next line runs normally and ruleResult is empty
    // again.
    const CliRun run = json({"wave and take lamp", "take lamp"});
    ASSERT_EQ(run.objects.size(), 3u) << run.err;
    const JsonValue& waved = run.objects[1];
    EXPECT_THAT(history(waved),
                ElementsAre(std::pair{"wave", " I wave. Nothing else happens today."}));
    EXPECT_EQ(waved["state"]["ruleResult"].str(), "4");
    EXPECT_EQ(waved["state"]["turnCount"].integer(), 1);
    EXPECT_EQ(waved["state"]["itemLocation"][3].integer(), 2);
    EXPECT_EQ(run.last()["state"]["itemLocation"][3].integer(), 0);
    EXPECT_EQ(run.last()["state"]["ruleResult"].str(), "");
}

TEST_F(CliTest, ScreensTheCommandsOpenAreEventsOfTheirLineOnly) {
    const struct {
        const char* line;
        std::vector<std::string> events;
    } cases[] = {
        {"map", {"map"}},
        {"quit", {"quit"}},
        {"save", {"save"}},
        {"load", {"load"}},
        {"dictionary", {"dictionary"}},
        {"take lamp", {}},
    };
    // All lines go into one run; object i + 1 belongs to line i because object 0 is the start, and
    // a screen event shows only on the object of the line that opened it.
    std::vector<std::string> input;
    for (const auto& c : cases) input.push_back(c.line);
    const CliRun run = json(input);
    ASSERT_EQ(run.objects.size(), std::size(cases) + 1) << run.err;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(run.objects[i + 1]["input"].str(), cases[i].line);
        EXPECT_EQ(run.objects[i + 1]["events"].strings(), cases[i].events) << cases[i].line;
    }
    EXPECT_EQ(run.status, 0);
}

TEST_F(CliTest, TheInventoryIconAddsAnExchangeAndATurn) {
    // The @inventory action runs as the command "inventory" and counts as a turn, while the input
    // field keeps the action as typed.
    const CliRun run = json({"take lamp", "@inventory"});
    ASSERT_EQ(run.objects.size(), 3u) << run.err;
    EXPECT_EQ(history(run.last()).front(), (std::pair<std::string, std::string>{
                                               "inventory", "I am carrying !ia brass lampi!."}));
    EXPECT_EQ(run.last()["state"]["turnCount"].integer(), 2);
    EXPECT_EQ(run.last()["input"].str(), "@inventory");
}

TEST_F(CliTest, SaveAndLoadGoThroughTheSlots) {
    // @load 3 names a slot never saved, so its object repeats the state after "drop lamp"; @load 2
    // brings back the state saved after one turn.
    const CliRun run = json({"take lamp", "@save 2", "drop lamp", "@load 3", "@load 2"});
    ASSERT_EQ(run.objects.size(), 6u) << run.err;
    // The saved file starts with the room's name and uses CRLF line ends.
    EXPECT_THAT(game.read("Quindles/saved/saved2.sav"), ::testing::StartsWith("Hall\r\n 0 \r\n"));
    const JsonValue& dropped = run.objects[3];
    EXPECT_EQ(dropped["state"]["itemLocation"][3].integer(), 2);
    // An empty slot cannot be chosen: nothing happens.
    EXPECT_EQ(history(run.objects[4]), history(dropped));
    EXPECT_EQ(run.objects[4]["state"]["itemLocation"][3].integer(), 2);
    EXPECT_EQ(run.objects[4]["state"]["turnCount"].integer(), 2);
    // Slot 2 holds the game as it was before the lamp was dropped.
    const JsonValue& loaded = run.last();
    EXPECT_EQ(loaded["state"]["itemLocation"][3].integer(), 0);
    EXPECT_EQ(loaded["state"]["turnCount"].integer(), 1);
    EXPECT_EQ(loaded["state"]["previousRoom"].integer(), 1);
    EXPECT_THAT(history(loaded),
                ElementsAre(std::pair{"take lamp", " Okay, I take the brass lamp."}));
    EXPECT_EQ(run.status, 0);
}

TEST_F(CliTest, LoadAtTheStartIsTheIntroScreensLoadGame) {
    ASSERT_EQ(json({"take key", "@save 1"}).status, 0);
    // --load 1 loads the slot before the start object is printed and logs "LOAD GAME"; --load 4
    // names an empty slot and gives a new game.
    const CliRun loaded = json({}, "--load 1");
    ASSERT_EQ(loaded.objects.size(), 1u) << loaded.err;
    EXPECT_EQ(loaded.last()["state"]["itemLocation"][4].integer(), 0);
    EXPECT_EQ(loaded.last()["state"]["turnCount"].integer(), 1);
    EXPECT_EQ(logLines().back(), "LOAD GAME");

    const CliRun empty = json({}, "--load 4");
    ASSERT_EQ(empty.objects.size(), 1u) << empty.err;
    EXPECT_EQ(empty.last()["state"]["itemLocation"][4].integer(), 2);
    EXPECT_EQ(empty.last()["state"]["turnCount"].integer(), 0);
}

TEST_F(CliTest, TheEndOfTheGameIsTheLastObject) {
    // After "win" the program ends: the start object and the winning line's object are all that is
    // printed, and "take lamp" never reaches the log.
    const CliRun run = json({"win", "take lamp"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 2u);
    EXPECT_THAT(run.last()["events"].strings(), ElementsAre("endGame"));
    EXPECT_THAT(logLines(), Not(::testing::Contains("take lamp")));
}

TEST_F(CliTest, TheCriticalErrorEndsTheProgramWithStatusOne) {
    // An exit to a room without a record.
    world.files[MiniWorld::rooms].at(2) =
        "rm:02/dsc:A dusty hall./nme:Hall/exs:090000000000000000000000/shw:1/";
    // Room 2's exits now lead north to room 09, which has no record, so going north is a critical
    // error: status 1, the message on standard error, a criticalError event and no object for the
    // next line.
    rewrite(MiniWorld::rooms);
    const CliRun run = json({"north", "take lamp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Critical error has occured.\n");
    ASSERT_EQ(run.objects.size(), 2u);
    EXPECT_THAT(run.last()["events"].strings(), ElementsAre("criticalError"));
}

TEST_F(CliTest, AFigurineRuleIsAnEvent) {
    // A rule inserted before the last line of the beforecom file returns 11 on "take key"; that
    // result is reported as the event figurine:11 and kept as ruleResult.
    world.files[MiniWorld::beforecom].insert(world.files[MiniWorld::beforecom].end() - 1,
                                             "con:4=0/ret:11/");
    rewrite(MiniWorld::beforecom);
    const CliRun run = json({"take key"});
    ASSERT_EQ(run.objects.size(), 2u) << run.err;
    EXPECT_THAT(run.last()["events"].strings(), ElementsAre("figurine:11"));
    EXPECT_EQ(run.last()["state"]["ruleResult"].str(), "11");
}

TEST_F(CliTest, TextIsUtf8OnBothSides) {
    // Room 2's note in Windows-1250: "žába".
    world.files[MiniWorld::initial].at(5 + 6 + 40 + 1 + 4 + 2) =
        "\x9e\xe1"
        "ba";
    rewrite(MiniWorld::initial);
    // The data file keeps the note in its single-byte form, while the output and the typed input
    // are UTF-8: the note reads back as UTF-8, and the typed command is kept as typed in input and
    // in the history.
    const CliRun run =
        json({"take \xc5\xbe\xc3\xa1"
              "ba"});
    ASSERT_EQ(run.objects.size(), 2u) << run.err;
    EXPECT_EQ(run.objects[0]["state"]["roomNotes"][2].str(),
              "\xc5\xbe\xc3\xa1"
              "ba");
    EXPECT_EQ(run.last()["input"].str(),
              "take \xc5\xbe\xc3\xa1"
              "ba");
    EXPECT_EQ(history(run.last()).at(0).first,
              "take \xc5\xbe\xc3\xa1"
              "ba");
}

TEST_F(CliTest, TheMapShowsANoteOnTheLinesOfTheMapsNotesBox) {
    // The map writes a line break of a note as "§".
    world.files[MiniWorld::initial].at(5 + 6 + 40 + 1 + 4 + 2) = "first\xA7second\xA7third";
    rewrite(MiniWorld::initial);
    const CliRun run = plain({"map"});
    EXPECT_EQ(run.status, 0) << run.err;
    // In the plain map each part of the note between the marks is printed on its own indented line
    // under the current room.
    EXPECT_THAT(run.out, HasSubstr("Hall  (I am here)\n      first\n      second\n      third\n"));
}

TEST_F(CliTest, AnUnknownActionChangesNothingButIsAnswered) {
    // Neither @jump nor @save 5 is an action the program accepts: each is named on standard error,
    // still gets an object, and no turn passes.
    const CliRun run = json({"@jump", "@save 5"});
    ASSERT_EQ(run.objects.size(), 3u);
    EXPECT_THAT(run.err, HasSubstr("unknown action \"@jump\""));
    EXPECT_THAT(run.err, HasSubstr("unknown action \"@save 5\""));
    EXPECT_EQ(run.last()["state"]["turnCount"].integer(), 0);
    EXPECT_EQ(run.status, 0);
}

TEST_F(CliTest, ThePlainVersionPrintsAnswersTheStoryAndTheVictoryCode) {
    // Plain output strips the !i marks and prints no escape codes because standard output is not a
    // terminal; after the winning text the run stops, so "take key" is never answered.
    const CliRun run = plain({"take lamp", "win", "take key"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Okay, I take the brass lamp.\n"));
    EXPECT_THAT(run.out, HasSubstr("A dusty hall with a statue.\n"));
    EXPECT_THAT(run.out, HasSubstr("After a long journey, I finally get home..."));
    EXPECT_THAT(run.out, HasSubstr("\nKVZ38w702193D\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("!i")));
    EXPECT_THAT(run.out, Not(HasSubstr("\x1b[")));  // no terminal, no bold
    EXPECT_THAT(run.out, Not(HasSubstr("Okay, I take the key")));
}

TEST_F(CliTest, ThePlainVersionAnswersTheScreensInWords) {
    // "no" answers the quit question and the game goes on; "save" then "3" lists the slots and
    // saves into the empty slot 3; "quit" then "yes" ends the run before "take lamp".
    const CliRun quit = plain({"quit", "no", "map", "save", "3", "quit", "yes", "take lamp"});
    EXPECT_EQ(quit.status, 0) << quit.err;
    EXPECT_THAT(quit.out, HasSubstr("Do you really want to quit? (yes/no) no\n"));
    EXPECT_THAT(quit.out, HasSubstr("Hall  (I am here)"));
    EXPECT_THAT(quit.out, HasSubstr(" 3: <empty>\n"));
    EXPECT_THAT(quit.out, HasSubstr("Game Saved Successfully!"));
    EXPECT_THAT(game.read("Quindles/saved/saved3.sav"), ::testing::StartsWith("Hall\r\n"));
    EXPECT_THAT(quit.out, Not(HasSubstr("Okay, I take")));

    // "load" then "1" picks an empty slot and loads nothing; slot 3, saved in the run above, is
    // listed with its room and percentage and loads.
    const CliRun load = plain({"take key", "load", "1", "load", "3"});
    EXPECT_EQ(load.status, 0) << load.err;
    EXPECT_THAT(load.out, HasSubstr("No game was loaded: the slot is empty."));
    EXPECT_THAT(load.out, HasSubstr(" 3: Hall ( 0%)\n"));
    EXPECT_THAT(load.out, HasSubstr("Game Loaded Successfully!"));
}

TEST_F(CliTest, LookAndHelpAnswerForTheScreenThatShowsTheGame) {
    auto& rules = world.files[MiniWorld::commands];
    // Rules for codes 302 (look) and 805 (help) are added before the file's last line.
    rules.insert(rules.end() - 1, {"302/txt:Everything I can see is in the box at the top./",
                                   "805/txt:F1 opens the menu./"});
    rewrite(MiniWorld::commands);

    // A terminal has no box at the top and no function keys.
    const CliRun terminal = plain({"look", "help"});
    EXPECT_EQ(terminal.status, 0) << terminal.err;
    const std::string look = "> look\nI look around.\nA dusty hall with a statue.\n";
    EXPECT_THAT(terminal.out, HasSubstr(look));
    EXPECT_THAT(terminal.out, HasSubstr("marrowick-dict"));
    EXPECT_THAT(terminal.out, HasSubstr("hint"));
    EXPECT_THAT(terminal.out, Not(HasSubstr("box at the top")));
    EXPECT_THAT(terminal.out, Not(HasSubstr("F1")));

    // The JSON Lines stand for the desktop's game screen, which keeps the game's answers.
    const CliRun screen = json({"look", "help"});
    // The JSON run answers with the rules' texts, help being the newest exchange.
    EXPECT_THAT(history(screen.last()),
                ElementsAre(std::pair<std::string, std::string>{"help", " F1 opens the menu."},
                            std::pair<std::string, std::string>{
                                "look", " Everything I can see is in the box at the top."}));
}

// ---------------------------------------------------------------- hostile input

TEST_F(CliTest, APastedCarriageReturnCannotSpoilASave) {
    // Carriage return and escape characters in the typed line become spaces, so the command reads
    // "look xyz [2J" in the history and the log, and the save and load that follow finish with no
    // events.
    const CliRun run = json({"look\rxyz\x1b[2J", "@save 3", "@load 3"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 4u) << run.err;
    EXPECT_TRUE(run.last()["events"].strings().empty());
    EXPECT_EQ(history(run.last()).at(0).first, "look xyz [2J");
    EXPECT_EQ(logLines().at(1), "look xyz [2J");
}

TEST_F(CliTest, ASlotThatCannotBeLoadedIsReportedAndTheGameGoesOn) {
    ASSERT_EQ(json({"take key", "@save 1"}).status, 0);
    std::string slot = game.read("Quindles/saved/saved1.sav");
    // The line holding the saved room number 2 becomes 101, a number no room of the game has.
    slot.replace(slot.find("\r\n 2 \r\n"), 7, "\r\n 101 \r\n");  // the room number
    game.write("Quindles/saved/saved1.sav", slot);
    const CliRun run = json({"take lamp", "@load 1", "drop lamp"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 4u) << run.err;
    EXPECT_THAT(run.err, HasSubstr("This saved game cannot be loaded: the room number 101 is not "
                                   "a room of this game (line 3)"));
    // The refused load is reported on standard error and the game goes on: two turns count, take
    // lamp and drop lamp, and the key is still at 2.
    EXPECT_EQ(run.last()["state"]["turnCount"].integer(), 2);
    // The key stays in the hall: the slot, where it was taken, was never loaded.
    EXPECT_EQ(run.last()["state"]["itemLocation"][4].integer(), 2);

    // Loading the same slot at the start is refused with the same message and gives a new game
    // with no turns.
    const CliRun atStart = json({}, "--load 1");
    EXPECT_EQ(atStart.status, 0) << atStart.err;
    EXPECT_THAT(atStart.err, HasSubstr("This saved game cannot be loaded"));
    EXPECT_EQ(atStart.last()["state"]["turnCount"].integer(), 0);
}

TEST_F(CliTest, TheTerminalVersionPrintsNoControlCharactersFromTheData) {
    // Room 2's description and name hold escape and bell bytes.
    world.files[MiniWorld::rooms].at(2) =
        "rm:02/dsc:A hall\x1b]0;owned\x07\x1b[2J./nme:Hall\x1b[31m/exs:030000000000000000000000/"
        "shw:1/";
    rewrite(MiniWorld::rooms);
    const CliRun run = plain({"look", "map"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The printable parts of a sequence stay, but no escape or bell byte reaches the plain output.
    EXPECT_THAT(run.out, HasSubstr("]0;owned"));
    EXPECT_EQ(run.out.find_first_of("\x1b\x07"), std::string::npos) << run.out;
}

TEST_F(CliTest, OneProgramAtATimeInAPlayersFolder) {
    // A temporary quick save left behind by an earlier run.
    const std::string leftover = "Quindles/data/quicksave.dat.tmp99999";
    game.write(leftover, "half a quick save");
    CliRun second;
    {
        // The test holds the player's lock itself, so the run inside the block finds the game
        // already running: it exits 1 and leaves the leftover file where it is.
        PlayerLock running;
        ASSERT_TRUE(running.tryLock(lockFilePath(game.path())));
        second = json({"take lamp"});
    }
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.err, HasSubstr("The game is already running for this player."));
    EXPECT_TRUE(std::filesystem::exists(game.path() / leftover));  // not the second's to remove
    // The lock goes with the program that held it.
    const CliRun alone = json({"take lamp"});
    EXPECT_EQ(alone.status, 0) << alone.err;
    // Once the lock is released, a run removes the leftover temporary file, and no lock file
    // remains after it exits.
    EXPECT_FALSE(std::filesystem::exists(game.path() / leftover));
    EXPECT_FALSE(std::filesystem::exists(lockFilePath(game.path())));
}

#ifndef _WIN32  // links to devices and FIFOs are POSIX
// A link or a special file in place of a data file: the programs neither hang nor grow,
// and the data check names it.
TEST_F(CliTest, LinksAndSpecialFilesAreReportedNotFollowed) {
    // items.dat becomes a link to a device, log.txt a link to a file outside the game folder,
    // ini.dat a FIFO, and room 1's record gets a line feed inside it.
    TempFolder outside;
    const auto bashrc = outside.write("bashrc", "# the player's own file\n");
    const auto at = [&](const char* file) { return game.path() / file; };
    std::filesystem::remove(at("Quindles/data/items.dat"));
    std::filesystem::create_symlink("/dev/zero", at("Quindles/data/items.dat"));
    std::filesystem::create_symlink(bashrc, at("Quindles/data/log.txt"));
    std::filesystem::remove(at("Quindles/data/ini.dat"));
    ASSERT_EQ(::mkfifo(at("Quindles/data/ini.dat").c_str(), 0600), 0);
    world.files[MiniWorld::rooms].at(1) =
        "rm:01/dsc:The beginning.\necho owned/nme:Start/exs:000000000000000000000000/shw:1/";
    rewrite(MiniWorld::rooms);

    const CliRun run = json({"look"});
    // The game still starts and reports items.dat as not a regular file; writing the log left the
    // outside file as it was.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("items.dat: it is not a regular file"));
    EXPECT_EQ(outside.read("bashrc"), "# the player's own file\n");

    const CliRun check =
        runProgram(MARROWICK_DATA, "check " + shellQuoted(game.path().string()), {}, io);
    // The data check fails and names each link, the FIFO and the broken record, with paths written
    // using backslashes.
    EXPECT_EQ(check.status, 1);
    for (const std::string& expected : std::vector<std::string>{
             "Quindles\\data\\items.dat: is a link (to /dev/zero)",
             "Quindles\\data\\log.txt: is a link (to " + bashrc.string() + ")",
             "Quindles\\data\\ini.dat: is a special file",
             "Quindles\\data\\items.dat: the file cannot be read: it is not a regular file",
             "Quindles\\data\\rooms.dat:2: a line feed inside the record"})
        EXPECT_THAT(check.out, HasSubstr(expected));
}
#endif

// ---------------------------------------------------------------- marrowick-data check

TEST_F(CliTest, TheDataCheckListsFaultsWithFileAndLine) {
    const std::string args = "check " + shellQuoted(game.path().string());
    // MiniWorld's own data passes the check with status 0.
    const CliRun sound = runProgram(MARROWICK_DATA, args, {}, io);
    EXPECT_EQ(sound.status, 0) << sound.out;

    // Item 4's record loses its loc: field, and room 4's record loses its final "/".
    world.files[MiniWorld::items].at(3) = "nm1:a key/nm3:the key/";
    world.files[MiniWorld::rooms].at(3) =
        "rm:03/dsc:A cellar./nme:Cellar/exs:000200000000000000000000/shw:1";
    rewrite(MiniWorld::items);
    rewrite(MiniWorld::rooms);
    const CliRun faulty = runProgram(MARROWICK_DATA, args, {}, io);
    // The faults make the status 1 and come before the notes on word forms, which do not fail the
    // check.
    EXPECT_EQ(faulty.status, 1);
    // The faults first; then notes on missing word forms, which fail nothing.
    EXPECT_TRUE(faulty.out.starts_with(
        "Quindles\\data\\items.dat:4: no \"loc:\" field\n"
        "Quindles\\data\\rooms.dat:4: the field \"shw:\" has no closing \"/\"\n"
        "Quindles\\data\\WordID.dat:"))
        << faulty.out;
    EXPECT_NE(faulty.out.find(": note: the noun \"lamp\" has no plural (\"lamps\")"), npos);
}

}  // namespace
}  // namespace marrowick::testing
