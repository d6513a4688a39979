#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "play/play.hpp"
#include "support/temp_folder.hpp"
#include "turn/event_log.hpp"
#include "turn/game.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

// The commands of the shipped walkthrough that wins the game.
std::vector<Text> winningCommands() {
    std::vector<Text> commands;
    std::ifstream in(MARROWICK_SOURCE_DIR "/tests/walkthrough/win.txt");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("> ")) commands.push_back(line.substr(2));
    return commands;
}

// Everything a front end reads of a game, and the state the next turn starts from.
Text stateOf(const Game& g) {
    const World& w = g.world;
    Text s;
    auto add = [&s](const auto& value) {
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
            s.append(value);
        else
            s += std::to_string(value);
        s += '|';
    };
    for (int i = 0; i < kHistorySize; ++i) {
        add(w.historyCommands[i]);
        add(w.historyAnswers[i]);
        for (const Text& advice : g.historyAdvice[i]) add(advice);
    }
    for (int n = 0; n <= kMaxItems; ++n) {
        add(w.itemLocation[n]);
        add(w.itemKnown[n]);
        add(w.itemHidden[n]);
    }
    for (int r = 0; r <= kMaxVisitRoom; ++r) add(w.roomVisit[r]);
    for (const Text& note : w.roomNotes) add(note);
    for (auto n : {w.currentRoom, w.previousRoom, w.score, w.turnCount, w.carryLimit,
                   w.roomTextVariant, w.exitsVariant, w.roomGroup})
        add(n);
    add(w.descriptionAddition);
    add(w.descriptionExtra);
    add(g.description);
    add(g.answer);
    add(g.roomPicture);
    add(g.roomScene);
    for (int i = 0; i < g.transcriptLineCount; ++i) add(g.transcriptLines[i]);
    add(g.transcriptTop);
    add(g.scrollBarMaximum);
    for (const auto& box : g.transcriptBoxes)
        for (const StyledRun& run : box) add(run.text);
    add(g.gameEnded);
    for (int k = 1; k <= kMaxObjects; ++k) add(g.parser.pronounItem(k));
    add(g.previousVerbPhrase);
    return s;
}

// A copy of the shipped game in a folder of its own.
class GameCopy : public ::testing::Test {
  protected:
    TempFolder dir;
    void SetUp() override {
        std::filesystem::copy(MARROWICK_GAME_DIR, dir.path(),
                              std::filesystem::copy_options::recursive);
    }
};

// Copied at the start, a third and two thirds of the way: the copy's turns leave the
// original as it was, and the original, played on, answers as the copy did, to the end.
TEST_F(GameCopy, PlaysOnLikeTheOriginalAndLeavesItAsItWas) {
    const std::vector<Text> commands = winningCommands();
    ASSERT_GT(commands.size(), 100u);
    for (const std::size_t at : {std::size_t{0}, commands.size() / 3, 2 * commands.size() / 3}) {
        SCOPED_TRACE("copied after " + std::to_string(at) + " commands");
        EventLog originalEffects;
        Game original(GameFolder(dir.path()), originalEffects);
        setUpGame(original, false);
        for (std::size_t i = 0; i < at; ++i) runTurn(original, commands[i]);
        const Text before = stateOf(original);
        const std::size_t eventsBefore = originalEffects.events.size();

        EventLog copyEffects;
        Game copy(original, copyEffects);
        EXPECT_EQ(stateOf(copy), before);
        std::vector<Text> copyStates;
        for (std::size_t i = at; i < commands.size(); ++i) {
            runTurn(copy, commands[i]);
            copyStates.push_back(stateOf(copy));
        }
        EXPECT_TRUE(copy.gameEnded);
        EXPECT_EQ(stateOf(original), before);
        EXPECT_EQ(originalEffects.events.size(), eventsBefore);

        for (std::size_t i = at; i < commands.size(); ++i) {
            runTurn(original, commands[i]);
            ASSERT_EQ(stateOf(original), copyStates[i - at]) << "after \"" << commands[i] << '"';
        }
        EXPECT_EQ(std::vector<std::string>(originalEffects.events.begin() + eventsBefore,
                                           originalEffects.events.end()),
                  copyEffects.events);
        EXPECT_TRUE(copyEffects.faults.empty());
    }
}

// The copy reads nothing: the game folder's data may be gone, and it still plays.
TEST_F(GameCopy, NeedsNoDataFile) {
    EventLog effects;
    Game original(GameFolder(dir.path()), effects);
    setUpGame(original, false);
    std::filesystem::remove_all(dir.path() / "Quindles" / "data");
    std::filesystem::create_directories(dir.path() / "Quindles" / "data");
    Game copy(original, effects);
    for (const Text& command : {Text("turn off the alarm clock"), Text("get up"),
                                Text("open the drawer"), Text("take it")})
        runTurn(copy, command);
    EXPECT_EQ(copy.world.historyAnswers[0], " Okay, I take the orange quindle.");
    EXPECT_TRUE(effects.faults.empty());
}

// The advice's word lists are readings of the files at the first advice (or when the
// game is asked to learn them): a copy shares what its original learnt and learns only
// what it had not. Here the scenery list, read by the lists, is emptied before the copy,
// and "roofs", which the bedroom's text names, is only in that list.
TEST_F(GameCopy, SharesTheAdviceListsItsOriginalLearnt) {
    for (const bool learntBefore : {true, false}) {
        SCOPED_TRACE(learntBefore ? "learnt before the copy" : "not learnt before the copy");
        const std::filesystem::path scenery = dir.path() / "Quindles" / "data" / "otherword.dat";
        const auto staged = readWholeFile(scenery);
        ASSERT_TRUE(staged);
        EventLog effects;
        Game original(GameFolder(dir.path()), effects);
        setUpGame(original, false);
        if (learntBefore) original.learnAdviceLists();
        std::ofstream(scenery, std::ios::trunc).flush();
        Game copy(original, effects);
        for (const Text& command :
             {Text("turn off the alarm clock"), Text("get up"), Text("look at the roofz")})
            runTurn(copy, command);
        const std::vector<Text>& advice = copy.historyAdvice[0];
        const bool toldRoofs = std::any_of(advice.begin(), advice.end(), [](const Text& line) {
            return line.starts_with("Did you mean") && line.find("roofs") != npos;
        });
        EXPECT_EQ(toldRoofs, learntBefore);
        std::ofstream(scenery, std::ios::binary | std::ios::trunc) << *staged;
    }
}

}  // namespace
}  // namespace marrowick
