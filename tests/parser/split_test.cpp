#include <gtest/gtest.h>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

// A parser without word lists: every word stays in the clause as typed, so the clause
// shows how the line was cleaned and cut.
class Splitting : public ::testing::Test {
  protected:
    ParsedCommand parseLine(const std::string& typed) {
        parser.resetLineState();
        return parser.parse(typed);
    }
    static std::vector<std::string> wordsOf(const ParsedCommand& command) {
        std::vector<std::string> words;
        for (const ClauseWord& w : command.clause) words.push_back(w.word);
        return words;
    }

    World world;
    GameFolder game;
    Parser parser{world, game};
};

struct SpeechCase {
    std::string typed;
    std::string speech;  // the direct speech of the command
    std::string clause;  // the clause, with "-direct-" where the speech stood
};

TEST_F(Splitting, DirectSpeechIsTheFirstPassageOfTheFirstKindFound) {
    const SpeechCase cases[] = {
        {"say 'good morning' to the guard", "good morning", "say -direct- to the guard"},
        {"shout /hello", "hello", "shout -direct-"},
        {"wave >bye< now", "bye", "wave -direct- now"},
        {"wave >bye> now", "bye> now", "wave -direct-"},  // ">" does not close
        {"say 'I don't know'", "I don", "say -direct-t know'"},
        {"say 'x' and \"y\" and 'z'", "y", "say 'x' and -direct- and 'z'"},
        {"say \"\" now", "", "say -direct- now"},
        {"type \xB4open\xB4", "open", "type -direct-"},
        {"say \"unclosed", "unclosed", "say -direct-"},
    };
    for (const auto& c : cases) {
        const ParsedCommand command = parseLine(c.typed);
        EXPECT_EQ(command.directSpeech, c.speech) << c.typed;
        EXPECT_EQ(command.clauseText, c.clause) << c.typed;
    }
}

TEST_F(Splitting, AMarkWithoutABlankBeforeItOpensNothing) {
    for (std::string typed : {"take the lamp", "'hello' there", "say\"hi\"", "don't"}) {
        // A further command of a line keeps the line's direct speech unless it has its own.
        parseLine("say \"kept\"");
        const ParsedCommand command = parser.parse(typed);
        EXPECT_EQ(command.directSpeech, "kept") << typed;
        EXPECT_EQ(command.clauseText, typed);
    }
    // A new line forgets it.
    EXPECT_EQ(parseLine("take the lamp").directSpeech, "");
}

struct SplitCase {
    std::string typed;
    std::vector<std::string> words;
};

TEST_F(Splitting, CommasBlanksAndClosingPunctuation) {
    const SplitCase cases[] = {
        {"take apple, pear, knife", {"take", "apple", "and", "pear", "and", "knife"}},
        {"take apple,pear", {"take", "apple", "andpear"}},
        {"take the lamp!?.", {"take", "the", "lamp"}},
        {"take   the    lamp", {"take", "the", "lamp"}},
        {"?!.", {""}},
        {"", {""}},
        {"take apple.. then pear.", {"take", "apple.", "then", "pear"}},
        {"what? now", {"what?", "now"}},
        // A blank typed first is dropped so that the command still begins in slot 0.
        {"   take lamp", {"take", "lamp"}},
        {" , take lamp", {"and", "take", "lamp"}},
    };
    for (const auto& c : cases) {
        const ParsedCommand command = parseLine(c.typed);
        EXPECT_EQ(wordsOf(command), c.words) << c.typed;
        EXPECT_EQ(command.pending, "") << c.typed;
    }
}

TEST_F(Splitting, KeepsTwentyNineWordsAndDropsTheRest) {
    std::string line;
    std::vector<std::string> kept;
    for (int i = 1; i <= 35; ++i) {
        line += "w" + std::to_string(i) + (i < 35 ? " " : "");
        if (i <= 29) kept.push_back("w" + std::to_string(i));
    }
    ParsedCommand command = parseLine(line);
    EXPECT_EQ(wordsOf(command), kept);
    EXPECT_EQ(command.pending, "");

    // Exactly 29 words fit; the words left over do not reach the next command either.
    command = parseLine(line.substr(0, line.find(" w30")));
    EXPECT_EQ(wordsOf(command), kept);
    command = parseLine("w1 w2");
    EXPECT_EQ(wordsOf(command), (std::vector<std::string>{"w1", "w2"}));
}

}  // namespace
}  // namespace marrowick::testing
