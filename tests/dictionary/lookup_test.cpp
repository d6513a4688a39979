/*
 * Tests the English and Czech dictionary search. The pure helpers come first: trimSearchWord cuts
 * trailing non-letters, reducedWordForm strips one suffix, englishSearchSteps lists the forms to
 * look up, and irregularItems and IrregularList read the irregular lists. The SearchTest fixture
 * then writes dictionary files through DictionaryTree and checks DictionarySearch. It covers which
 * forms are looked up, how results fill numbered slots in groups of ten per search, how a Czech
 * search reuses group zero, and that the results agree with a plain reading of the files from the
 * top.
 */
#include "dictionary/lookup.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "dictionary/dictionary_tree.hpp"

namespace marrowick {
namespace {

using testing::DictionaryTree;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Trimming stops while one character is left, so "42" keeps "4", a lone "!" is kept and "a..."
// stops at "a". Leading characters are never touched, as " go " shows.
TEST(SearchWord, TrailingNonLettersAreTrimmedWhileMoreThanOneCharacterIsLeft) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Houses!", "Houses"}, {"house", "house"}, {"it's.", "it's"},
        {"42", "4"},           {"!", "!"},         {"", ""},
        {"caf\xE9", "caf"},  // é is no letter A-Z
        {" go ", " go"},       {"a...", "a"},
    };
    for (const auto& [typed, trimmed] : cases) EXPECT_EQ(trimSearchWord(typed), trimmed) << typed;
}

// The rules are tried in order and the first whose suffix and minimum length fit wins. A doubled
// final letter is undone after stripping, so "running" gives "run" and "seeing" gives "se". The
// rules that restore "y" need five or six characters, so "ties" and "tiest" fall through to a
// plainer rule.
TEST(WordForm, TheFirstApplyingRuleReducesTheWord) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // ies, ier, ied, ily from five characters, then "y"
        {"flies", "fly"},
        {"easier", "easy"},
        {"tried", "try"},
        {"easily", "easy"},
        {"ties", "ti"},  // four characters: only "es" applies
        // iest from six
        {"happiest", "happy"},
        {"tiest", "ti"},  // five characters: only "est" applies

        // ing and est from five, with the doubled-letter rule
        {"running", "run"},
        {"hoping", "hop"},
        {"seeing", "se"},
        {"biggest", "big"},
        {"fastest", "fast"},
        {"sing", "sing"},
        // ed and er from four, with the doubled-letter rule
        {"stopped", "stop"},
        {"bigger", "big"},
        {"need", "ne"},
        {"added", "ad"},
        {"STOPPED", "STOP"},
        {"red", "red"},
        // es, 's, ly, s, ' from four
        {"boxes", "box"},
        {"cat's", "cat"},
        {"quickly", "quick"},
        {"cats", "cat"},
        {"dogs'", "dogs"},
        {"bus", "bus"},
        {"gas", "gas"},
        {"was", "was"},
        // none of them
        {"house", "house"},
        {"a", "a"},
    };
    for (const auto& [word, reduced] : cases) EXPECT_EQ(reducedWordForm(word), reduced) << word;
}

// The steps are the typed word, its reduced form if that differs, that form plus "e", and then the
// noun and verb irregular lists, which are checked with the typed word. When no rule applies, as
// for "go", the reduced form is skipped but "goe" is still tried. For "SEEING" the reduced "SE" is
// tried once and the appended "e" stays lower case.
TEST(SearchSteps, TheWordThenItsReducedFormsThenTheIrregularListsOfTheWordItself) {
    using K = SearchStepKind;
    EXPECT_THAT(englishSearchSteps("Houses"),
                ElementsAre(EnglishSearchStep{K::EnglishFiles, "Houses"},
                            EnglishSearchStep{K::EnglishFiles, "Hous"},
                            EnglishSearchStep{K::EnglishFiles, "House"},
                            EnglishSearchStep{K::IrregularNouns, "Houses"},
                            EnglishSearchStep{K::IrregularVerbs, "Houses"}));
    // no rule applies: the form with "e" is still looked up
    EXPECT_THAT(englishSearchSteps("go"), ElementsAre(EnglishSearchStep{K::EnglishFiles, "go"},
                                                      EnglishSearchStep{K::EnglishFiles, "goe"},
                                                      EnglishSearchStep{K::IrregularNouns, "go"},
                                                      EnglishSearchStep{K::IrregularVerbs, "go"}));
    // the reduced form is never looked up twice, whatever its case
    EXPECT_THAT(englishSearchSteps("SEEING"),
                ElementsAre(EnglishSearchStep{K::EnglishFiles, "SEEING"},
                            EnglishSearchStep{K::EnglishFiles, "SE"},
                            EnglishSearchStep{K::EnglishFiles, "SEe"},
                            EnglishSearchStep{K::IrregularNouns, "SEEING"},
                            EnglishSearchStep{K::IrregularVerbs, "SEEING"}));
}

