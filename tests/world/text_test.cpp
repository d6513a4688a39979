#include "world/text.hpp"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

TEST(Text, CaseFoldingKnowsTheCzechLettersOfTheCodePage) {
    // "ŠŤŽČŘĚŮÝÁÍÉÓÚĎŇ" and the small letters, as Windows-1250 bytes.
    const Text upper = utf8ToCp1250("ŠŤŽČŘĚŮÝÁÍÉÓÚĎŇ");
    const Text lower = utf8ToCp1250("šťžčřěůýáíéóúďň");
    ASSERT_EQ(upper.size(), 15u);
    EXPECT_EQ(toLower(upper), lower);
    EXPECT_EQ(toUpper(lower), upper);
    EXPECT_TRUE(equalsIgnoreCase(utf8ToCp1250("Žluťoučký KŮŇ"), utf8ToCp1250("žLUŤOUČKÝ kůň")));
    // Signs that merely sit next to letters in the code page are left alone.
    EXPECT_EQ(toLower(utf8ToCp1250("×ß÷")), utf8ToCp1250("×ß÷"));
}

TEST(Text, SearchIgnoresCaseAndReportsPositions) {
    EXPECT_EQ(findIgnoreCase("loc:5/NM1:a lamp/", "nm1:"), 6u);
    EXPECT_EQ(findIgnoreCase("abcabc", "BC", 2), 4u);
    EXPECT_EQ(findIgnoreCase("abc", "abcd"), npos);
    EXPECT_TRUE(startsWithIgnoreCase("Encrypted header", "ENCRYPTED"));
    EXPECT_TRUE(endsWithIgnoreCase("quickly", "LY"));
    Text s = "say -direct- now -direct-";
    EXPECT_TRUE(replaceFirstIgnoreCase(s, "-DIRECT-", "\"hi\""));
    EXPECT_EQ(s, "say \"hi\" now -direct-");
}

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
    EXPECT_EQ(utf8ToCp1250("日x"), "?x");
    EXPECT_EQ(utf8ToCp1250("\xC3"), "?");  // cut-off sequence
    EXPECT_EQ(signedNumber(25), " 25");
    EXPECT_EQ(signedNumber(-3), "-3");
}

}  // namespace
}  // namespace marrowick
