// The built marrowick-dict run on a small dictionary tree: one JSON line for each word,
// the history carried from word to word, the lesson written when it ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/json_value.hpp"
#include "app/run_program.hpp"
#include "dictionary/dictionary_tree.hpp"

namespace marrowick::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test gets a fresh dictionary tree and a fresh io folder, so saved lessons never carry over
// between tests.
class DictProgramTest : public ::testing::Test {
  protected:
    DictProgramTest() {
        tree.irregular({"mouse", "+mice"}, {"go", "+went", "+gone"})
            .english("house", "d\xF9m", "n.", "a building", "house.png", "house.br.wav|haus")
            .english("house", "sn\xECmovna", "n.", "parliament", "<none>", "")
            .english("go", "j\xEDt", "v. *irr:went, gone*", "to move", "-", "go.wav|gou")
            .czech("d\xF9m", "house", "house.br.wav|haus")
            .sound("house.am.wav")
            .sound("go.wav");
    }

    CliRun run(const std::vector<std::string>& args) {
        // Every argument is shell-quoted, so words with spaces, "!" or non-ASCII letters reach the
        // program unchanged.
        std::string line = "--root " + shellQuoted(tree.dir.path().string());
        for (const auto& a : args) line += " " + shellQuoted(a);
        CliRun result = runProgram(MARROWICK_DICT, line, {}, io);
        std::istringstream lines(result.out);
        // Each line of standard output must be one JSON object; a line that fails to parse records
        // a failure but the rest are still read.
        for (std::string l; std::getline(lines, l);) {
            try {
                result.objects.push_back(JsonReader::parse(l));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what() << " in: " << l;
            }
        }
        return result;
    }

    DictionaryTree tree;
    TempFolder io;
};

TEST_F(DictProgramTest, EachWordGivesOneLineOfWhatTheWindowShows) {
    // Four words, the last one empty, must give four JSON lines, one per word, in order.
    const CliRun r = run({"Houses!", "went", "xyzzy", ""});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.objects.size(), 4u);

    const JsonValue& house = r.objects[0];
    // The keys are expected in this exact order, which is alphabetical.
    EXPECT_THAT(house.keys(), ElementsAre("addEnabled", "currentSlot", "entries", "installMessage",
                                          "irregular", "matchCount", "nextEnabled", "notFound",
                                          "prevEnabled", "sound", "transcription", "word"));
    // "Houses!" loses its "!", and the search-steps test shows "House" being tried on the way to a
    // match.
    EXPECT_EQ(house["word"].str(), "Houses");
    EXPECT_EQ(house["matchCount"].integer(), 2);
    EXPECT_EQ(house["currentSlot"].integer(), 1);
    ASSERT_EQ(house["entries"].array().size(), 2u);
    const JsonValue& first = house["entries"][0];
    EXPECT_THAT(first.keys(), ElementsAre("definition", "grammarNote", "headword", "pictureName",
                                          "soundField", "translation"));
    EXPECT_EQ(first["translation"].str(), "d\u016Fm");
    EXPECT_EQ(house["entries"][1]["translation"].str(), "sn\u011Bmovna");
    // The sound is the file added with sound(), while the entry's sound field names
    // "house.br.wav".
    EXPECT_EQ(house["sound"].str(), "house.am.wav");
    EXPECT_EQ(house["transcription"].str(), "haus");
    EXPECT_FALSE(house["notFound"].boolean());
    EXPECT_TRUE(house["addEnabled"].boolean());
    EXPECT_FALSE(house["prevEnabled"].boolean());

    const JsonValue& went = r.objects[1];
    EXPECT_EQ(went["entries"][0]["headword"].str(), "go");
    EXPECT_EQ(went["irregular"].str(), "went, gone");
    EXPECT_EQ(went["transcription"].str(), "g.u");
    EXPECT_TRUE(went["prevEnabled"].boolean());  // the history carries over

    const JsonValue& none = r.objects[2];
    EXPECT_TRUE(none["notFound"].boolean());
    EXPECT_EQ(none["matchCount"].integer(), 0);
    EXPECT_TRUE(none["entries"].array().empty());
    EXPECT_FALSE(none["addEnabled"].boolean());
    EXPECT_FALSE(none["installMessage"].boolean());

    EXPECT_EQ(r.objects[3]["word"].str(), "");  // an empty box searches nothing
    EXPECT_TRUE(r.objects[3]["notFound"].boolean());
    // Without "--add" nothing is saved, so the Lexorium folder is never created.
    EXPECT_FALSE(std::filesystem::exists(tree.dir.path() / "Lexorium"));
}