class SearchTest : public ::testing::Test {
  protected:
    // search() is built lazily so each test can add files to tree before DictionaryFiles first
    // sees the folder.
    DictionarySearch& search() {
        if (!files_) {
            // files_ is created first and declared first, so it is destroyed after search_, which
            // was built from it.
            files_ = std::make_unique<DictionaryFiles>(tree.folder());
            search_ = std::make_unique<DictionarySearch>(*files_);
        }
        return *search_;
    }
    // Group g occupies slots 10g+1 to 10g+9, and slot 10g+10 is never read here.
    std::vector<Text> headwords(int group = 0) {
        std::vector<Text> out;
        for (int k = 1; k <= 9; ++k) out.push_back(search().slot(10 * group + k).headword);
        return out;
    }

    DictionaryTree tree;

  private:
    std::unique_ptr<DictionaryFiles> files_;
    std::unique_ptr<DictionarySearch> search_;
};

TEST_F(SearchTest, EachFormIsLookedUpInTheFileOfItsFirstCharacter) {
    tree.irregular({"mouse", "+mice", "fly", "+flies"}, {"be", "+was", "+been", "go", "+went"})
        .english("fly", "moucha")
        .english("be", "b\xFDt")
        .english("go", "j\xEDt");
    EXPECT_TRUE(search().searchEnglish("flies"));
    // "flies" reduces to "fly", then "flye" is tried, then the noun list gives "fly" again. The
    // single "fly" record therefore matches twice and fills slots 1 and 2.
    EXPECT_THAT(search().lookups(), ElementsAre("flies", "fly", "flye", "fly"));
    EXPECT_THAT(headwords(), ElementsAre("fly", "fly", "", "", "", "", "", "", ""));
    EXPECT_EQ(search().matchCount(), 2);

    EXPECT_FALSE(search().searchEnglish("stopped"));
    // No irregular list knows "stopped", so only the three suffix-based forms are tried and none
    // matches.
    EXPECT_THAT(search().lookups(), ElementsAre("stopped", "stop", "stope"));

    // Three characters: no suffix rule, but the irregular list knows the form.
    EXPECT_TRUE(search().searchEnglish("was"));
    // "was" is too short for any rule, so it is only retried as "wase" before the verb list maps
    // it to "be".
    EXPECT_THAT(search().lookups(), ElementsAre("was", "wase", "be"));
    EXPECT_EQ(search().slot(1).translation, "b\xFDt");

    // Irregular lists take the word itself, not its reduced form.
    EXPECT_TRUE(search().searchEnglish("Went"));
    // The verb list matches "Went" regardless of case and gives "go". Both lists exist, so none is
    // reported missing.
    EXPECT_THAT(search().lookups(), ElementsAre("Went", "Wente", "go"));
    EXPECT_FALSE(search().irregularListMissing());
}

TEST_F(SearchTest, AFormInBothListsGivesBothBases) {
    tree.irregular({"lie", "+lay"}, {"lay", "lie", "+lay"})
        .english("lie",
                 "le\x9E"
                 "et");
    search().searchEnglish("lay");
    // "lay" is a form of "lie" in the noun list and, after the base "lay", again in the verb list.
    // "lie" is therefore looked up once per list and its one record counts twice.
    EXPECT_THAT(search().lookups(), ElementsAre("lay", "laye", "lie", "lie"));
    EXPECT_EQ(search().matchCount(), 2);
}

TEST_F(SearchTest, MatchesPastTheNinthAreCountedButNotStored) {
    for (int i = 1; i <= 12; ++i) tree.english("house", "meaning " + std::to_string(i));
    // Twelve records under "house" are all counted, but only the first nine land in slots 1 to 9.
    // The upper-case query still matches.
    EXPECT_TRUE(search().searchEnglish("HOUSE"));
    EXPECT_EQ(search().matchCount(), 12);
    EXPECT_EQ(search().slot(9).translation, "meaning 9");
    EXPECT_EQ(search().slot(10).headword, "");  // never filled
    EXPECT_EQ(search().currentSlot(), 1);
}

