/*
 * Tests how dispatchBuiltInVerbs routes command codes: system codes that open screens, the quick
 * save taken before some of them, whole-code matching, the score line, examine, and the fallback
 * to the parser's reply. Each case forges a command with GameTest::command. RecordingEffects
 * records which screens open and tags the map, load and save calls with " after save" when the
 * quick save file exists at that moment.
 */
#include "actions/actions.hpp"
#include "test_game.hpp"

namespace marrowick::testing {
namespace {

using Dispatch = GameTest;

TEST_F(Dispatch, SystemCommandsOpenTheirScreensWithABlankAnswer) {
    struct Case {
        const char* code;
        std::vector<std::string> calls;
    };
    // The map, load and save screens record " after save" because the quick save file exists when
    // they open, so each of those codes writes the quick save first; quit and dictionary do not
    // look for it.
    const std::vector<Case> cases = {
        {"304005", {"map after save"}},
        {"807", {"map after save"}},
        {"806004", {"quit"}},
        {"806", {"quit"}},
        {"803004", {"load after save"}},
        {"803", {"load after save"}},
        {"804004", {"save after save"}},
        {"804", {"save after save"}},
        {"808", {"dictionary"}},
        // Both steps hold for this code: the map, then the dictionary.
        {"410006", {"map after save", "dictionary"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Removing the quick save before each case makes the " after save" mark prove that this
        // case wrote it.
        std::filesystem::remove(folder.resolve(paths::quickSave));
        effects.calls.clear();
        // The verb is the number in the first three characters of the code: "304005" gives 304 and
        // "807" gives 807.
        command(leadingNumber(Text(c.code).substr(0, 3)), c.code);
        dispatchBuiltInVerbs(game);
        // A screen command leaves a single space as its answer, not the empty answer command()
        // set.
        EXPECT_EQ(game.answer, " ");
        EXPECT_EQ(effects.calls, c.calls);
    }
}

TEST_F(Dispatch, NoScreenOpensAfterTheCriticalError) {
    w.currentRoom = 40;  // no record: the quick save cannot find the room
    for (const char* code : {"807", "803", "804"}) {
        command(leadingNumber(code), code);
        dispatchBuiltInVerbs(game);
    }
    // Room 40 has no record among the nine rooms, so the quick save of the first command fails;
    // one critical error is reported over all three commands and no screen opens.
    EXPECT_EQ(effects.calls, std::vector<std::string>{"critical"});
}

TEST_F(Dispatch, CodesAreComparedWhole) {
    setItems({item("a lamp", 2)});
    // Codes that start like a system code but are longer or shorter, and "304" without its object
    // digits, match no system command: each gets the parser's reply and opens no screen.
    for (const char* code : {"8060", "80", "8040041", "304"}) {
        SCOPED_TRACE(code);
        command(leadingNumber(Text(code).substr(0, 3)), code);
        Text expected = parserReply();
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, expected);
        EXPECT_TRUE(effects.calls.empty());
    }
}

TEST_F(Dispatch, ScoreWritesNumbersWithTheirSignPlace) {
    struct Case {
        int score, turns;
        const char* code;
        const char* answer;
    };
    // The score gets a place for its sign right after the "!i" mark, a space for zero or more and
    // '-' below zero, so 7 is " 7" and -3 is "-3"; the turns have no such place, and code 304003
    // answers like 802.
    const Case cases[] = {
        {7, 12, "802", "Your score is!i 7i! out of 100, in 12 turns."},
        {0, 0, "304003", "Your score is!i 0i! out of 100, in 0 turns."},
        {-3, 150, "802", "Your score is!i-3i! out of 100, in 150 turns."},
    };
    for (const auto& c : cases) {
        w.score = static_cast<std::int16_t>(c.score);
        w.turnCount = static_cast<std::int16_t>(c.turns);
        command(leadingNumber(Text(c.code).substr(0, 3)), c.code);
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, c.answer);
    }
}

TEST_F(Dispatch, ExamineReadsTheItemsText) {
    setItems({item("a lamp", 2, "exm:It is old./"), item("a rope", 0)});
    command(301, "301001", {{1, ObjectPlace::here}});
    dispatchBuiltInVerbs(game);
    EXPECT_EQ(game.answer, "It is old.");

    // The carried rope has no "exm:" key, so it gets the default sentence, both as carried and
    // when reported worn.
    for (ObjectPlace place : {ObjectPlace::carried, ObjectPlace::worn}) {
        command(301, "301002", {{2, place}});
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, "I can't see anything special.") << placeText(place);
    }
}

TEST_F(Dispatch, ExamineLeavesOtherObjectsToTheParser) {
    setItems({item("a lamp", 5, "exm:It is old./"), item("a rope", 2, "exm:Long./")});
    struct Case {
        const char* why;
        std::initializer_list<std::pair<int, ObjectPlace>> objects;
    };
    // Examine answers only a single found object; an elsewhere or unfound item, two objects, or
    // item 0 (which command() marks not found) all go to the parser and never read the lamp's
    // text.
    const Case cases[] = {
        {"elsewhere", {{1, ObjectPlace::elsewhere}}},
        {"not found", {{1, ObjectPlace::notFound}}},
        {"two objects", {{2, ObjectPlace::here}, {1, ObjectPlace::here}}},
        {"no item", {{0, ObjectPlace::here}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        command(301, "301001", c.objects);
        Text expected = parserReply();
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, expected);
        EXPECT_NE(game.answer, "It is old.");
    }
}

TEST_F(Dispatch, TakingItemOneRunsTakeAndThenTheInventory) {
    // Taking item 1 moves it to the carried place and then answers with the inventory, which also
    // lists the map that starts carried.
    setItems({item("a coin", 2, "get:1/"), item("everything", 2), item("a map", 0)});
    command(101, "101001", {{1, ObjectPlace::here}});
    dispatchBuiltInVerbs(game);
    EXPECT_EQ(w.itemLocation[1], kCarried);
    EXPECT_EQ(game.answer, "I am carrying !ia coini! and !ia mapi!.");
}

TEST_F(Dispatch, UnansweredCommandsGetTheParsersReply) {
    setItems({item("a lamp", 2), item("everything", 2)});
    // "go to" an item that names no place, and movement codes that are no direction.
    for (const char* code : {"501001", "501", "502", "516"}) {
        SCOPED_TRACE(code);
        // Six-character codes carry one object, item 1 here; the shorter codes carry none.
        command(leadingNumber(Text(code).substr(0, 3)), code,
                Text(code).size() == 6
                    ? std::initializer_list<std::pair<int, ObjectPlace>>{{1, ObjectPlace::here}}
                    : std::initializer_list<std::pair<int, ObjectPlace>>{});
        Text expected = parserReply();
        // An empty reply would let the equality pass even if dispatch answered nothing, so it is
        // ruled out first.
        ASSERT_FALSE(expected.empty());
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, expected);
        EXPECT_EQ(w.currentRoom, 2);
    }
}

}  // namespace
}  // namespace marrowick::testing