TEST_F(DictProgramTest, CzechWordsAreSearchedAsTypedAndAddedWordsAreSaved) {
    // The second word differs only in case and the third keeps its "!"; with "--czech" the search
    // takes words as typed, so only the first finds the entry.
    const CliRun r = run({"--czech", "--add", "d\u016Fm", "D\u016EM", "d\u016Fm!"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.objects.size(), 3u);
    EXPECT_EQ(r.objects[0]["entries"][0]["headword"].str(), "d\u016Fm");
    EXPECT_EQ(r.objects[0]["sound"].str(), "house.am.wav");
    EXPECT_EQ(r.objects[0]["transcription"].str(), "");
    EXPECT_FALSE(r.objects[0]["addEnabled"].boolean());  // pressed
    EXPECT_FALSE(r.objects[1]["addEnabled"].boolean());  // already in the lesson
    EXPECT_EQ(r.objects[2]["word"].str(), "d\u016Fm!");
    EXPECT_TRUE(r.objects[2]["notFound"].boolean());
    // The lesson file uses CRLF lines and keeps the data's own bytes, while the anki file below is
    // UTF-8 with tab-separated fields.
    EXPECT_THAT(
        tree.dir.read("Lexorium/Lessons/My Quindles Vcb.txt"),
        HasSubstr("\r\n3\r\nhouse\r\n\r\n\r\nd\xF9m\r\n<none>\r\nhouse.br.wav|haus\r\n---\r\n"));
    EXPECT_THAT(tree.dir.read("Lexorium/Lessons/My Quindles Vcb.anki.txt"),
                HasSubstr("house\td\u016Fm\tha\u028As\t\t\r\n"));
}

TEST_F(DictProgramTest, AMissingListShowsTheInstallMessageAndAFailedSaveFails) {
    // Removing irreg.dat brings the install message, and a file named Lexorium blocks the lesson
    // folder, so the save must fail.
    std::filesystem::remove(tree.dir.path() / "Dictionary/irreg.dat");
    tree.dir.write("Lexorium", "not a folder");
    const CliRun r = run({"--add", "house"});
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_TRUE(r.objects[0]["installMessage"].boolean());
    // A failed save gives status 1 and names the lesson file on standard error, even though the
    // word line was still written.
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("My Quindles Vcb.txt"));
}

TEST_F(DictProgramTest, SearchStepsAreThoseOfTheWindowForEachLineRead) {
    // The words come from standard input: each output line holds the word as read, its trimmed
    // form, then every lookup tried, separated by tabs.
    const CliRun r =
        runProgram(MARROWICK_DICT, "--search-steps", {"Houses!", "went", "", "caf\u00E9s"}, io);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Houses\tHous\teng:Houses\teng:Hous\teng:House\tirreg:Houses\tirregverbs:Houses\n"
              "went\twent\teng:went\teng:wente\tirreg:went\tirregverbs:went\n"
              "\t\n"  // an empty box searches nothing, but the lines stay in step
              "caf\u00E9s\tcaf\u00E9\teng:caf\u00E9s\teng:caf\u00E9\teng:caf\u00E9e\t"
              "irreg:caf\u00E9s\tirregverbs:caf\u00E9s\n");
    // A word given as an argument together with "--search-steps" is refused with status 2.
    EXPECT_EQ(runProgram(MARROWICK_DICT, "--search-steps house", {}, io).status, 2);
}

TEST_F(DictProgramTest, BadArgumentsAreRefused) {
    EXPECT_EQ(run({"--loud", "house"}).status, 2);
    // A root folder that does not exist is refused with status 2 before any search.
    EXPECT_EQ(runProgram(MARROWICK_DICT, "--root /nonexistent/folder house", {}, io).status, 2);
    const CliRun dashed = run({"--", "--add"});  // after "--" everything is a word
    ASSERT_EQ(dashed.objects.size(), 1u);
    EXPECT_EQ(dashed.objects[0]["word"].str(), "--add");
}

}  // namespace
}  // namespace marrowick::testing