TEST_F(SearchTest, EverySearchOpensOneGroupAndTheTenthOlderOneIsDropped) {
    tree.irregular({}, {"go", "+went"}).english("go", "j\xEDt").english("hope", "nad\xECje");
    // Found only through a follow-up lookup and an irregular base: still one group.
    search().searchEnglish("hoping");
    search().searchEnglish("went");
    EXPECT_THAT(headwords(0), ElementsAre("go", "", "", "", "", "", "", "", ""));
    EXPECT_THAT(headwords(1), ElementsAre("hope", "", "", "", "", "", "", "", ""));

    EXPECT_FALSE(search().searchEnglish("xyzzy"));
    // A failed search still opens a group whose first slot holds the not-found entry. This pushes
    // "go" to slot 11, and the search reports zero matches.
    EXPECT_EQ(search().slot(1), (DictionaryEntry{"", "", "v\xFDraz nenalezen", "no match found"}));
    EXPECT_EQ(search().slot(11).headword, "go");
    EXPECT_EQ(search().matchCount(), 0);

    // After "xyzzy" the groups 0 to 2 held the not-found entry, "go" and "hope". Seven more
    // searches push "hope" to group 9; the eighth drops it, so group 9 then holds "go" and group 8
    // the not-found entry.
    for (int i = 0; i < 7; ++i) search().searchEnglish("go");
    EXPECT_EQ(search().slot(91).headword, "hope");  // the tenth latest search
    search().searchEnglish("go");
    EXPECT_EQ(search().slot(91).headword, "go");
    EXPECT_EQ(search().slot(81).translation, "v\xFDraz nenalezen");
}

TEST_F(SearchTest, ACzechSearchWritesOverGroupZeroAndMovesNoGroup) {
    tree.english("cat", "ko\xE8ka")
        .english("cat", "ko\xE8i\xE8ka")
        .english("cat", "kocour")
        .czech(
            "\xC8"
            "aj",
            "tea", "tea.wav|ti:")
        .czech(
            "\xE8"
            "aj",
            "char");
    // "dog" fails and "cat" fills three slots. Before the Czech search, group 0 therefore holds
    // the three cat records and group 1 the not-found entry.
    search().searchEnglish("dog");  // not found
    search().searchEnglish("cat");
    EXPECT_TRUE(
        search().searchCzech("\xC8"
                             "AJ"));
    // The two Czech records match a query that differs from them in letter case, and they
    // overwrite only slots 1 and 2. A Czech record carries its English word in the translation
    // field.
    EXPECT_EQ(search().matchCount(), 2);
    EXPECT_EQ(search().slot(1), (DictionaryEntry{"\xC8"
                                                 "aj",
                                                 "", "tea", "", "", "tea.wav|ti:"}));
    EXPECT_EQ(search().slot(2).translation, "char");
    // The English result beyond the Czech matches stays, and so do the older groups.
    EXPECT_EQ(search().slot(3).translation, "kocour");
    EXPECT_EQ(search().slot(11).translation, "v\xFDraz nenalezen");

    // A failed Czech search writes nothing: the chosen slot and group 0 stay as they were.
    search().setCurrentSlot(12);
    EXPECT_FALSE(search().searchCzech("pes"));
    EXPECT_EQ(search().currentSlot(), 12);
    EXPECT_EQ(search().slot(1).headword,
              "\xC8"
              "aj");
}

TEST_F(SearchTest, AWordWithoutAFileFindsNothing) {
    // "house" is in the English files, yet none of these words finds anything in either direction.
    // Their first characters are a blank, a slash, a backslash, a dot or a digit, or "x", whose
    // "x.dat" is a directory.
    tree.irregular({}, {}).english("house", "d\xF9m").raw("Eng/.dat", "").raw("Eng/x.dat/a", "");
    for (const char* word : {" house", "\\house", "/house", "xylophone", ".house", "9"}) {
        EXPECT_FALSE(search().searchEnglish(word)) << word;
        EXPECT_FALSE(search().searchCzech(word)) << word;
    }
}

TEST_F(SearchTest, ALastRecordWithoutItsSeparatorStillMatchesOneCutShorterDoesNot) {
    // A record is seven lines: headword, grammar, translation, definition, picture field, sound
    // field and an empty separator. The last "apple" record lacks only its final line break and
    // still matches, while "bee" stops after its translation and does not match.
    tree.raw("Eng/a.dat", "apple\r\nn.\r\njablko\r\nfruit\r\n\r\napple.wav|@pl")
        .raw("Eng/b.dat", "bee\r\nn.\r\nv\xE8\x65la\r\n");
    EXPECT_TRUE(search().searchEnglish("apple"));
    EXPECT_EQ(search().slot(1).soundField, "apple.wav|@pl");
    EXPECT_FALSE(search().searchEnglish("bee"));
}

