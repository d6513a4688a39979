#include <gtest/gtest.h>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

struct SpeechCase {
    std::string typed;
    std::string speech;  // what directSpeech holds afterwards
    std::string line;    // commandLine afterwards
};

TEST(DirectSpeech, TakesTheFirstPassageOfTheFirstKindFound) {
    const SpeechCase cases[] = {
        {"say 'good morning' to the guard", "good morning", "say  -direct- to the guard"},
        {"shout /hello", "hello", "shout  -direct-"},
        {"wave >bye< now", "bye", "wave  -direct- now"},
        {"wave >bye> now", "bye> now", "wave  -direct-"},  // ">" does not close
        {"say 'I don't know'", "I don", "say  -direct-t know'"},
        {"say 'x' and \"y\" and 'z'", "y", "say 'x' and  -direct- and 'z'"},
        {"say \"\" now", "", "say  -direct- now"},
        {"type \xB4open\xB4", "open", "type  -direct-"},
        {"say \"unclosed", "unclosed", "say  -direct-"},
    };
    World world;
    GameFolder game;
    for (const auto& c : cases) {
        Parser parser(world, game);
        parser.directSpeech = "earlier";
        parser.commandLine = c.typed;
        parser.extractDirectSpeech();
        EXPECT_EQ(parser.directSpeech, c.speech) << c.typed;
        EXPECT_EQ(parser.commandLine, c.line) << c.typed;
    }
}

TEST(DirectSpeech, AMarkWithoutABlankBeforeItOpensNothing) {
    World world;
    GameFolder game;
    for (std::string typed : {"take the lamp", "'hello' there", "say\"hi\"", "don't"}) {
        Parser parser(world, game);
        parser.directSpeech = "kept";
        parser.commandLine = typed;
        parser.extractDirectSpeech();
        EXPECT_EQ(parser.directSpeech, "kept") << typed;
        EXPECT_EQ(parser.commandLine, typed);
    }
}

struct SplitCase {
    std::string typed;
    std::vector<std::string> words;
};

TEST(SplitLine, CommasBlanksAndClosingPunctuation) {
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
    World world;
    GameFolder game;
    for (const auto& c : cases) {
        Parser parser(world, game);
        parser.lineClasses[3] = "stale";
        parser.commandLine = c.typed;
        parser.splitLine();
        ASSERT_EQ(parser.lastWordIndex, static_cast<int>(c.words.size()) - 1) << c.typed;
        for (int i = 0; i < kWordSlots; ++i) {
            std::string expected = i < static_cast<int>(c.words.size()) ? c.words[i] : "";
            EXPECT_EQ(parser.lineWords[i], expected) << c.typed << " slot " << i;
            EXPECT_EQ(parser.lineClasses[i], "") << c.typed << " slot " << i;
        }
        EXPECT_EQ(parser.commandLine, "") << c.typed;
    }
}

TEST(SplitLine, KeepsTwentyNineWordsAndLeavesTheRestInTheLine) {
    World world;
    GameFolder game;
    Parser parser(world, game);
    std::string line;
    for (int i = 1; i <= 35; ++i) line += "w" + std::to_string(i) + (i < 35 ? " " : "");
    parser.commandLine = line;
    parser.splitLine();
    EXPECT_EQ(parser.lastWordIndex, 28);
    EXPECT_EQ(parser.lineWords[0], "w1");
    EXPECT_EQ(parser.lineWords[28], "w29");
    EXPECT_EQ(parser.lineWords[29], "");
    EXPECT_EQ(parser.lineWords[30], "");
    EXPECT_EQ(parser.commandLine, "w30 w31 w32 w33 w34 w35");

    // Exactly 29 words fit without a rest; the 30th is left over.
    line = line.substr(0, line.find(" w30"));
    parser.commandLine = line;
    parser.splitLine();
    EXPECT_EQ(parser.lastWordIndex, 28);
    EXPECT_EQ(parser.lineWords[28], "w29");
    EXPECT_EQ(parser.commandLine, "");
}

}  // namespace
}  // namespace marrowick::testing
