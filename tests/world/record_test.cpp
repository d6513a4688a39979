/*
 * Tests field lookup in "key:value/" records. A key is matched regardless of letter case at its
 * first occurrence anywhere in the text, and its value runs to the next slash or the end.
 * numberValue rounds halves to even and gives 0 without a number, and hasFlag is a plain substring
 * test.
 */
#include "world/record.hpp"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

TEST(Record, FirstOccurrenceWinsWhereverItStands) {
    const Text rec = "nm1:a lamp/loc:4/nm1:a second name/exm:It shows loc:9 on its side/";
    EXPECT_EQ(fieldValue(rec, "nm1:"), "a lamp");
    EXPECT_EQ(fieldValue(rec, "NM1:"), "a lamp");
    EXPECT_EQ(numberValue(rec, "loc:"), 4);
    // A key standing inside an earlier value is found there.
    const Text inside = "exm:see gtl:7 here/gtl:3/";
    EXPECT_EQ(fieldValue(inside, "gtl:"), "7 here");
    EXPECT_EQ(numberValue(inside, "gtl:"), 7);
}

TEST(Record, AbsentAndEmptyValues) {
    const Text rec = "rm:02/dsc:A hall./rbt:/shw:1/";
    EXPECT_TRUE(hasKey(rec, "rbt:"));
    EXPECT_EQ(fieldValue(rec, "rbt:"), "");
    EXPECT_FALSE(hasKey(rec, "at1:"));
    EXPECT_EQ(fieldValue(rec, "at1:"), "");
    // An absent key reads as 0, so absence and a stored zero look alike; hasKey tells them apart.
    EXPECT_EQ(numberValue(rec, "rgr:"), 0);
    EXPECT_EQ(fieldValue("nme:no closing slash", "nme:"), "no closing slash");
}

TEST(Record, FlagsAreSubstringTests) {
    const Text rec = "nm1:a coin/ifs:12/HID:1/get:10/";
    EXPECT_TRUE(hasFlag(rec, "ifs:1"));  // a longer value still holds the flag's text
    EXPECT_TRUE(hasFlag(rec, "hid:1"));
    EXPECT_TRUE(hasFlag(rec, "get:1"));
    EXPECT_FALSE(hasFlag(rec, "ifs:2"));
    EXPECT_EQ(fieldValue(rec, "get:"), "10");  // but "get:" is not exactly "1"
}

TEST(Record, NumbersRoundHalfToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4: each goes to the even neighbour.
    EXPECT_EQ(numberValue("gtl:2.5/", "gtl:"), 2);
    EXPECT_EQ(numberValue("gtl:3.5/", "gtl:"), 4);
    EXPECT_EQ(numberValue("sco:-5/", "sco:"), -5);
    EXPECT_EQ(numberValue("sco:ten/", "sco:"), 0);
}

}  // namespace
}  // namespace marrowick