TEST_F(SearchTest, AMissingIrregularListIsReportedAndTheSearchGoesOn) {
    // Only the verb list is written, so the noun list is missing. The flag is raised, but "house"
    // is still found.
    tree.english("house", "d\xF9m").raw("irregverbs.dat", "go\r\n+went\r\n");
    EXPECT_TRUE(search().searchEnglish("house"));
    EXPECT_TRUE(search().irregularListMissing());
}

// An item ends at a comma or a line end and loses its surrounding blanks. Quotes are dropped, and
// text after a closing quote up to the next comma is discarded, so a quoted item may hold a comma.
// An empty item between two commas is kept, but a comma before a line end and blank lines add
// none.
TEST(IrregularList, ItemsEndAtCommasAndLineEnds) {
    EXPECT_THAT(irregularItems("go,+went, +gone\r\n  \"be\",\"+was\"  ,+been\r\n\r\nlast"),
                ElementsAre("go", "+went", "+gone", "be", "+was", "+been", "last"));
    EXPECT_THAT(irregularItems("a,,b,\r\nc"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(irregularItems("\"x, y\"tail,z"), ElementsAre("x, y", "z"));
}

// A line without "+" starts a base, and each "+" line is a form of the latest base. baseOf
// compares without case and the first listing wins, so "went" gives "go" even though "wend" lists
// it too. A form before any base, a base itself and a query that keeps its "+" all give an empty
// base.
TEST(IrregularList, TheFirstListedFormDecidesItsBase) {
    const IrregularList list(
        "+orphan\r\ngo\r\n+went\r\n+gone\r\nwend\r\n+WENT\r\n\"be\"\r\n+was\r\n");
    EXPECT_EQ(list.baseOf("went"), "go");
    EXPECT_EQ(list.baseOf("GONE"), "go");
    EXPECT_EQ(list.baseOf("was"), "be");
    EXPECT_EQ(list.baseOf("orphan"), "");  // no base before it
    EXPECT_EQ(list.baseOf("go"), "");      // a base is no form
    EXPECT_EQ(list.baseOf("+went"), "");
}

// The same search done the slow way: every file read from the top for every lookup.
struct Sequential {
    GameFolder folder;
    std::vector<DictionaryEntry> found;
    // count takes every match while found keeps only the first nine, the same limit as the slots.
    int count = 0;

    void lookUp(const Text& word) {
        // The file is chosen by the word's first character, as in the real search, and a missing
        // file adds nothing.
        auto lines = readLines(folder.resolve("Dictionary\\Eng\\" + word.substr(0, 1) + ".dat"));
        if (!lines) return;
        // Records are stepped seven lines at a time, and a record is read only when all of its
        // lines up to i + 6 are present.
        for (std::size_t i = 0; i + 6 < lines->size(); i += 7) {
            if (!equalsIgnoreCase((*lines)[i], word)) continue;
            if (++count <= 9) {
                const auto& l = *lines;
                found.push_back({l[i], l[i + 1], l[i + 2], l[i + 3], l[i + 4], l[i + 5]});
            }
        }
    }
};

TEST_F(SearchTest, ResultsEqualThoseOfReadingTheFilesFromTheTop) {
    // The fixed seed keeps the spread of 400 records over the 56 words the same on every run.
    // Every word starts with "b" or "B", so all of them share one file.
    std::mt19937 random(7);
    const std::vector<std::string> stems = {"ba", "Ba", "bab", "babe", "bAbbed", "bab's", "bad"};
    const std::vector<std::string> endings = {"", "s", "es", "ed", "ing", "e", "ies", "ly"};
    std::vector<std::string> words;
    for (const auto& s : stems)
        for (const auto& e : endings) words.push_back(s + e);
    tree.irregular({}, {});
    for (int i = 0; i < 400; ++i)
        tree.english(words[random() % words.size()], "t" + std::to_string(i));
    for (const auto& word : words) {
        // A fresh Sequential per word replays exactly the forms the real search looked up. Its
        // count and first nine records must therefore equal the newest group, slots 1 to 9.
        Sequential slow{tree.folder()};
        search().searchEnglish(word);
        for (const Text& form : search().lookups()) slow.lookUp(form);
        ASSERT_EQ(search().matchCount(), slow.count) << word;
        for (std::size_t k = 0; k < slow.found.size(); ++k)
            ASSERT_EQ(search().slot(static_cast<int>(k) + 1), slow.found[k]) << word;
    }
}

}  // namespace
}  // namespace marrowick
