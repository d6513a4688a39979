/*
 * Checks the Windows-1250 text helpers: case folding of the code page's Czech letters,
 * case-insensitive search and replace, the leading-number parser, conversion to and from UTF-8,
 * and cleaning of typed lines. Czech input is written as UTF-8 and passed through utf8ToCp1250, so
 * the tests compare code-page bytes while the source stays readable.
 */
#include "world/text.hpp"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

TEST(Text, CaseFoldingKnowsTheCzechLettersOfTheCodePage) {
    // "ŠŤŽČŘĚŮÝÁÍÉÓÚĎŇ" and the small letters, as Windows-1250 bytes.
    const Text upper = utf8ToCp1250("ŠŤŽČŘĚŮÝÁÍÉÓÚĎŇ");
    const Text lower = utf8ToCp1250("šťžčřěůýáíéóúďň");
    // Fifteen letters give fifteen bytes, so each letter is one code-page byte before folding is
    // compared.
    ASSERT_EQ(upper.size(), 15u);
    EXPECT_EQ(toLower(upper), lower);
    EXPECT_EQ(toUpper(lower), upper);
    EXPECT_TRUE(equalsIgnoreCase(utf8ToCp1250("Žluťoučký KŮŇ"), utf8ToCp1250("žLUŤOUČKÝ kůň")));
    // Signs that merely sit next to letters in the code page are left alone.
    EXPECT_EQ(toLower(utf8ToCp1250("×ß÷")), utf8ToCp1250("×ß÷"));
}

TEST(Text, SearchIgnoresCaseAndReportsPositions) {
    EXPECT_EQ(findIgnoreCase("loc:5/NM1:a lamp/", "nm1:"), 6u);
    // Starting at 2 skips the match at index 1, and the next match is reported as an absolute
    // index, 4.
    EXPECT_EQ(findIgnoreCase("abcabc", "BC", 2), 4u);
    // A needle longer than the haystack fits nowhere and yields npos.
    EXPECT_EQ(findIgnoreCase("abc", "abcd"), npos);
    EXPECT_TRUE(startsWithIgnoreCase("Encrypted header", "ENCRYPTED"));
    EXPECT_TRUE(endsWithIgnoreCase("quickly", "LY"));
    Text s = "say -direct- now -direct-";
    // Only the first match is replaced, found regardless of case, while the replacement keeps its
    // own case.
    EXPECT_TRUE(replaceFirstIgnoreCase(s, "-DIRECT-", "\"hi\""));
    EXPECT_EQ(s, "say \"hi\" now -direct-");
}

TEST(Text, SearchFindsTheFirstMatchWhateverTheNeedleHolds) {
    struct Case {
        Text haystack, needle;
        std::size_t from, at;
    };
    const Text kSh = utf8ToCp1250("Š");
    const Text ksh = utf8ToCp1250("š");
    // An empty needle matches at from while from is within the size, so 2 gives 2 but 4 gives
    // npos; from 3 on "::::" leaves one byte, too short for "::".
    const Case cases[] = {
        // Marks that only match themselves, letters round them in either case.
        {"nou=lamp:NOU=Lamp/", "nou=lamp/", 0, 9},
        {"a:b:c:bc:", "C:", 0, 4},
        {"a:b:c:bc:", "c:", 5, 7},
        {"x:1/x:2/", "X:2", 0, 4},
        {"get:10/get:1/", "get:1/", 0, 7},
        {"ab 12 ab 1", "b 1", 0, 1},
        {"ab 12 ab 1", "b 1", 2, 7},
        {"::::", "::", 1, 1},
        {"::::", "::", 3, npos},
        {"key:", "key:", 0, 0},
        {"ke:y", "key:", 0, npos},
        // Letters only, the Czech ones included.
        {"AbAbAB", "ab", 1, 2},
        {"xx" + kSh + "ipka", ksh + "IPKA", 0, 2},
        {"xx" + ksh + "ipka", kSh + "ipka", 0, 2},
        {"abc", "", 2, 2},
        {"abc", "", 4, npos},
        {"abc", "c", 3, npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findIgnoreCase(c.haystack, c.needle, c.from), c.at)
            << c.haystack << " / " << c.needle << " from " << c.from;
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), leading spaces and a plus sign
// are accepted, text without a number gives 0, and results clamp to the 16-bit range, so 99999
// becomes 32767.
TEST(Text, LeadingNumberRoundsHalfToEvenWithinSixteenBits) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {" -7abc", -7},   {"abc", 0},         {"", 0},     {"2.5", 2},
        {"3.5", 4}, {"-2.5", -2},     {"0.5", 0},         {"1.49", 1}, {"+4", 4},
        {"5/x", 5}, {"99999", 32767}, {"-99999", -32768}, {"07", 7},   {"-", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(Text, UnicodeConversionRoundTripsAndMarksWhatTheCodePageLacks) {
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy – „ahoj“ §";
    Text bytes = utf8ToCp1250(czech);
    EXPECT_EQ(bytes.size(), 49u);  // one byte a character
    EXPECT_EQ(cp1250ToUtf8(bytes), czech);
    // A character missing from the code page, or a truncated UTF-8 sequence, becomes a single
    // question mark.
    EXPECT_EQ(utf8ToCp1250("日x"), "?x");
    EXPECT_EQ(utf8ToCp1250("\xC3"), "?");  // cut-off sequence
    // A non-negative number gets a leading space where a minus sign would stand.
    EXPECT_EQ(signedNumber(25), " 25");
    EXPECT_EQ(signedNumber(-3), "-3");
}

// Each control byte, including CR, LF, tab, escape, bell, DEL and NUL, becomes one space, so the
// length stays the same.
TEST(Text, TypedLinesLoseTheirControlCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"look\rxyz", "look xyz"},
        {"take\r\nlamp\n", "take  lamp "},
        {"say\thi\x1b[2J\x07\x7f", "say hi [2J  "},
        {std::string("a\0b", 3), "a b"},
        {"p\xF8\xEDli\x9A \x8A", "p\xF8\xEDli\x9A \x8A"},  // the code page's letters stay
        {"!end", "!end"},
    };
    for (const auto& [typed, taken] : cases) EXPECT_EQ(typedLine(typed), taken);
    // Overlong input is cut to kMaxTypedLine bytes.
    EXPECT_EQ(typedLine(std::string(100000, 'a')).size(), kMaxTypedLine);
}

}  // namespace
}  // namespace marrowick
