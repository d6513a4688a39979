/*
 * Exercises TipsOfTheDay, which pairs each English line with the Czech line after it, numbers tips
 * from 1, and moves to the tip after a stored last-shown number, wrapping around at either end.
 */
#include "world/tips.hpp"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

TEST(Tips, PairsOfLinesAndALastLineWithoutItsPair) {
    TipsOfTheDay tips(std::vector<Text>{"One.", "Jedna.", "Two.", "Dv\xEC.", "Three."});
    // Five lines give three tips; the unpaired last line gets an empty Czech text.
    ASSERT_EQ(tips.count(), 3);
    EXPECT_EQ(tips.number(), 1);
    EXPECT_EQ(tips.shown().czech, "Jedna.");
    tips.showAfter("2");
    EXPECT_EQ(tips.shown().english, "Three.");
    EXPECT_EQ(tips.shown().czech, "");
}

TEST(Tips, TheTipAfterTheLastShown) {
    const std::vector<Text> lines = {"1", "", "2", "", "3", ""};
    struct Case {
        const char* lastShown;
        int shown;
    };
    // Surrounding spaces are ignored; the last tip, numbers out of range and unparseable text all
    // lead to tip 1.
    for (const Case& c : {Case{"1", 2}, Case{" 2 ", 3}, Case{"3", 1}, Case{"0", 1}, Case{"17", 1},
                          Case{"-2", 1}, Case{"", 1}, Case{"x", 1}}) {
        TipsOfTheDay tips(lines);
        tips.showAfter(c.lastShown);
        EXPECT_EQ(tips.number(), c.shown) << '"' << c.lastShown << '"';
    }
}

TEST(Tips, NextAndPreviousWrapAndNoTipsStayAtNone) {
    TipsOfTheDay tips(std::vector<Text>{"1", "", "2", ""});
    // Going back from tip 1 wraps to the last tip.
    tips.previous();
    EXPECT_EQ(tips.number(), 2);
    tips.next();
    EXPECT_EQ(tips.number(), 1);

    TipsOfTheDay none(std::vector<Text>{});
    none.showAfter("1");
    none.next();
    none.previous();
    // With no tips, these calls leave the number at 0.
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.number(), 0);
}

}  // namespace
}  // namespace marrowick
