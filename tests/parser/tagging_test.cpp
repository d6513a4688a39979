#include <gtest/gtest.h>

#include "parser/verb_codes.hpp"
#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

struct TagCase {
    std::string typed;
    std::string marks;       // of the first clause
    std::string words = {};  // the clause's words; "" when they stay as typed
    std::string pending = {};
};

class Tagging : public ParserTest {
  protected:
    void expectTags(const std::vector<TagCase>& cases) {
        for (const auto& c : cases) {
            parse(c.typed);
            EXPECT_EQ(marks(), c.marks) << c.typed;
            EXPECT_EQ(words(), c.words.empty() ? c.typed : c.words) << c.typed;
            EXPECT_EQ(command.pending, c.pending) << c.typed;
        }
    }
};

TEST_F(Tagging, ExactLookUpAndTheRulesOfEachSet) {
    expectTags({
        // Words in two classes get both marks in file order; the rules settle them.
        {"take the old brass lamp", "*vb *det *adj *adj *n"},
        {"take the brass", "*vb *det *n"},
        {"take clear", "*vb ??*vb*n*adj"},  // three classes: no rule set handles it
        {"TAKE the LAMP", "*vb *det *n"},
        {"take afterend", "*vb *n"},  // lines after "*end" are not read
        // verb or noun
        {"light", "*vb"},  // last (rule 1), but first wins (rule 6)
        {"quickly light", "*adv *vb"},
        {"take box light", "*vb *adj *n"},           // the noun before becomes an adjective
        {"take the light lamp", "*vb *det *vb *n"},  // rule 4 after rule 2
        // verb or adjective
        {"open door", "*vb *n"},
        {"take the open box", "*vb *det *adj *n"},
        // The marks after a conjunction never reach the clause; the rest waits.
        {"take box and open", "*vb *n", "take box", "open"},
        // unlisted words
        {"glemp", "*vb"},
        {"take the glemp", "*vb *det *n"},
        {"take glemp lamp", "*vb *adj *n"},
        {"take glemp old lamp", "*vb *adj *adj *n"},
        {"take lamp glemp box", "*vb *n *prep *n"},
        {"take lamp swiftly", "*vb *n *adv"},
        // nouns side by side
        {"give man apple", "*vb *adj *n"},
        {"take box key lamp", "*vb *adj *adj *n"},
    });
}

TEST_F(Tagging, TheSecondRunSettlesWhatTheFirstLeftOpen) {
    // light sees two unlisted neighbours on the first run and keeps both marks; the
    // unlisted words are settled after it, and the second run makes it a verb.
    expectTags({{"glemp light frob", "*vb *vb *n"}});
}

TEST_F(Tagging, AbbreviationsAreWrittenOutWhenTheirClassIsSettled) {
    expectTags({
        {"take the lam", "*vb *det *n", "take the lamp"},
        {"take the LAM", "*vb *det *n", "take the lamp"},
        {"exam lamp", "*vb *n", "examine lamp"},
        {"ope door", "*vb *n", "open door"},                // verb or adjective: first is a verb
        {"take the lig", "*vb *det *n", "take the light"},  // written out from the nouns
        {"take lamp quick", "*vb *n *adv", "take lamp quickly"},
        // Two nouns begin with sta: the noun mark twice, and nothing is written out.
        {"take sta", "*vb ?*n*n", "take sta"},
        // Only a further form begins with lan; it is never an abbreviation.
        {"take lan", "*vb *n", "take lan"},
        // Two letters are never looked up as an abbreviation.
        {"take la", "*vb *n", "take la"},
        {"take ol lamp", "*vb *adj *n", "take ol lamp"},
    });
}

TEST_F(Tagging, AWholeSceneryWordIsMeantAsTyped) {
    // "fish" once became "fisherman" and "stamp" "stamped": a word of the scenery list
    // is a whole word, never the beginning of a longer one.
    folder.write("Quindles/data/otherword.dat", "sky, POT\r\n\"unic\"\r\n");
    expectTags({
        {"take the pot", "*vb *det *n"},
        {"take the Unic", "*vb *det *n"},
        {"take the pota", "*vb *det *n", "take the potato"},  // not listed: written out
    });
    // The list is read again for every command: a word taken off it is no longer whole.
    folder.write("Quindles/data/otherword.dat", "sky\r\n");
    expectTags({{"take the pot", "*vb *det *n", "take the potato"}});
}

TEST_F(Tagging, WritingOutReadsTheWordListAgain) {
    auto changed = kWordList;
    for (auto& line : changed)
        if (line == "lamp") line = "lampion";
    folder.writeLines("Quindles/data/WordID.dat", changed);
    expectTags({{"take the lam", "*vb *det *n", "take the lampion"}});
}

TEST_F(Tagging, FullStopsEndingWordsAreNotPartOfTheWord) {
    expectTags({{"take lamp. then box", "*vb *n", "take lamp", "box"}});
}

TEST(WordLists, FaultsAndLimits) {
    TempFolder folder;
    GameFolder game(folder.path());
    World world;
    {
        Parser parser(world, game);
        FaultList faults;
        parser.loadWordLists(faults);
        EXPECT_EQ(faults.size(), 2u);  // both files missing
        const ParsedCommand command = parser.parse("take lamp");
        EXPECT_EQ(command.markAt(0), "*vb");
        EXPECT_EQ(command.markAt(1), "*n");
        EXPECT_EQ(command.verbCode, 399);
    }
    {
        // 2100 lines before "*end": the first 2000 are kept and "*end" follows them.
        std::vector<std::string> lines = {"*n"};
        for (int i = 1; i < 2100; ++i) lines.push_back("word" + std::to_string(i));
        lines.push_back("*end");
        folder.writeLines("Quindles/data/WordID.dat", lines);
        // No "*end", and more lines than the verb list keeps.
        std::vector<std::string> verbs = {"*grp 1", "take"};
        for (int i = 2; i < 600; ++i) verbs.push_back("verb" + std::to_string(i));
        folder.writeLines("Quindles/data/verbs.dat", verbs);
        Parser parser(world, game);
        FaultList faults;
        parser.loadWordLists(faults);
        ASSERT_EQ(faults.size(), 2u);
        EXPECT_EQ(faults[0].line, 2001);
        EXPECT_EQ(faults[1].line, 501);
        ASSERT_EQ(parser.wordListLines().size(), 2001u);
        EXPECT_EQ(parser.wordListLines()[1999], "word1999");
        EXPECT_EQ(parser.wordListLines()[2000], "*end");
        ASSERT_EQ(parser.verbListLines().size(), 501u);
        EXPECT_EQ(parser.verbListLines()[500], "*end");
        EXPECT_EQ(parser.parse("word1999").markAt(0), "*n");
        // Unlisted, so a first word is a verb.
        EXPECT_EQ(parser.parse("word2000").markAt(0), "*vb");
        EXPECT_EQ(parser.parse("verb499").verbCode, 100 + 499);
        EXPECT_EQ(parser.parse("verb500").verbCode, verb::unknown);
    }
}

}  // namespace
}  // namespace marrowick::testing
