#include "world/directions.hpp"

#include <gtest/gtest.h>

namespace marrowick::exits {
namespace {

TEST(Directions, ExitsValueIsReadTwoDigitsASlotInTheSlotsOrder) {
    //                                N S E W U D NENWSESWINOUT
    const auto targets = exitTargets("03001200000000000000000007");
    EXPECT_EQ(targets[slot(Direction::north)], 3);
    EXPECT_EQ(targets[slot(Direction::east)], 12);
    EXPECT_EQ(targets[slot(Direction::in)], 0);
    EXPECT_EQ(targets[slot(Direction::out)], 0);
    // Nothing past the twelve slots: back is worked out by the game, not read.
    EXPECT_EQ(targets[slot(Direction::back)], 0);
}

TEST(Directions, ShortOrOddValuesReadAsTheRecordsDo) {
    struct Case {
        const char* value;
        Direction direction;
        int target;
    };
    const Case cases[] = {
        {"", Direction::north, 0},
        {"05", Direction::south, 0},    // the value ends before the slot
        {"0507", Direction::south, 7},  //
        {"057", Direction::south, 7},   // half a slot is read as what it holds
        {"-1", Direction::north, -1},   // a leading number, sign and all
        {"x4", Direction::north, 0},    // no number at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(exitTargets(c.value)[slot(c.direction)], c.target) << c.value;
}

TEST(Directions, NamedInSentencesAndTypedAsCommands) {
    EXPECT_EQ(word(Direction::northEast), "north-east");
    EXPECT_EQ(command(Direction::northEast), "northeast");
    EXPECT_EQ(word(Direction::out), "out");
    EXPECT_EQ(word(Direction::back), "back");
}

}  // namespace
}  // namespace marrowick::exits
