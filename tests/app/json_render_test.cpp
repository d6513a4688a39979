/*
 * Checks the command-line front end's output helpers against fixed inputs and exact results:
 * jsonString's quoting and escaping, JsonWriter's chained building of nested objects and arrays,
 * and renderForTerminal's turning of marked-up game text into wrapped terminal lines. The render
 * tests show the markup the renderer reads. "!p" ends a paragraph, and "!i" and "i!" open and
 * close a highlight. The second argument is the line width in columns, and the last argument
 * chooses whether highlights are drawn with kBoldOn and kBoldOff.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cli/json.hpp"
#include "app/cli/render.hpp"

namespace marrowick::cli {
namespace {

TEST(JsonString, EscapesWhatJsonCannotHoldAsItIs) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"two\nlines\r\t", "\"two\\nlines\\r\\t\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x1f", "\"\\u001f\""},
        {"\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88",
         "\"\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88\""},
        {"\xe2\x82\xac", "\"\xe2\x82\xac\""},
        {"bad \xc5 byte", "\"bad \\ufffd byte\""},      // a lead byte without its follower
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},             // an overlong "/"
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
    };
    // Streaming c.in after the check names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(jsonString(c.in), c.out) << c.in;
}

TEST(JsonWriter, SeparatesMembersAndElements) {
    JsonWriter json;
    // The negative number, the nested object and the empty inner array check that commas go only
    // between siblings, never after an opening bracket or before a closing one.
    json.beginObject()
        .key("input")
        .null()
        .key("list")
        .beginArray()
        .number(-99)
        .beginObject()
        .key("a")
        .string("x")
        .endObject()
        .beginArray()
        .endArray()
        .endArray()
        .key("n")
        .number(0)
        .endObject();
    // The writer adds no spaces, so the expected text is compact; the raw literal keeps its quotes
    // unescaped.
    EXPECT_EQ(json.text(), R"({"input":null,"list":[-99,{"a":"x"},[]],"n":0})");
}

TEST(RenderForTerminal, ParagraphsBecomeLinesAndHighlightsBold) {
    const std::string on(kBoldOn), off(kBoldOff);
    // The space before the first word is dropped, the highlight is wrapped in the bold codes, and
    // the text after "!p" starts a new line.
    EXPECT_THAT(renderForTerminal(" Okay, I take !ithe lampi!.!p My hands are full.", 80, true),
                ::testing::ElementsAre("Okay, I take " + on + "the lamp" + off + ".",
                                       "My hands are full."));
    // With bold off, the markers vanish with nothing in their place, and the space inside "!i 5i!"
    // is kept, leaving one space between "is" and "5".
    EXPECT_THAT(renderForTerminal("Your score is!i 5i! out of 100", 80, false),
                ::testing::ElementsAre("Your score is 5 out of 100"));
    // Two "!p" in a row give an empty line between the two paragraphs.
    EXPECT_THAT(renderForTerminal("one!p!ptwo", 80, false),
                ::testing::ElementsAre("one", "", "two"));
}

TEST(RenderForTerminal, WrapsAtTheWidthAndCutsOnlyWordsWiderThanALine) {
    // "aaa bbb" is exactly 7 columns, so it fills the first line; the double space before "ddd"
    // comes out as one.
    EXPECT_THAT(renderForTerminal("aaa bbb ccc  ddd", 7, false),
                ::testing::ElementsAre("aaa bbb", "ccc ddd"));
    // The 23-letter word is wider than 10 columns, so it is cut into 10, 10 and 3 letters; "uvw y"
    // is 5 columns, so the last piece shares its line with "y".
    EXPECT_THAT(renderForTerminal("x abcdefghijklmnopqrstuvw y", 10, false),
                ::testing::ElementsAre("x", "abcdefghij", "klmnopqrst", "uvw y"));
}

TEST(RenderForTerminal, CountsWindows1250CharactersAsOneColumnAndWritesUtf8) {
    // "žluťoučký kůň" in Windows-1250: 13 characters.
    const std::string horse = "\x9elu\x9dou\xe8k\xfd k\xf9\xf2";
    // Each input character is one Windows-1250 byte, so one copy fills the 13-column line exactly
    // and the space breaks the line there; the output lines are the multi-byte UTF-8 forms.
    EXPECT_THAT(renderForTerminal(horse + " " + horse, 13, false),
                ::testing::ElementsAre("\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88",
                                       "\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88"));
}

TEST(RenderForTerminal, AHighlightCutByWrappingStaysBoldOnBothLines) {
    const std::string on(kBoldOn), off(kBoldOff);
    EXPECT_THAT(
        renderForTerminal("I see !ia very long namei! here", 12, true),
        ::testing::ElementsAre("I see " + on + "a very" + off, on + "long name" + off, "here"));
}

}  // namespace
}  // namespace marrowick::cli
