#include <gtest/gtest.h>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

struct CodeCase {
    std::string typed;
    std::string typedCode;
    // Rule lines and whether each lets the rule fire.
    std::vector<std::pair<std::string, bool>> rules;
};

TEST_F(ParserTest, TypedCodesAndTheirTests) {
    const CodeCase cases[] = {
        {"type 1234",
         "1234",
         {{"cde:1234/", true},
          {"cde:-num=4/", true},
          {"cde:-num=5/", false},
          {"cde:-chr=4/", true},
          {"cde:-num>3/", true},
          {"cde:-num<4/", false},
          {"cde:-chr-/", true},
          {"cde:-num-/", true},
          {"cde:-xyz-/", false},
          {"cde:-num=/", false},
          {"cde:-num=x/", false},
          {"con:1/txt:no code test/", true},
          {"cde:-NUM=4 or so/", true}}},
        {"type ABCD",
         "ABCD",
         {{"cde:abcd/", true},
          {"cde:-num=4/", false},
          {"cde:-num-/", false},
          {"cde:-chr=4/", true},
          {"cde:-chr<5/", true}}},
        // After a particle or an adjective the code is the word after it.
        {"type in 1234", "1234", {{"cde:-num=4/", true}}},
        {"type old 42", "42", {{"cde:42/", true}}},
        {"type 12:30", "12:30", {{"cde:-num=5/", true}, {"cde:-num=4/", false}}},
        {"type 1234567890", "1234567890", {{"cde:-num>9/", true}, {"cde:-chr=0/", false}}},
        {"type code", "code", {}},  // a keyword in the last slot is ignored
        {"open door with key", "key", {{"cde:key/", true}}},
        {"glemp number 7", "7", {{"cde:-num=1/", true}}},
        {"open box with key with lamp", "lamp", {{"cde:lamp/", true}}},  // the later keyword
        // Quoted text wins over everything else and may hold blanks.
        {"say \"hello there\" with code 42",
         "hello there",
         {{"cde:-chr>9/", true}, {"cde:-num-/", false}, {"cde:HELLO THERE/", true}}},
        // No code at all.
        {"look",
         "",
         {{"cde:-chr-/", true},
          {"cde:-num-/", true},
          {"cde:-num<1/", true},
          {"cde:-chr=0/", true},
          {"cde:-num>0/", false},
          {"cde:look/", false}}},
    };
    for (const auto& c : cases) {
        parse(c.typed);
        for (const auto& [rule, fires] : c.rules)
            EXPECT_EQ(codeTestHolds(command, rule), fires) << c.typed << " with " << rule;
        EXPECT_EQ(command.typedCode, c.typedCode) << c.typed;
    }
}

TEST_F(ParserTest, OrdinaryVerbsTakeNoCodeFromTheWordAfterThem) {
    parse("open 1234");
    EXPECT_FALSE(codeTestHolds(command, "cde:1234/"));
    EXPECT_EQ(command.typedCode, "");
}

}  // namespace
}  // namespace marrowick::testing
