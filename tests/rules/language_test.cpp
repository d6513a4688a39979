/*
 * Tests the rule language one piece at a time against a small world. It covers command patterns
 * (matchesCommand), "con:" conditions (evaluateConditions), visit tests (visitTestsHold) and the
 * check that finds lines outside the language (ruleLineFault). Each test sets up the command or
 * world state through the GameTest helpers, then hands a single rule line to the function under
 * test, so nothing of a whole pass is involved. The fixture puts one item in each kind of place a
 * condition can tell apart.
 */
#include "actions/test_game.hpp"
#include "rules/rules.hpp"

namespace marrowick::testing {
namespace {

class Language : public GameTest {
  protected:
    Language() {
        // 1 here, 2 carried, 3 worn, 4 elsewhere, 5 here and takeable.
        setItems({item("a lamp", 2), item("a rope", kCarried), item("a hat", kWorn),
                  item("a bell", 7), item("a key", 2, "get:1/")});
        // These give targets -1 and -2 their values: "con:0=2:-1=3:-2=4" holds, so target 0 is the
        // current room 2, -1 the previous room 3 and -2 the room group 4.
        w.previousRoom = 3;
        w.roomGroup = 4;
    }
};

TEST_F(Language, PatternsAcceptWholeCodesAndWildcards) {
    struct Case {
        const char* pattern;
        int verb;
        const char* code;
        int first, second;
        bool accepts;
    };
    // A code is three digits of verb, then three of item, then for a second object two more digits
    // and three of item; "20400403002" is verb 204 with item 4, then 03, then item 2.
    const Case cases[] = {
        {"101001:201001/txt:x/", 201, "201001", 1, 0, true},
        {"101001:201001/txt:x/", 101, "1010011", 1, 0, false},  // no prefix match
        {"101001:201001/txt:x/", 101, "10100", 1, 0, false},
        {"101hre/", 101, "101001", 1, 0, true},
        {"101HRE/", 101, "101001", 1, 0, true},
        {"101hre/", 101, "101002", 2, 0, false},  // carried is not here
        {"201inv/", 201, "201002", 2, 0, true},
        {"201inv/", 201, "201003", 3, 0, false},  // worn is not carried
        {"101any/", 101, "101", 0, 0, true},      // even without an object
        {"101any/", 102, "102001", 1, 0, false},  // another verb
        {"101xyz/", 101, "101001", 1, 0, false},
        // With two objects the second word decides alone.
        {"204hre03inv/", 204, "20400403002", 4, 2, true},
        {"204inv03hre/", 204, "20400203004", 2, 4, false},
        {"204hre03any/", 204, "204001", 1, 0, false},
        {"204hre03any/", 204, "20400103004", 1, 4, true},
        // A wildcard after the first code is compared whole.
        {"301001:101hre/", 101, "101001", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.code);
        // Both objects are passed as here, yet "101hre" refuses the carried item 2, so the
        // wildcards read the item table rather than this place.
        command(c.verb, c.code, {{c.first, ObjectPlace::here}, {c.second, ObjectPlace::here}});
        EXPECT_EQ(matchesCommand(game, c.pattern), c.accepts);
    }
}

TEST_F(Language, ConditionsCompareTargetsWithOperands) {
    struct Case {
        const char* line;
        bool holds;
    };
    // "=" compares equal and "x" unequal; rm stands for the current room, in for carried, and ri
    // for here or carried. "con:1=rm:2=in:4xrm:1xin" holds because the lamp is in room 2, the rope
    // carried, the bell in room 7 and the lamp not carried.
    const Case cases[] = {
        {"txt:no conditions/", true},
        {"con:0/", true},
        {"con:2=0/", true},
        {"con:3x-99/", false},
        {"con:3X-99/", false},
        {"con:0=2:-1=3:-2=4/", true},
        {"con:0=2:-1x3/", false},
        {"con:-2=5/", false},
        {"con:1=rm:2=in:4xrm:1xin/", true},
        {"con:1=RM/", true},
        {"con:3=ri/", false},
        {"con:3xri/", true},  // worn is neither here nor carried
        {"con:4=ri/", false},
        {"con:1=ri:2=ri/", true},
        {"con:2=junk/", true},  // not a number: 0, carried
        {"con:1xjunk/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(evaluateConditions(game, c.line).has_value(), c.holds);
    }
}

TEST_F(Language, RiRemembersAnItemFoundInTheHands) {
    // An ri that finds the item carried records it in the findings, which the command pass later
    // uses to place items.
    const auto carried = evaluateConditions(game, "con:2=ri/");
    ASSERT_TRUE(carried);
    EXPECT_TRUE(carried->foundInHands);
    const auto here = evaluateConditions(game, "con:1=ri/");
    ASSERT_TRUE(here);
    EXPECT_FALSE(here->foundInHands) << "each evaluation finds its own";
    EXPECT_FALSE(evaluateConditions(game, "con:2xri/"));
}

TEST_F(Language, VisitTests) {
    w.roomVisit[5] = 1;
    w.roomVisit[6] = 2;
    struct Case {
        const char* line;
        bool holds;
    };
    // Room 6 holds 2 and still counts as visited for rbt, while rbtx holds only for a room never
    // visited; every test on a line must hold.
    const Case cases[] = {
        {"txt:x/", true}, {"rbt:5/", true},  {"rbt:6/", true},       {"rbt:7/", false},
        {"rbtx7/", true}, {"rbtx6/", false}, {"rbt:5/rbtx7/", true}, {"rbt:5/rbtx5/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(visitTestsHold(w, c.line), c.holds) << c.line;
}

TEST_F(Language, LinesOutsideTheLanguageAreFound) {
    const char* const faulty[] = {
        "con:12-5/",   // neither "=" nor "x"
        "con:1=0:/",   // an empty comparison
        "con:-3=1/",   // condition target below -2
        "con:201=0/",  // beyond the item table
        "con:0=rm/",   // words only with items
        "con:-1xin/", "con:-2=ri/",
        "chg:12/",  // change without "="
        "chg:/",    // empty change list
        "chg:1=0:/",
        "chg:-2=5/",  // change target below -1
        "chg:0=ri/",  "chg:-1=rm/",
        "chg:0=10/",  // no room 10 in the game
        "chg:0=0/",   "chg:-1=40/", "chg:201=2/", "rbt:101/", "rbtx-1/", "prn:+201/", "prn:-4/",
    };
    // ruleLineFault gives a message for a faulty line and nullopt for a sound one; from the lists,
    // item targets go up to 200, room changes stop below room 10, visit tests take 0 to 100.
    for (const char* line : faulty) EXPECT_TRUE(ruleLineFault(w, line).has_value()) << line;

    const char* const sound[] = {
        "con:0/",
        "con:12=0:12x-99:0=5:-1x3:-2=4:5=ri:5xrm:7=in/",
        "chg:0=9:-1=0:-1=1:5=1:6=ri:7=rm:8=-2:200=-99:9=in/",
        "rbt:0/rbtx100/",
        "prn:+12/",
        "101hre/txt:A text with = and x in it./",
    };
    // The last sound line shows that "=" and "x" inside a txt part are not read as comparisons.
    for (const char* line : sound) EXPECT_EQ(ruleLineFault(w, line), std::nullopt) << line;
}

}  // namespace
}  // namespace marrowick::testing
