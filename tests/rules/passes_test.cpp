/*
 * Tests the two rule passes and the effects of a rule. The command pass, findCommandRule followed
 * by applyCommandRule, answers with the first rule in file order whose pattern and tests hold. In
 * the per-turn pass, runPerTurnRules, every rule whose tests hold fires in order and sees the
 * changes of the rules before it. Each table is installed by setting both the rule vector and its
 * count, and only the count bounds what a pass tries. Faults, the end of the game and figurines
 * reach the RecordingEffects, where the tests read them.
 */
#include "actions/test_game.hpp"
#include "rules/rules.hpp"

namespace marrowick::testing {
namespace {

class Rules : public GameTest {
  protected:
    Rules() {
        std::vector<Text> items;
        // Items 1 to 94 all exist, so that changes naming high items such as 87 refer to real
        // entries; items[n-1] holds item n.
        for (int n = 1; n <= 94; ++n) items.push_back(item("item " + std::to_string(n), 8));
        items[4] = item("a key", 2, "get:1/");   // 5
        items[5] = item("a box", 2);             // 6
        items[6] = item("a coin", 0, "get:1/");  // 7
        items[11] = item("a lamp", 2);           // 12
        setItems(items);
        game.describeRoom();
    }
    void commandRules(std::vector<Text> rules) {
        // The count is set along with the vector because a pass reads only the first
        // commandRuleCount lines, as the last check of
        // RulesAreTriedInFileOrderWhateverMakesThemMatch shows.
        w.commandRuleCount = static_cast<int>(rules.size());
        w.commandRules = std::move(rules);
    }
    void perTurnRules(std::vector<Text> rules) {
        w.beforeRuleCount = static_cast<int>(rules.size());
        w.beforeRules = std::move(rules);
    }
    // The command-rule pass and the rule it found, as the turn applies it.
    const Text* answer(int verb, const Text& code, int object = 0) {
        command(verb, code, {{object, object ? ObjectPlace::here : ObjectPlace::none}});
        // findCommandRule only chooses a rule; its effects happen in applyCommandRule, which is
        // given the findings (such as an ri item) that the rule's tests gathered.
        const CommandRuleMatch match = findCommandRule(game);
        if (match.rule) applyCommandRule(game, *match.rule, match.findings);
        return match.rule;
    }
};

TEST_F(Rules, TheFirstRuleWhoseTestsHoldAnswers) {
    commandRules({
        "101005/con:5=0/txt:first/",
        "101005/cde:secret/txt:second/",  // no code was typed
        "101005/rbt:9/txt:third/",
        "101005/rbtx2/txt:fourth/",
        "101005/con:0=2/txt:fifth/",
        "101005/txt:sixth/",
    });
    w.roomVisit[2] = 1;
    // The first rule fails because the key is in room 2, not 0; the second wants a typed code, the
    // third needs room 9 visited, the fourth needs room 2 unvisited, so the fifth answers.
    ASSERT_NE(answer(101, "101005", 5), nullptr);
    EXPECT_EQ(game.answer, "fifth");

    command(102, "102005", {{5, ObjectPlace::here}});
    EXPECT_EQ(findCommandRule(game).rule, nullptr);
}

TEST_F(Rules, ARuleWithoutTextStillAnswers) {
    commandRules({"101005/sco:1/"});
    ASSERT_NE(answer(101, "101005", 5), nullptr);
    EXPECT_EQ(game.answer, "");
    EXPECT_EQ(w.score, 1);
}

TEST_F(Rules, FaultyLinesAreSkippedAndReported) {
    // The broken condition is skipped and reported against the command file; in the per-turn
    // table, chg:0=55 names no room, so the player stays in room 2 and the message names rule 1.
    commandRules({"101005/con:5-2/txt:broken/", "101005/txt:sound/"});
    perTurnRules({"chg:0=55/txt:moved/", "txt:fired/"});
    answer(101, "101005", 5);
    EXPECT_EQ(game.answer, "sound");
    runPerTurnRules(game);
    EXPECT_EQ(w.currentRoom, 2);
    // The per-turn text is appended to the latest answer after "!p ".
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p fired");
    ASSERT_EQ(effects.faults.size(), 2u);
    EXPECT_EQ(effects.faults[0].file, paths::commands);
    EXPECT_EQ(effects.faults[1].file, paths::beforecom);
    EXPECT_NE(effects.faults[1].message.find("rule 1"), Text::npos);
}

TEST_F(Rules, CommandRuleEffectsInTheirOrder) {
    // The items leave the room before the player moves; the new room is entered before
    // the score and the result; the figurine count sees the change.
    commandRules({"101005/txt:Done./mit:9/mal:-5/chg:0=3:12=rm:11=-2:87=-2/sco:-2/ret:5/"});
    w.score = 10;
    answer(101, "101005", 5);
    EXPECT_EQ(game.answer, "Done. There are two quindles inside.");
    EXPECT_EQ(w.itemLocation[5], 9);
    EXPECT_EQ(w.itemLocation[6], -5);
    EXPECT_EQ(w.itemLocation[7], kCarried);
    EXPECT_EQ(w.itemLocation[12], 3) << "rm is the room just entered";
    EXPECT_EQ(w.currentRoom, 3);
    EXPECT_EQ(w.previousRoom, 2);
    EXPECT_EQ(w.roomVisit[2], 2) << "entered at once";
    EXPECT_EQ(w.roomVisit[3], 1);
    EXPECT_EQ(w.score, 8);
    EXPECT_EQ(w.ruleResult, "5");
}

TEST_F(Rules, RiPutsTheNewItemWhereTheOldOneWas) {
    // The first rule finds the coin in the hands, so the key becomes carried. The second finds the
    // lamp in room 2, so the box, moved to room 8 beforehand, goes to room 2.
    commandRules({"101005/con:7=ri/chg:7=1:5=ri/", "101006/con:12=ri/chg:12=1:6=ri/"});
    w.itemLocation[6] = 8;
    answer(101, "101005", 5);
    EXPECT_EQ(w.itemLocation[7], 1);
    EXPECT_EQ(w.itemLocation[5], kCarried);
    answer(101, "101006", 6);
    EXPECT_EQ(w.itemLocation[12], 1);
    EXPECT_EQ(w.itemLocation[6], 2);
}

TEST_F(Rules, ChangesRunLeftToRight) {
    // Trace: -1=4 sets the previous room, then 0=5 overwrites it with the room left, 2, and 12=rm
    // already sees room 5; in the second rule -1=7 comes last and stays.
    commandRules({"101005/chg:-1=4:0=5:12=rm/", "101006/chg:0=5:-1=7/"});
    answer(101, "101005", 5);
    EXPECT_EQ(w.itemLocation[12], 5);
    EXPECT_EQ(w.previousRoom, 2);
    answer(101, "101006", 6);
    EXPECT_EQ(w.previousRoom, 7);
}

// A result code is matched whole, except the figurine colours, read as a number.
TEST(RuleResults, CodesAreReadAsTheRulesWriteThem) {
    struct Case {
        const char* code;
        RuleResult result;
    };
    // "3 " and "03" are plain because the code is compared whole; the figurine codes are read as a
    // number, so "20x" shows figurine 20 while "10" stays plain.
    const Case cases[] = {
        {"1", RuleResult::plain},          {"", RuleResult::plain},
        {"2", RuleResult::plain},          {"03", RuleResult::plain},
        {"3", RuleResult::endGame},        {"3 ", RuleResult::plain},
        {"4", RuleResult::stopLine},       {"5", RuleResult::countFigurines},
        {"10", RuleResult::plain},         {"11", RuleResult::showFigurine},
        {"20x", RuleResult::showFigurine},
    };
    for (const auto& c : cases) EXPECT_EQ(ruleResultOf(c.code), c.result) << '"' << c.code << '"';
}

TEST_F(Rules, CommandResultCodes) {
    struct Case {
        const char* ret;
        const char* result;
        std::vector<std::string> calls;
        const char* answer;
    };
    // ret:3 calls "end", ret:5 appends the quindle count, and ret:4 and ret:12 only set the
    // result.
    const Case cases[] = {
        {"", "1", {}, "Text."},         {"ret:3/", "3", {"end"}, "Text."},
        {"ret:4/", "4", {}, "Text."},   {"ret:5/", "5", {}, "Text. There are no quindles inside."},
        {"ret:12/", "12", {}, "Text."},  // figurines come only from per-turn rules
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        effects.calls.clear();
        commandRules({Text("101005/txt:Text./") + c.ret});
        answer(101, "101005", 5);
        EXPECT_EQ(w.ruleResult, c.result);
        EXPECT_EQ(effects.calls, c.calls);
        EXPECT_EQ(game.answer, c.answer);
    }
    // The ret:3 case earlier in the loop ended the game, and later cases do not undo it.
    EXPECT_TRUE(game.gameEnded);
}

TEST_F(Rules, PronounsWithAndWithoutPlusWhileCommandsWait) {
    struct Case {
        const char* prn;
        const char* pending;
        int item;
    };
    // Without "+", pronouns are set only when no command of the line is pending; with "+" they are
    // set in both passes either way, and the pronoun slots 1 and 2 get the same item.
    const Case cases[] = {
        {"prn:12/", "", 12}, {"prn:12/", "drop it", 0}, {"prn:+12/", "drop it", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prn) + c.pending);
        parser.referPronounsTo(0);
        p.pending = c.pending;
        commandRules({Text("101005/") + c.prn});
        perTurnRules({Text("con:0=2/") + c.prn});
        answer(101, "101005", 5);
        EXPECT_EQ(parser.pronounItem(1), c.item);
        EXPECT_EQ(parser.pronounItem(2), c.item);
        parser.referPronounsTo(0);
        runPerTurnRules(game);
        EXPECT_EQ(parser.pronounItem(1), c.item);
    }
}

TEST_F(Rules, ScoreStaysWithinSixteenBits) {
    commandRules({"101005/sco:30000/"});
    w.score = 30000;
    answer(101, "101005", 5);
    // 30000 plus 30000 is held at 32767 instead of wrapping to a negative number.
    EXPECT_EQ(w.score, 32767);
}

TEST_F(Rules, RulesAreTriedInFileOrderWhateverMakesThemMatch) {
    // By a wildcard, by one of the codes of several verbs, by a code given twice.
    commandRules({
        "101hre/con:0=3/txt:wildcard, another room/",
        "201005:101005/txt:listed/",
        "101hre/txt:wildcard/",
    });
    // The first wildcard fails con:0=3 in room 2, and the listed code answers before the later
    // wildcard is reached.
    answer(101, "101005", 5);
    EXPECT_EQ(game.answer, "listed");

    // A table put in place after a pass is the one the next pass reads.
    commandRules({"301005/txt:another verb/", "101any/txt:any/", "101005:101005/txt:code/"});
    answer(101, "101005", 5);
    EXPECT_EQ(game.answer, "any");
    commandRules({"101006/txt:another item/", "101005:101005/txt:code/", "101any/txt:any/"});
    answer(101, "101005", 5);
    EXPECT_EQ(game.answer, "code");

    // Rules past the count are never tried.
    w.commandRuleCount = 1;
    EXPECT_EQ(answer(101, "101005", 5), nullptr);
}

// Wildcard lines that want the player in one room are looked up by that room; they
// must still answer in file order with the others, once even when their code is listed
// too, and a line that may be faulty is still reached (and reported) everywhere.
TEST_F(Rules, WildcardLinesOfOneRoomAnswerThereInFileOrder) {
    commandRules({
        "101hre/con:0=3/txt:room 3/",
        "101hre:101005/con:0=4/txt:room 4, listed too/",
        "101hre/con:5=2:0=2/txt:room 2/",
        "101005/txt:listed/",
        "101hre/con:0=2/txt:room 2 again/",
    });
    struct Case {
        int room;
        const char* answer;
    };
    for (const Case& c :
         {Case{2, "room 2"}, Case{3, "room 3"}, Case{4, "room 4, listed too"}, Case{5, "listed"}}) {
        w.currentRoom = static_cast<std::int16_t>(c.room);
        w.itemLocation[5] = static_cast<std::int16_t>(c.room);
        ASSERT_NE(answer(101, "101005", 5), nullptr) << "room " << c.room;
        EXPECT_EQ(game.answer, c.answer) << "room " << c.room;
    }
    // Only "hre" with the key elsewhere: no room's line accepts it.
    w.currentRoom = 3;
    w.itemLocation[5] = 2;
    // The box is in room 2 while the player is in room 3, so every hre fails; no rule answers and
    // nothing is reported.
    command(101, "101006", {{6, ObjectPlace::here}});
    EXPECT_EQ(findCommandRule(game).rule, nullptr);
    EXPECT_TRUE(effects.faults.empty());

    // A line that moves the player is checked wherever it is reached.
    commandRules({"101hre/con:0=3/chg:0=12/txt:moved/", "101hre/txt:stayed/"});
    w.currentRoom = 2;
    ASSERT_NE(answer(101, "101005", 5), nullptr);
    EXPECT_EQ(game.answer, "stayed");
    EXPECT_EQ(effects.faults.size(), 1u);
}

TEST_F(Rules, RoomsAChangeNamesAreCheckedWhenTheLineIsReached) {
    perTurnRules({"chg:0=12/txt:moved/"});
    runPerTurnRules(game);
    runPerTurnRules(game);
    EXPECT_EQ(w.currentRoom, 2);
    ASSERT_EQ(effects.faults.size(), 2u) << "reported each time the line is reached";
    EXPECT_NE(effects.faults[1].message.find("room 12"), Text::npos);

    std::vector<Text> rooms;
    // Once room 12 exists the same line moves the player, and no new fault is added.
    for (int n = 1; n <= 12; ++n) rooms.push_back(room(n, "Room.", exits({})));
    setRooms(rooms);
    runPerTurnRules(game);
    EXPECT_EQ(w.currentRoom, 12);
    EXPECT_EQ(effects.faults.size(), 2u);
}

class PerTurn : public Rules {};

TEST_F(PerTurn, EveryRuleFiresInOrderAndSeesTheChangesBefore) {
    // Rule one moves the lamp to room 3, so rule two fires and the third does not. The ext parts
    // join as "Wet floor." and the adt parts as "Cold. Dark.", and the score is 1+2+4=7.
    perTurnRules({
        "con:12=2/txt:One./ext:Wet /adt:Cold./at:2/chg:12=3/sco:1/",
        "con:12=3/txt:Two./ext:floor./adt: Dark./ae:3/sco:2/", "con:12=2/txt:Never./",
        "txt:/sco:4/",  // an empty text prints nothing
    });
    runPerTurnRules(game);
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p One.!p Two.");
    EXPECT_EQ(w.descriptionAddition, "Wet floor.");
    EXPECT_EQ(w.descriptionExtra, "Cold. Dark.");
    EXPECT_EQ(w.score, 7);
    // Every rule that fires sets both variants; the last one decides.
    EXPECT_EQ(w.roomTextVariant, 0);
    EXPECT_EQ(w.exitsVariant, 0);
    EXPECT_EQ(w.ruleResult, "1");
}

TEST_F(PerTurn, VariantsComeFromTheFirstFlagByNumber) {
    // The flag with the lowest number wins whatever its place on the line: at:1 and ae:2.
    perTurnRules({"ae:4/at:3/ae:2/at:1/"});
    runPerTurnRules(game);
    EXPECT_EQ(w.roomTextVariant, 1);
    EXPECT_EQ(w.exitsVariant, 2);
}

TEST_F(PerTurn, AMoveOnlyAsksForAnotherPass) {
    // mal:4 clears room 2 before the move; the second rule already sees room 3, and rbtx3 holds
    // because room 3 is not yet marked.
    perTurnRules({"con:0=2/mal:4/chg:0=3/", "con:0=3/txt:Arrived./rbtx3/"});
    runPerTurnRules(game);
    EXPECT_TRUE(w.repeatTurnPass);
    EXPECT_EQ(w.currentRoom, 3);
    EXPECT_EQ(w.previousRoom, 2);
    EXPECT_EQ(w.roomVisit[2], 1) << "the room left is not marked until it is entered";
    EXPECT_EQ(w.itemLocation[12], 4);
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p Arrived.");
}

TEST_F(PerTurn, VisitTestsNarrowTheConditions) {
    perTurnRules({"rbt:5/txt:Been there./", "rbtx5/txt:Not yet./"});
    runPerTurnRules(game);
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p Not yet.");
    w.roomVisit[5] = 2;
    runPerTurnRules(game);
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p Not yet.!p Been there.");
}

TEST_F(PerTurn, EndingTheGameStopsThePass) {
    // ret:3 stops the pass at once: the prn after it in the same rule and the whole next rule
    // never run.
    perTurnRules({"txt:The end./ret:3/prn:+12/", "txt:After./sco:5/"});
    runPerTurnRules(game);
    EXPECT_TRUE(game.gameEnded);
    EXPECT_EQ(effects.calls, std::vector<std::string>{"end"});
    EXPECT_EQ(parser.pronounItem(1), 0) << "no pronouns after the end";
    EXPECT_EQ(w.score, 0);
    EXPECT_EQ(w.ruleResult, "3");
}

TEST_F(PerTurn, FigurinesAreShownOnceAfterThePass) {
    struct Case {
        std::vector<Text> rules;
        std::vector<std::string> calls;
    };
    // Only the last figurine result of a pass is shown, after the pass; a later plain result in
    // between does not clear an earlier figurine, and an end of the game suppresses it.
    const Case cases[] = {
        {{"ret:10/", "ret:5/"}, {}},
        {{"ret:25/"}, {"figurine 25"}},
        {{"ret:12/", "ret:1/", "ret:15/"}, {"figurine 15"}},
        {{"ret:12/", "ret:3/"}, {"end"}},  // no screen left to show it on
    };
    for (const auto& c : cases) {
        effects.calls.clear();
        perTurnRules(c.rules);
        runPerTurnRules(game);
        EXPECT_EQ(effects.calls, c.calls) << c.rules.front();
    }
    // A pass that asks for no figurine shows none, whatever an earlier pass asked for.
    effects.calls.clear();
    perTurnRules({"ret:1/"});
    runPerTurnRules(game);
    EXPECT_TRUE(effects.calls.empty());
}

TEST_F(PerTurn, CommandResultIsOverwrittenByALaterFiringRule) {
    commandRules({"101005/ret:4/"});
    perTurnRules({"con:0=2/txt:Hm./"});
    answer(101, "101005", 5);
    EXPECT_EQ(w.ruleResult, "4");
    runPerTurnRules(game);
    // A per-turn rule that fires without a ret part sets the result to "1", replacing the
    // command's "4".
    EXPECT_EQ(w.ruleResult, "1");
}

}  // namespace
}  // namespace marrowick::testing
