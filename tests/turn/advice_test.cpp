/*
 * Checks the advice the game gives beside its own answer when a line goes wrong. It covers the
 * helpers that advice uses: edit distance, folding of Czech words, plurals, and the list check
 * that flags nouns lacking their other number. On a small kitchen game written to a temporary
 * folder, it checks which lines get advice and how the advice is worded. It also checks where
 * advice lands in the history and the transcript, and how the setting that turns it off is stored.
 * Each fixture test builds a fresh Game and calls setUpGame before running turns.
 */
#include <gtest/gtest.h>

#include "check/wordforms.hpp"
#include "play/play.hpp"
#include "support/recording_effects.hpp"
#include "support/temp_folder.hpp"
#include "turn/advice.hpp"
#include "turn/game.hpp"
#include "world/settings.hpp"

namespace marrowick {
namespace {

using testing::RecordingEffects;
using testing::TempFolder;

// A distance past the limit comes back as limit plus one. With limit 2, "xyzzy"/"take" and
// "ab"/"abcdef" both give 3, and with limit 1, "lntrn"/"lantern", two insertions apart, gives 2.
// Case is ignored ("TAKE" gives 0), and swapping two neighbouring letters ("tkae") counts as one
// edit.
TEST(EditDistance, CountsSwapsAsOneEditAndStopsPastTheLimit) {
    struct Case {
        const char* a;
        const char* b;
        int limit;
        int distance;
    };
    const Case cases[] = {
        {"take", "take", 2, 0},         {"tkae", "take", 2, 1},       {"TAKE", "take", 2, 0},
        {"opne", "open", 2, 1},         {"examnie", "examine", 2, 1}, {"tak", "take", 2, 1},
        {"takee", "take", 2, 1},        {"tuke", "take", 2, 1},       {"exmine", "examine", 2, 1},
        {"wardorbe", "wardrobe", 2, 1}, {"xyzzy", "take", 2, 3},      {"ab", "abcdef", 2, 3},
        {"lnatern", "lantern", 2, 1},   {"lanturn", "lantern", 1, 1}, {"lntrn", "lantern", 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editDistance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
}

TEST(CzechWords, FoldTheDiacriticsAndKnowTheCommandsLearnersType) {
    // "Položit", "kabát", "ŽLUŤOUČKÝ" in Windows-1250.
    EXPECT_EQ(foldCzech("Polo\x9Eit"), "polozit");
    EXPECT_EQ(foldCzech("kab\xE1t"), "kabat");
    EXPECT_EQ(foldCzech("\x8ELU\x8DOU\xC8K\xDD"), "zlutoucky");
    // czechCommand maps a Czech verb to its English command whether or not the diacritics are
    // there and in any case, and gives nullopt for words it does not take as Czech.
    EXPECT_EQ(czechCommand("vezmi"), "take");
    EXPECT_EQ(czechCommand("otev\xF8i"), "open");  // "otevři"
    EXPECT_EQ(czechCommand("otevri"), "open");
    EXPECT_EQ(czechCommand("SEVER"), "north");
    EXPECT_EQ(czechCommand("take"), std::nullopt);
    EXPECT_EQ(czechCommand("to"), std::nullopt);  // "it" in Czech, but English first
}

TEST(WordForms, PluralsAndTheNounsThatLackTheirOtherNumber) {
    const std::pair<const char*, const char*> plurals[] = {
        {"oar", "oars"},      {"box", "boxes"},       {"lady", "ladies"},
        {"key", "keys"},      {"shelf", "shelves"},   {"knife", "knives"},
        {"bench", "benches"}, {"Man", "men"},         {"fisherman", "fishermen"},
        {"woman", "women"},   {"human", "humans"},    {"child", "children"},
        {"sheep", "sheep"},   {"potato", "potatoes"}, {"photo", "photos"},
        {"roof", "roofs"},
    };
    for (const auto& [singular, plural] : plurals) EXPECT_EQ(pluralOf(singular), plural);

    // Only nouns under a "*n" marker are checked: "take" under "*vb" and "red" under "*adj" get no
    // note, and neither does anything after "*end".
    const std::vector<Text> list = {"*vb",     "take", "*n",    "oar",  "box",   "+boxes",
                                    "shelves", "egg",  "+eggs", "1762", "*adj",  "red",
                                    "*n",      "hen",  "man",   "+men", "money", "everything",
                                    "molly",   "tom",  "*end",  "*n",   "dog"};
    // Molly and Tom are people's names, from the items' names.
    const FaultList notes =
        nounsMissingForms(list, namesOfPeople({"", "nm1:Molly/loc:1/", "nm1:Old Tom/loc:2/"}));
    std::vector<std::pair<int, Text>> got;
    for (const DataFault& n : notes) got.emplace_back(n.line, n.message);
    // "shelves" is the plural of nothing listed; "dog" stands after "*end".
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, 4);
    EXPECT_EQ(got[0].second, "the noun \"oar\" has no plural (\"oars\") or singular in the list");
    EXPECT_EQ(got[1].first, 7);
    EXPECT_EQ(got[2].first, 14);
}

// A kitchen with an apple, a box and a lamp, and a hidden key in the drawer that the
// player has not read of.
class Advice : public ::testing::Test {
  protected:
    TempFolder dir;
    RecordingEffects effects;
    std::unique_ptr<Game> game;

    // Writes every data file the game reads into Quindles/data with CR LF line ends, creates the
    // saved folder, then builds the game on that folder and sets it up. Item records go by
    // position: index 0 is the "plain" header, 1 is the inventory and 2 to 10 are nine items named
    // "a word", so the apple is item 11.
    void SetUp() override {
        dir.writeLines(
            "Quindles/data/WordID.dat",
            {"*vb", "take", "put", "look",  "turn",      "give",  "listen", "open", "*n",  "apple",
             "box", "lamp", "key", "cook",  "inventory", "*prep", "in",     "on",   "to",  "at",
             "off", "with", "of",  "*conj", "and",       "*det",  "the",    "a",    "*end"});
        dir.writeLines("Quindles/data/verbs.dat",
                       {"*grp 1", "take", "open", "", "turn on", "turn off", "listen", "+listen to",
                        "*grp 2", "put", "give", "*grp 3", "examine", "+look at", "look", "*grp 8",
                        "inventory", "*end"});
        std::vector<std::string> items = {"plain",
                                          "loc:-5/nm1:an inventory/nm3:the../nou=inventory/"};
        for (int n = 2; n <= 10; ++n) items.push_back("loc:-5/nm1:a word/nm3:the../");
        items.insert(items.end(), {"loc:2/nm1:an apple/nm3:the../nou=apple/get:1/",
                                   "loc:2/nm1:a box/nm3:the../nou=box/",
                                   "loc:2/nm1:a lamp/nm3:the../nou=lamp/get:1/",
                                   "loc:-3/nm1:a key/nm3:the../nou=key/get:1/",
                                   "loc:2/nm1:a cook/nm3:the cook/nou=cook/", "itm:00"});
        dir.writeLines("Quindles/data/items.dat", items);
        dir.writeLines(
            "Quindles/data/rooms.dat",
            {"plain", "rm:01/dsc:Prologue./nme:Start/exs:000000000000000000000000/shw:0/",
             "rm:02/dsc:A !ikitcheni!./nme:Kitchen/exs:000000000000000000000000/shw:0/", "rm:00"});
        // The first rule answers that the apple is in the box and sets item 11, the apple, to
        // location -4. The second rule only answers about the lamp.
        dir.writeLines("Quindles/data/commands.dat",
                       {"plain", "20101103012/txt:The apple is in the box now./chg:11=-4/",
                        "20101301012/txt:The lamp does not fit in the box./", "!end"});
        dir.writeLines("Quindles/data/beforecom.dat", {"plain", "!end"});
        std::vector<std::string> initial = {"Kitchen", " 0 ", " 2 ", " 0 ", " 15 "};
        for (int i = 0; i < 15; ++i) initial.push_back(" 0 -1 ");
        for (int i = 0; i < 40; ++i) initial.push_back("");
        initial.insert(initial.end(), {" 2 ", " 0 ", " 0 ", " 0 ", "", "", "", "!end"});
        dir.writeLines("Quindles/data/initial.dat", initial);
        // The settings test reads back values 1 and 3 of this file.
        dir.writeLines("Quindles/data/ini.dat", {"Marrowick", "No", "0", "0", ""});
        std::filesystem::create_directories(dir.path() / "Quindles/saved");
        game = std::make_unique<Game>(GameFolder(dir.path()), effects);
        setUpGame(*game, false);
    }

    // Runs one full turn through runTurn and returns only the advice kept for that line.
    std::vector<Text> adviceFor(const Text& line) {
        runTurn(*game, line);
        return game->lineAdvice;
    }
};

TEST_F(Advice, NamesTheMistakeAndTheCorrectedCommand) {
    struct Case {
        const char* line;
        const char* advice;
    };
    // Each mistake gives exactly one advice line, with the corrected command between the !i…i!
    // marks that the transcript shows highlighted. Typos in the verb, the noun or both are mended,
    // and "boxes" becomes "box". A Czech verb is named and replaced, and a wrong or missing
    // preposition is put right with a sentence naming the right one.
    const Case cases[] = {
        {"tkae the apple", "Did you mean !itake the applei!?"},
        {"take the aple", "Did you mean !itake the applei!?"},
        {"teke teh lamp", "Did you mean !itake the lampi!?"},
        {"open the boxes", "Did you mean !iopen the boxi!?"},
        {"vezmi apple", "'vezmi' is Czech. In English: !itake applei!."},
        {"otev\xF8i box", "'otev\xF8i' is Czech. In English: !iopen boxi!."},
        {"turn of the lamp", "Did you mean !iturn off the lampi!?"},
        {"look the lamp", "In English you look !iati! something: !ilook at the lampi!."},
        {"listen the cook", "In English you listen !itoi! something: !ilisten to the cooki!."},
        {"put the lamp to the box",
         "In English you put something !iini! a box: !iput the lamp in the boxi!."},
        {"give lamp cook", "In English you give something !itoi! somebody: !igive lamp to cooki!."},
        {"give the lamp cook",
         "In English you give something !itoi! somebody: !igive the lamp to cooki!."},
        {"look on the lamp", "Did you mean !ilook at the lampi!?"},
    };
    for (const Case& c : cases) {
        const auto advice = adviceFor(c.line);
        ASSERT_EQ(advice.size(), 1u) << c.line;
        EXPECT_EQ(advice[0], c.advice) << c.line;
    }
}

// The message after << is built only when the expectation fails; advice is then non-empty, so
// at(0) has an element, and the line runs a second time. Right commands, words the lists come
// nowhere near, and a typo of the hidden key all get no advice.
TEST_F(Advice, RightLinesNonsenseAndUnseenThingsGetNone) {
    // The key lies hidden: a typo of it must not give it away.
    for (const char* line : {"take the lamp", "look", "examine the box", "xyzzy", "blorf the grunk",
                             "take the kye", "qwerty uiop",
                             // No rule tells whether a thing goes in or on the cook.
                             "put the lamp to the cook"})
        EXPECT_TRUE(adviceFor(line).empty()) << line << ": " << adviceFor(line).at(0);
}

TEST_F(Advice, AWorkingCommandWithAStrangeWordGetsNone) {
    // The rule puts the apple away although "to" is the wrong word: it was understood.
    EXPECT_TRUE(adviceFor("put the apple to the box").empty());
    // The apple's new location shows the rule from commands.dat ran, so the line counted as
    // understood and gets no advice.
    EXPECT_EQ(game->world.itemLocation[11], -4);
}

TEST_F(Advice, FollowsItsExchangeInTheHistoryAndTheTranscriptInItsOwnStyle) {
    runTurn(*game, "tkae the apple");
    runTurn(*game, "look");
    // historyAdvice is indexed like historyAnswers: index 0 is the latest turn ("look", which has
    // no advice) and index 1 is the mistyped line before it.
    EXPECT_TRUE(game->historyAdvice[0].empty());
    ASSERT_EQ(game->historyAdvice[1].size(), 1u);
    // The answer of the game itself is as it always was.
    EXPECT_EQ(game->world.historyAnswers[1],
              " Sorry, I don't understand that. Maybe if you try different words...");
    // Keeps the last transcript line that carries the advice mark.
    int adviceLine = -1;
    for (int i = 0; i < game->transcriptLineCount; ++i)
        if (game->transcriptLines[i].starts_with(kAdviceLineMark)) adviceLine = i;
    ASSERT_GE(adviceLine, 0);
    // The advice stands on the line after the answer it belongs to.
    EXPECT_EQ(game->transcriptLines[adviceLine - 1], game->world.historyAnswers[1]);
    // transcriptBoxes covers only kTranscriptBoxes lines counted from transcriptTop, so the advice
    // line must fall among them before its runs are read.
    ASSERT_LT(adviceLine - game->transcriptTop, kTranscriptBoxes);
    const auto& runs = game->transcriptBoxes[adviceLine - game->transcriptTop];
    ASSERT_GE(runs.size(), 2u);
    // The plain words and the corrected command become separate runs, and the !i…i! marks turn
    // into the highlighted style.
    EXPECT_EQ(runs[0], (StyledRun{StyledRun::Style::advice, "Did you mean "}));
    EXPECT_EQ(runs[1], (StyledRun{StyledRun::Style::adviceHighlighted, "take the apple"}));
}

TEST_F(Advice, TheSettingTurnsItOffAndIsKeptInTheSettingsFile) {
    game->adviceEnabled = false;
    // With the flag off, neither the line nor its history entry gets advice.
    EXPECT_TRUE(adviceFor("tkae the apple").empty());
    EXPECT_TRUE(game->historyAdvice[0].empty());

    const auto ini = dir.path() / "Quindles/data/ini.dat";
    // Reads and writes the same file; afterwards the advice value at index 3 reads "No" while
    // index 1 keeps its value.
    ASSERT_TRUE(writeAdviceSetting(ini, ini, false));
    const auto values = readSettingsValues(ini);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)[1], "No");  // the tips setting is kept
    EXPECT_EQ((*values)[3], "No");
    // Each fresh game reads the setting from ini.dat in setUpGame: off after false was written, on
    // after true.
    Game again(GameFolder(dir.path()), effects);
    setUpGame(again, false);
    EXPECT_FALSE(again.adviceEnabled);
    ASSERT_TRUE(writeAdviceSetting(ini, ini, true));
    Game onceMore(GameFolder(dir.path()), effects);
    setUpGame(onceMore, false);
    EXPECT_TRUE(onceMore.adviceEnabled);
}

}  // namespace
}  // namespace marrowick
