/*
 * Tests the loading of table data files. A line scramble keeps each line's length and undoes
 * itself. A header line chooses scrambled or plain reading, and each table format's end line
 * closes its records. Lines starting with "*" are comments only in formats that allow them.
 * Problems go into a FaultList rather than stopping the load. The last test loads whole tables
 * through World and checks that a record lacking a mandatory key still holds its numbered place.
 */
#include "world/datafile.hpp"

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"
#include "world/world.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

// As used below, the fields are the file name that faults report, the end line, whether "*" lines
// are comments, and the most records kept.
const TableFormat kItems{"items.dat", "itm:00", false, 200};
const TableFormat kRules{"commands.dat", "!end", true, 2000};

TEST(Scrambling, KeepsLengthAndUndoesItself) {
    const Text line = utf8ToCp1250("nm1:a žlutý lamp/loc:4/exm:It is old./");
    Text scrambled = scrambleLine(line);
    EXPECT_EQ(scrambled.size(), line.size());
    EXPECT_NE(scrambled, line);
    EXPECT_EQ(descrambleLine(scrambled), line);
    // The offsets start afresh on every line: a line's prefix scrambles the same way.
    EXPECT_EQ(scrambleLine(line.substr(0, 7)), scrambled.substr(0, 7));
    // No scrambled byte may be a carriage return, which splitLines treats as the end of a line and
    // so would cut a record in two.
    for (char c : scrambled) EXPECT_NE(c, '\r');
}

TEST(DataFile, HeadersChooseScrambledOrPlain) {
    TempFolder dir;
    // The scrambled end line "ITM:00" still ends the table, so the end line is matched after
    // descrambling and regardless of letter case; the plain "ignored" after it is never read.
    for (const char* header : {"encrypted", "ENCRYPTED", "Encrypted"}) {
        auto file = dir.writeLines(
            "s.dat", {header, scrambleLine("nm1:a lamp/"), scrambleLine("ITM:00"), "ignored"});
        FaultList faults;
        auto records = loadDataFile(file, kItems, faults);
        EXPECT_EQ(records, std::vector<Text>{"nm1:a lamp/"}) << header;
        EXPECT_TRUE(faults.empty());
    }
    // Any other first line, an empty one included, is skipped and the rest is plain.
    for (const char* header : {"", "plain", "nm1:a first record/"}) {
        auto file = dir.writeLines("p.dat", {header, "nm1:a lamp/", "itm:00"});
        FaultList faults;
        EXPECT_EQ(loadDataFile(file, kItems, faults), std::vector<Text>{"nm1:a lamp/"});
    }
}

TEST(DataFile, EndLinesAndCommentLines) {
    TempFolder dir;
    // Items allow no comments, so "*not a comment here" is a record. "itm:00 and more" is a record
    // too, since only a line equal to the end line ends the table, and "nm1:after/" after it is
    // dropped.
    auto items = dir.writeLines("items.dat", {"plain", "*not a comment here", "nm1:x/",
                                              "itm:00 and more", "itm:00", "nm1:after/"});
    FaultList faults;
    EXPECT_EQ(loadDataFile(items, kItems, faults),
              (std::vector<Text>{"*not a comment here", "nm1:x/", "itm:00 and more"}));

    auto rules = dir.writeLines("commands.dat",
                                {"plain", "101007/txt:a/", "* a comment", "201007/txt:b/", "!END"});
    auto kept = loadDataFile(rules, kRules, faults);
    EXPECT_EQ(kept, (std::vector<Text>{"101007/txt:a/", "201007/txt:b/"}));
    EXPECT_TRUE(faults.empty());
}

TEST(DataFile, FaultsAreReportedAndNeverOverflowTheTable) {
    TempFolder dir;
    FaultList faults;
    // A missing file gives no records and one fault, which names the format's file name, not the
    // path asked for.
    EXPECT_TRUE(loadDataFile(dir.path() / "missing.dat", kItems, faults).empty());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "items.dat");

    faults.clear();
    auto noEnd = dir.writeLines("n.dat", {"plain", "nm1:a/", "nm1:b/"});
    EXPECT_EQ(loadDataFile(noEnd, kItems, faults).size(), 2u);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].message.find("end line"), npos);

    faults.clear();
    auto big = dir.writeLines("b.dat", {"plain", "1/", "2/", "3/", "itm:00"});
    auto records = loadDataFile(big, {"b.dat", "itm:00", false, 2}, faults);
    EXPECT_EQ(records, (std::vector<Text>{"1/", "2/"}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 4);
}

TEST(World, MissingMandatoryKeysKeepTheirPlaceAndAreReported) {
    TempFolder dir;
    dir.writeLines("Quindles/data/items.dat",
                   {"plain", "loc:2/nm1:a lamp/nm3:the../", "nm1:a box/nm3:the../", "itm:00"});
    dir.writeLines("Quindles/data/ROOMS.dat",
                   {"plain", "rm:01/dsc:Hall./nme:Hall/exs:000000000000000000000000/shw:1/",
                    "rm:03/dsc:Yard./nme:Yard/exs:000000000000000000000000/shw:1/", "rm:00"});
    dir.writeLines("Quindles/data/commands.dat", {"plain", "!end"});
    dir.writeLines("Quindles/data/beforecom.dat", {"plain", "!end"});
    World world;
    FaultList faults;
    world.loadTables(GameFolder(dir.path()), faults);
    EXPECT_EQ(world.itemCount, 2);
    EXPECT_EQ(world.roomCount, 2);
    // Item 2 lacks "loc:" yet keeps its slot, and itemRecord counts from 1: 2 gives the second
    // record, while 3, past itemCount, gives an empty text.
    EXPECT_EQ(world.itemRecord(2), "nm1:a box/nm3:the../");
    EXPECT_EQ(world.itemRecord(3), "");
    // roomRecord(2) is the second stored room, the one whose "rm:03" disagrees with its place.
    EXPECT_EQ(world.roomRecord(2), world.roomRecords[1]);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].line, 3);                       // item 2 lacks "loc:"
    EXPECT_NE(faults[1].message.find("rm:02/"), npos);  // room 2 calls itself 3
}

}  // namespace
}  // namespace marrowick
