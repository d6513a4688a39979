/*
 * Tests TableLines, a vector-like holder of text lines that keeps one derived reading for each
 * result type. derived<T> computes the reading with the function it is given and keeps it until
 * the lines change through push_back, insert, assign or assignment. Assigning equal lines keeps
 * the reading, and a copy keeps its own lines and its reading.
 */
#include "world/table.hpp"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

// A reading that counts how often it was made.
struct LineCount {
    std::size_t lines = 0;
};

// This is shared by every test in this file, so each test resets it before counting.
int readings = 0;
LineCount countLines(const std::vector<Text>& lines) {
    ++readings;
    return {lines.size()};
}

TEST(TableLines, AReadingIsKeptUntilTheLinesChange) {
    readings = 0;
    TableLines table(std::vector<Text>{"a", "b"});
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 2u);
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 2u);
    EXPECT_EQ(readings, 1);

    table.push_back("c");
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 3u);
    const std::vector<Text> more = {"d", "e"};
    table.insert(table.end(), more.begin(), more.end());
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 5u);
    table.assign(1, Text());
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 1u);
    table = std::vector<Text>{"x", "y", "z", "w"};
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 4u);
    // There are five readings: one at the start and one after each of the four changes. The
    // repeated call at the start added none.
    EXPECT_EQ(readings, 5);
    EXPECT_EQ(table[3], "w");
    EXPECT_EQ(std::vector<Text>(table.begin() + 1, table.end()),
              (std::vector<Text>{"y", "z", "w"}));
}

TEST(TableLines, TheSameLinesAssignedAgainKeepTheirReading) {
    readings = 0;
    TableLines table(std::vector<Text>{"a", "b"});
    table.derived<LineCount>(countLines);
    // The lines are equal in content, so the kept reading stays; one changed letter in the next
    // assignment forces a new reading.
    table = std::vector<Text>{"a", "b"};
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 2u);
    EXPECT_EQ(readings, 1);
    table = std::vector<Text>{"a", "B"};
    EXPECT_EQ(table.derived<LineCount>(countLines).lines, 2u);
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(table[1], "B");
}

TEST(TableLines, ACopyKeepsItsLinesWhenTheOriginalChanges) {
    readings = 0;
    TableLines original(std::vector<Text>{"a"});
    original.derived<LineCount>(countLines);
    TableLines copy = original;
    original.push_back("b");
    EXPECT_EQ(copy.derived<LineCount>(countLines).lines, 1u);
    EXPECT_EQ(original.derived<LineCount>(countLines).lines, 2u);
    // Only two readings: the copy took over the original's kept reading, and only the changed
    // original computed again.
    EXPECT_EQ(readings, 2);
}

}  // namespace
}  // namespace marrowick
