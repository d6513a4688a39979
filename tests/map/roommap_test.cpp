/*
 * Tests for the room map: reading the room file, drawing rooms and exits as a list of shapes,
 * finding the room under a point, and saving notes. MapFolder writes a temporary game folder from
 * a World and a list of room records, then draws a RoomMap from it. The helpers build the expected
 * shapes, using squareBlock for each square and kSlotRows stubs shifted by moved. Every visited
 * room is expected twice in map.shapes(), once per drawing pass, and connecting lines and second
 * markers appear only in the first pass.
 */
#include "map/roommap.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "saves/savedgame.hpp"
#include "support/temp_folder.hpp"
#include "world/datafile.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

// Colours of the expected shapes: an orange shadow, a white face, black and grey outlines, and
// green for the current room.
const Colour kOrange = mapcolour::lightOrange;
const Colour kWhite = mapcolour::white;
const Colour kBlack = mapcolour::black;
const Colour kGrey = mapcolour::grey;
const Colour kGreen = mapcolour::lightGreen;

// A room record the map can read: fixed start, name, position and exits.
Text room(int n, std::string_view name, std::string_view coo, std::string_view map,
          std::string_view extra = "") {
    // Numbers below ten get a leading zero, so room 5 starts "rm:05/". An empty coo or map leaves
    // that field out, which the tests with broken input rely on.
    Text r = "rm:" + Text(n < 10 ? "0" : "") + std::to_string(n) +
             "/dsc:A room./nme:" + Text(name) + "/";
    if (!coo.empty()) r += "coo:" + Text(coo) + "/";
    if (!map.empty()) r += "map:" + Text(map) + "/";
    return r + Text(extra);
}

// Twenty characters of "map:" with one code in one slot and no exit elsewhere.
Text oneExit(int slot, std::string_view code) {
    // Ten two-character slots, with slot n starting at 2*(n-1). For example, slot 3 with "Q1"
    // gives "----Q1" followed by fourteen dashes.
    Text v(20, '-');
    v.replace(2 * (slot - 1), 2, code);
    return v;
}

// The game folder with a room file and the quick save the map reads.
class MapFolder {
  public:
    MapFolder() {
        game.currentRoom = 9;  // no ring unless a test asks for one
        game.saveName = "Hall";
        // Item 1 lies in room 2, so the quick save always carries an item list.
        game.itemCount = 1;
        game.itemLocation[1] = 2;
    }

    void write(const std::vector<Text>& rooms, std::string_view header = "plain") {
        // The saved room count follows the records given. The save and the room file therefore
        // agree, unless a test rewrites the save afterwards.
        game.roomCount = static_cast<std::int16_t>(rooms.size());
        // The header comes first, then the records, then the exact "rm:00" end line. Any header
        // other than "encrypted" keeps the records unscrambled.
        std::vector<std::string> lines{Text(header)};
        lines.insert(lines.end(), rooms.begin(), rooms.end());
        lines.push_back("rm:00");
        dir.writeLines("Quindles/data/rooms.dat", lines);
        // The quick save is rebuilt from game on each write, so visits, notes and the current room
        // must be set before calling write.
        dir.write("Quindles/data/quicksave.dat", joinLines(savedGameLines(game)));
    }

    RoomMap draw() {
        // Faults are cleared so that each drawing's faults are counted on their own. Cases where
        // drawing fails call drawMap directly rather than through this method.
        RoomMap map{GameFolder(dir.path())};
        faults.clear();
        EXPECT_TRUE(map.drawMap(faults));
        return map;
    }

    TempFolder dir;
    World game;
    FaultList faults;
};

// Four shapes centred on c: a 400-twip orange shadow shifted 30 up and left, the white face, a
// black outline and a grey outline 15 inside it. For example, c = (1000, 1000) gives a shadow from
// (770, 770) to (1170, 1170). The current room adds a green ring of radius 370 and a green face.
std::vector<MapShape> squareBlock(Twips c, bool current = false) {
    std::vector<MapShape> s = {
        MapShape::filledSquare({c.x - 230, c.y - 230}, {c.x + 170, c.y + 170}, kOrange),
        MapShape::filledSquare({c.x - 200, c.y - 200}, {c.x + 200, c.y + 200}, kWhite),
        MapShape::squareOutline({c.x - 200, c.y - 200}, {c.x + 200, c.y + 200}, kBlack),
        MapShape::squareOutline({c.x - 185, c.y - 185}, {c.x + 185, c.y + 185}, kGrey),
    };
    if (current) {
        s.push_back(MapShape::circle(c, 370, kGreen));
        s.push_back(MapShape::filledSquare({c.x - 170, c.y - 170}, {c.x + 170, c.y + 170}, kGreen));
    }
    return s;
}

void append(std::vector<MapShape>& to, const std::vector<MapShape>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

MapShape blackLine(int x1, int y1, int x2, int y2) {
    return MapShape::line({x1, y1}, {x2, y2}, kBlack);
}

// Keeps only the line shapes, so connection cases compare lines exactly and count the squares by
// size alone.
std::vector<MapShape> linesOnly(const std::vector<MapShape>& shapes) {
    std::vector<MapShape> out;
    for (const auto& s : shapes)
        if (s.kind == ShapeKind::line) out.push_back(s);
    return out;
}

// ---- The room file, read the map's way

TEST(MapRoomFile, HeaderAndEndLineAreComparedWithCase) {
    TempFolder dir;
    // Lines after the exact "rm:00" are never read, so the trailing "x" does not appear.
    auto file = dir.writeLines("rooms.dat", {"encrypted", scrambleLine("rm:01/dsc:A./nme:Hall/"),
                                             scrambleLine("RM:00"), scrambleLine("rm:00"), "x"});
    FaultList faults;
    // The result holds the unscrambled records, without the header or the end line.
    auto rooms = readMapRooms(file, faults);
    ASSERT_TRUE(rooms);
    // "RM:00" is a record to the map; only the exact line ends the rooms.
    EXPECT_EQ(*rooms, (std::vector<Text>{"rm:01/dsc:A./nme:Hall/", "RM:00"}));
    EXPECT_TRUE(faults.empty());

    // Any other header, "Encrypted" included, leaves the lines as they are.
    const Text scrambled = scrambleLine("rm:01/nme:Hall/");
    file = dir.writeLines("rooms.dat", {"Encrypted", scrambled, "rm:00"});
    rooms = readMapRooms(file, faults);
    ASSERT_TRUE(rooms);
    EXPECT_EQ(*rooms, std::vector<Text>{scrambled});

    // A missing file gives an empty result.
    EXPECT_FALSE(readMapRooms(dir.path() / "none.dat", faults));
}

TEST(MapRoomFile, KeysAreFoundWithTheirCase) {
    // "COO:" inside the description is upper case, so it never matches the lower-case key.
    const Text record = "rm:05/dsc:COO:9x9 here./nme:Yard/coo:1500x-300/sh1:40/mtc:7x8";
    EXPECT_EQ(exactFieldValue(record, "nme:"), "Yard");
    EXPECT_EQ(exactFieldValue(record, "NME:"), std::nullopt);
    EXPECT_EQ(mapPoint(record, "coo:"), (Twips{1500, -300}));
    EXPECT_EQ(mapPoint(record, "sh1:"), std::nullopt);   // no "x" in the value
    EXPECT_EQ(mapPoint(record, "mtc:"), (Twips{7, 8}));  // the value runs to the end
    // The whole key must be found with its case, and the record holds "1500x", not "1500X".
    EXPECT_EQ(mapPoint(record, "coo:1500X"), std::nullopt);
}

// ---- Drawing

struct SlotRow {
    int slot;
    std::vector<MapShape> stub;  // offsets from the centre (0, 0)
    // Relative to the centre: longEnd lies 20 twips short of the stub tip and is where a
    // connection starts when the stub is drawn; shortEnd is the square's edge.
    Twips longEnd, shortEnd;
    // 1 for the north, south and diagonal slots, 2 for east and west, and 0 for up and down, which
    // draw nothing.
    int orientation;
};

// The slots are, in order: north (y falls), south, east (x grows), west, up, down, north-east,
// north-west, south-east and south-west. Each stub is two parallel 95-twip strokes starting 5
// twips outside the square: 10 apart for straight slots, and 15 apart in x for diagonals.
const std::vector<SlotRow> kSlotRows = {
    {1, {blackLine(-5, -205, -5, -300), blackLine(5, -205, 5, -300)}, {0, -280}, {0, -200}, 1},
    {2, {blackLine(-5, 205, -5, 300), blackLine(5, 205, 5, 300)}, {0, 280}, {0, 200}, 1},
    {3, {blackLine(205, -5, 300, -5), blackLine(205, 5, 300, 5)}, {280, 0}, {200, 0}, 2},
    {4, {blackLine(-205, -5, -300, -5), blackLine(-205, 5, -300, 5)}, {-280, 0}, {-200, 0}, 2},
    {5, {}, {0, 0}, {0, 0}, 0},
    {6, {}, {0, 0}, {0, 0}, 0},
    {7,
     {blackLine(200, -205, 295, -300), blackLine(215, -205, 310, -300)},
     {280, -280},
     {200, -200},
     1},
    {8,
     {blackLine(-200, -205, -295, -300), blackLine(-215, -205, -310, -300)},
     {-280, -280},
     {-200, -200},
     1},
    {9, {blackLine(200, 205, 295, 300), blackLine(215, 205, 310, 300)}, {280, 280}, {200, 200}, 1},
    {10,
     {blackLine(-200, 205, -295, 300), blackLine(-215, 205, -310, 300)},
     {-280, 280},
     {-200, 200},
     1},
};

// Shifts both ends of every shape, placing the centre-relative stubs at a room's centre.
std::vector<MapShape> moved(const std::vector<MapShape>& shapes, Twips by) {
    auto out = shapes;
    for (auto& s : out) {
        s.from = {s.from.x + by.x, s.from.y + by.y};
        s.to = {s.to.x + by.x, s.to.y + by.y};
    }
    return out;
}

Twips plus(Twips a, Twips b) {
    return {a.x + b.x, a.y + b.y};
}

// Each slot is tried with a code that draws a stub and with one starting with 'h', which does not.
// Every expected shape appears twice because each visited room is drawn in both passes.
TEST(MapDrawing, EachDirectionWithAndWithoutItsStub) {
    const Twips c{3000, 2000};
    for (const auto& row : kSlotRows) {
        for (const char* code : {"x7", "h7"}) {
            MapFolder f;
            f.game.roomVisit[1] = 1;
            f.write({room(1, "Hall", "3000x2000", oneExit(row.slot, code))});
            RoomMap map = f.draw();
            // Only a leading 'h' suppresses the stub.
            const bool stub = code[0] != 'h';
            std::vector<MapShape> pass = squareBlock(c);
            if (stub) append(pass, moved(row.stub, c));
            std::vector<MapShape> expected = pass;
            append(expected, pass);
            SCOPED_TRACE("slot " + std::to_string(row.slot) + " code " + code);
            EXPECT_EQ(map.shapes(), expected);
            EXPECT_EQ(map.passageCode[1][row.slot], code);
            if (row.orientation == 0) {
                // Up and down have no end point and keep (0, 0).
                EXPECT_EQ(map.exitEnd[1][row.slot], (Twips{0, 0}));
            } else {
                // For example, slot 3 with "x7" ends at (3280, 2000), and with "h7" at (3200,
                // 2000).
                EXPECT_EQ(map.exitEnd[1][row.slot], plus(c, stub ? row.longEnd : row.shortEnd));
            }
            EXPECT_EQ(map.exitOrientation[1][row.slot], row.orientation);
            EXPECT_TRUE(f.faults.empty());
        }
    }
}

TEST(MapDrawing, AllExitsOfARoomInSlotOrder) {
    MapFolder f;
    f.game.roomVisit[2] = 2;
    // Room 1 has no position and is not visited. Room 2 uses all ten slots with distinct codes, so
    // nothing connects and only its stubs follow, in slot order. A visit value of 2 counts as
    // visited.
    f.write({room(1, "Start", "", ""), room(2, "Hall", "1000x1500", "a1b1c1d1e1f1g1i1j1k1")});
    RoomMap map = f.draw();
    std::vector<MapShape> pass = squareBlock({1000, 1500});
    for (const auto& row : kSlotRows) append(pass, moved(row.stub, {1000, 1500}));
    std::vector<MapShape> expected = pass;
    append(expected, pass);
    EXPECT_EQ(map.shapes(), expected);
}

TEST(MapDrawing, RoomsSharingACodeAreJoinedOnceWhenBothAreVisited) {
    // Room 3 stands at (2000, 3000); room 1 has the same code but was never visited.
    const std::vector<MapShape> east3 = {blackLine(2205, 2995, 2300, 2995),
                                         blackLine(2205, 3005, 2300, 3005)};
    // Room 4's west stub when room 4 stands at (3000, 3000).
    const std::vector<MapShape> west4 = {blackLine(2795, 2995, 2700, 2995),
                                         blackLine(2795, 3005, 2700, 3005)};
    const std::vector<MapShape> south3 = {blackLine(1995, 3205, 1995, 3300),
                                          blackLine(2005, 3205, 2005, 3300)};
    const std::vector<MapShape> north4 = {blackLine(1995, 3795, 1995, 3700),
                                          blackLine(2005, 3795, 2005, 3700)};
    // Room 4's north-west stub when room 4 stands at (2800, 3500): the strokes start 200 and 215
    // twips left of the centre and 205 twips up.
    const std::vector<MapShape> northWest4 = {blackLine(2600, 3295, 2505, 3200),
                                              blackLine(2585, 3295, 2490, 3200)};
    // Builds the first pass, then the connection, then the second pass. The connection belongs
    // only to the first pass.
    auto twice = [](std::vector<MapShape> pass1, const std::vector<MapShape>& joined,
                    const std::vector<MapShape>& pass2) {
        append(pass1, joined);
        append(pass1, pass2);
        return pass1;
    };
    auto plusAll = [](std::vector<MapShape> a, const std::vector<MapShape>& b) {
        append(a, b);
        return a;
    };
    // For example, in the "east to north-west" case, room 3's long end is (2000+280, 3000) and
    // room 4's is (2800-280, 3500-280) = (2520, 3220). The stroke pair is offset ±5 in x because
    // slot 8 has orientation 1.
    struct Case {
        const char* name;
        Text map3, coo4, map4;
        bool visit4;
        std::vector<MapShape> lines;  // every line drawn, in order
        Text coo3 = "2000x3000";
    } cases[] = {
        // From the east stub's tip to the west stub's tip, strokes one above the other.
        {"stubs", oneExit(3, "Q1"), "3000x3000", oneExit(4, "Q1"), true,
         twice(plusAll(east3, west4),
               {blackLine(2280, 2995, 2720, 2995), blackLine(2280, 3005, 2720, 3005)},
               plusAll(east3, west4))},
        // Without stubs the line runs between the square edges.
        {"h codes",
         oneExit(3, "hQ"),
         "3000x3000",
         oneExit(4, "hQ"),
         true,
         {blackLine(2200, 2995, 2800, 2995), blackLine(2200, 3005, 2800, 3005)}},
        // Orientation 1: strokes side by side.
        {"south to north", oneExit(2, "Q2"), "2000x4000", oneExit(1, "Q2"), true,
         twice(plusAll(south3, north4),
               {blackLine(1995, 3280, 1995, 3720), blackLine(2005, 3280, 2005, 3720)},
               plusAll(south3, north4))},
        {"room 4 not visited", oneExit(3, "Q1"), "3000x3000", oneExit(4, "Q1"), false,
         plusAll(east3, east3)},
        // Up and down are never drawn, so they join nothing.
        {"up and down", oneExit(5, "Q3"), "3000x3000", oneExit(6, "Q3"), true, {}},
        // The strokes are doubled the way the higher-numbered room's slot says.
        {"east to north-west", oneExit(3, "Q4"), "2800x3500", oneExit(8, "Q4"), true,
         twice(plusAll(east3, northWest4),
               {blackLine(2275, 3000, 2515, 3220), blackLine(2285, 3000, 2525, 3220)},
               plusAll(east3, northWest4))},
        // An end on the line x = 0 counts as not drawn.
        {"end at x 0", oneExit(1, "hR"), "0x1000", oneExit(2, "hR"), true, {}, "0x3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapFolder f;
        // Room 3 is always visited. Room 1 shares "Q1" but is never visited, so it is never
        // joined. Room 2 has no position.
        f.game.roomVisit[3] = 1;
        f.game.roomVisit[4] = c.visit4 ? 2 : 0;
        f.write({room(1, "A", "500x500", oneExit(3, "Q1")), room(2, "B", "", ""),
                 room(3, "C", c.coo3, c.map3), room(4, "D", c.coo4, c.map4)});
        RoomMap map = f.draw();
        EXPECT_EQ(linesOnly(map.shapes()), c.lines);
        // Each visited room adds four square shapes per pass: 8 for room 3 alone and 16 with room
        // 4.
        EXPECT_EQ(map.shapes().size(), c.lines.size() + (c.visit4 ? 16 : 8));
    }
}

TEST(MapDrawing, ConnectionsFollowEachRoomInTheFirstPassOnly) {
    MapFolder f;
    for (int r : {1, 2, 3}) f.game.roomVisit[r] = 1;
    // Room 1's south slot and room 2's north slot share "AB", and room 2's east slot and room 3's
    // west slot share "BC".
    f.write({room(1, "A", "1000x1000", "--AB------BC--------"),    // south; down shares "BC"
             room(2, "B", "1000x2000", "AB--BC--------------"),    // north, east
             room(3, "C", "2000x2000", "------BC------------")});  // west
    RoomMap map = f.draw();
    const std::vector<MapShape> stubs1 = {blackLine(995, 1205, 995, 1300),
                                          blackLine(1005, 1205, 1005, 1300)};
    const std::vector<MapShape> stubs2 = {
        blackLine(995, 1795, 995, 1700), blackLine(1005, 1795, 1005, 1700),
        blackLine(1205, 1995, 1300, 1995), blackLine(1205, 2005, 1300, 2005)};
    const std::vector<MapShape> stubs3 = {blackLine(1795, 1995, 1700, 1995),
                                          blackLine(1795, 2005, 1700, 2005)};
    std::vector<MapShape> expected;
    for (int pass = 1; pass <= 2; ++pass) {
        append(expected, squareBlock({1000, 1000}));
        append(expected, stubs1);
        append(expected, squareBlock({1000, 2000}));
        append(expected, stubs2);
        // A connection follows the stubs of the second room of the pair, during the first pass
        // only.
        if (pass == 1)
            append(expected, {blackLine(995, 1280, 995, 1720), blackLine(1005, 1280, 1005, 1720)});
        append(expected, squareBlock({2000, 2000}));
        append(expected, stubs3);
        if (pass == 1)
            append(expected,
                   {blackLine(1280, 1995, 1720, 1995), blackLine(1280, 2005, 1720, 2005)});
    }
    EXPECT_EQ(map.shapes(), expected);
}

// Room 1 carries a second marker and an empty label. Room 2 is the current room and has a labelled
// corner. Room 3 has label text but no corner, so it gets no label.
TEST(MapDrawing, SecondMarkerRingAndLabel) {
    MapFolder f;
    f.game.roomVisit[1] = 1;
    f.game.roomVisit[2] = 1;
    f.game.roomVisit[3] = 1;
    f.game.currentRoom = 2;
    f.write({room(1, "Well", "1000x1000", oneExit(5, "U1"), "sh1:1600x1200/mtc:700x400/"),
             room(2, "Yard", "3000x1000", "--------------------", "mtx:The Yard/mtc:2600x500/"),
             room(3, "Shed", "5000x1000", "--------------------", "mtx:no corner/")});
    RoomMap map = f.draw();
    const MapShape label1 = MapShape::label({700, 400}, "");
    const MapShape label2 = MapShape::label({2600, 500}, "The Yard");
    // A label is drawn before its room's square, and the marker follows its room's square in the
    // first pass only.
    std::vector<MapShape> pass1 = {label1};
    append(pass1, squareBlock({1000, 1000}));
    // The marker at (1600, 1200) uses the same offsets as a room square: a shadow from 230 up-left
    // to 170 down-right, a 400-twip face and an inner outline 15 inside. A grey line then runs
    // from the marker to the room centre.
    append(pass1, {
                      MapShape::filledSquare({1370, 970}, {1770, 1370}, kGrey),
                      MapShape::filledSquare({1400, 1000}, {1800, 1400}, kGrey),
                      MapShape::squareOutline({1400, 1000}, {1800, 1400}, kBlack),
                      MapShape::squareOutline({1415, 1015}, {1785, 1385}, kGrey),
                      MapShape::line({1600, 1200}, {1000, 1000}, kGrey),
                  });
    pass1.push_back(label2);
    append(pass1, squareBlock({3000, 1000}, true));
    append(pass1, squareBlock({5000, 1000}));
    std::vector<MapShape> pass2 = {label1};
    append(pass2, squareBlock({1000, 1000}));
    pass2.push_back(label2);
    append(pass2, squareBlock({3000, 1000}, true));
    append(pass2, squareBlock({5000, 1000}));
    append(pass1, pass2);
    EXPECT_EQ(map.shapes(), pass1);
    // Labels are expected at 13 points in black.
    EXPECT_EQ(map.shapes()[0].fontPoints, 13);
    EXPECT_EQ(map.shapes()[0].colour, kBlack);
}

TEST(MapDrawing, BrokenPositionsAndExitsDrawWhatTheyCan) {
    MapFolder f;
    for (int r : {1, 2, 3}) f.game.roomVisit[r] = 1;
    // Room 1 has no position and is not drawn. Room 2 gives only slots 1 and 2, so just its south
    // stub appears. Room 3 has no exits, and its centre comes from the first "coo:".
    f.write({room(1, "No place", "", oneExit(3, "Z1")),
             room(2, "Short", "1000x1000", "--Z1"),             // only north and south given
             room(3, "No map", "2000x1000", "", "coo:9x9/")});  // first "coo:" wins
    RoomMap map = f.draw();
    std::vector<MapShape> pass = squareBlock({1000, 1000});
    append(pass, moved(kSlotRows[1].stub, {1000, 1000}));
    append(pass, squareBlock({2000, 1000}));
    std::vector<MapShape> expected = pass;
    append(expected, pass);
    EXPECT_EQ(map.shapes(), expected);
    // A slot beyond the given text reads as "--".
    EXPECT_EQ(map.passageCode[2][3], "--");
    EXPECT_EQ(map.roomAt({0, 0}), 0);  // the room without a position cannot be pointed at
    // Three faults are expected from these three broken rooms.
    EXPECT_EQ(f.faults.size(), 3u);
}

TEST(MapDrawing, MissingFilesDrawNothing) {
    MapFolder f;
    f.write({room(1, "A", "1000x1000", "")});
    // Without the quick save, drawing fails, draws no shapes and reports a fault. Saving notes
    // then reports that nothing is loaded and creates no notes file.
    std::filesystem::remove(f.dir.path() / "Quindles/data/quicksave.dat");
    RoomMap map{GameFolder(f.dir.path())};
    FaultList faults;
    EXPECT_FALSE(map.drawMap(faults));
    EXPECT_TRUE(map.shapes().empty());
    EXPECT_FALSE(faults.empty());
    EXPECT_EQ(map.saveNotes("typed"), NotesSaveResult::nothingLoaded);
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Quindles/data/quicksavenotes.dat"));
}

TEST(MapDrawing, TheShippedRoomsAllHaveTheirPlace) {
    const std::filesystem::path game = MARROWICK_GAME_DIR;
    MapFolder f;
    std::filesystem::create_directories(f.dir.path() / "Quindles/data");
    ASSERT_TRUE(std::filesystem::copy_file(game / "Quindles/data/rooms.dat",
                                           f.dir.path() / "Quindles/data/rooms.dat"));
    // The starting game state comes from initial.dat, and every room is then marked visited so
    // that all of them are drawn.
    auto initial = readLines(game / "Quindles/data/initial.dat");
    ASSERT_TRUE(initial);
    readSavedGame(*initial, f.game, "initial.dat", f.faults);
    f.game.roomVisit.fill(1);
    f.dir.write("Quindles/data/quicksave.dat", joinLines(savedGameLines(f.game)));
    RoomMap map = f.draw();
    EXPECT_TRUE(f.faults.empty()) << f.faults.front().message;
    EXPECT_EQ(map.roomCount, f.game.roomCount);
    // Room 1 shares room 2's square, and the higher number wins.
    for (int r = 1; r <= map.roomCount; ++r) {
        auto centre = mapPoint(map.roomRecord(r), "coo:");
        ASSERT_TRUE(centre) << r;
        EXPECT_EQ(map.roomAt(*centre), r == 1 ? 2 : r);
    }
}

// ---- Pointing and selecting

TEST(MapPointing, WithinTwoHundredAndFiveTwipsHighestRoomFirst) {
    // Room 3 is left unvisited to show that it cannot be found.
    MapFolder f;
    f.game.roomVisit[1] = 1;
    f.game.roomVisit[2] = 1;
    f.game.roomVisit[4] = 1;
    f.write({room(1, "A", "1000x1000", ""), room(2, "B", "1300x1000", ""),
             room(3, "C", "5000x5000", ""), room(4, "D", "3000x3000", "")});
    RoomMap map = f.draw();
    struct Case {
        Twips at;
        int room;
    } cases[] = {
        {{3204, 3000}, 4}, {{3205, 3000}, 0}, {{2796, 3000}, 4},
        {{2795, 3000}, 0}, {{3000, 3204}, 4}, {{3000, 3205}, 0},
        {{3000, 2796}, 4}, {{3204, 3204}, 4}, {{5000, 5000}, 0},  // room 3 has not been visited
        {{1150, 1000}, 2},  // both squares: the higher number wins
        {{900, 1000}, 1},
    };
    // A point hits a room when it lies within 204 twips of the centre on each axis, so (3204,
    // 3204) hits and (3205, 3000) misses. Rooms 1 and 2 overlap between x 1096 and 1204, and there
    // the higher number wins.
    for (const auto& c : cases) EXPECT_EQ(map.roomAt(c.at), c.room) << c.at.x << "," << c.at.y;
}

// ---- Notes

TEST(MapNotes, LineBreaksAreKeptAsSectionSigns) {
    struct Case {
        Text box, note;
    } cases[] = {
        {"first\r\nsecond", "first\xA7\nsecond"},
        {"a, b \"c\"", "a, b \"c\""},
        {"\r\n\r\n", "\xA7\n\xA7\n"},
        {"lone\nfeed", "lone\nfeed"},
    };
    // Each conversion must reverse the other. A CR LF pair becomes a section sign and a line feed,
    // and a lone line feed stays as it is.
    for (const auto& c : cases) {
        EXPECT_EQ(boxTextToNote(c.box), c.note);
        EXPECT_EQ(noteToBoxText(c.note), c.box);
    }
}

TEST(MapNotes, PanelShowsNameAndDecodedNote) {
    MapFolder f;
    f.game.roomVisit[1] = 1;
    // Room 2 is not visited, but its note and name are still shown.
    f.game.roomNotes[2] = "key\xA7\nunder the mat";
    f.write({room(1, "Start", "1000x1000", ""), room(2, "Old Mill", "2000x1000", "", "NME:x/")});
    RoomMap map = f.draw();
    // The name comes from the lower-case "nme:", so the trailing "NME:x" is not used, and the
    // picture is the room number.
    auto info = map.showRoomInfo(2);
    EXPECT_EQ(info.name, "Old Mill");
    EXPECT_EQ(info.picture, 2);
    EXPECT_EQ(info.notes, "key\r\nunder the mat");
    // A room beyond the file's count gives an empty name.
    EXPECT_EQ(map.showRoomInfo(7).name, "");
}

TEST(MapNotes, SavingWritesBothFilesWithTheCountedRooms) {
    MapFolder f;
    // Room 1 has visit value 2 and room 2 has visit value 1, before the save is cut down to one
    // room.
    f.game.roomVisit = {0, 2, 1};
    f.game.roomNotes[1] = "old";
    f.game.historyCommands[0] = "go north, then \"wait\"";
    f.write({room(1, "Hall", "1000x1000", ""), room(2, "Yard", "2000x1000", "")});
    // The quick save was written for one room fewer than the room file holds.
    World expected = f.game;
    // The quick save then holds only room 1, so room 2's visit is lost when the map reads it back.
    f.game.roomCount = 1;
    f.dir.write("Quindles/data/quicksave.dat", joinLines(savedGameLines(f.game)));

    RoomMap map = f.draw();
    map.selectedRoom = 2;
    map.notesChanged = 1;
    // Saving rewrites the quick save for both rooms in the room file. It also writes the notes
    // file as one CR LF line for each index from 0 to the room count, so the file starts with an
    // empty line.
    ASSERT_EQ(map.saveNotes("two\r\nlines"), NotesSaveResult::saved);
    // A successful save clears the changed flag.
    EXPECT_EQ(map.notesChanged, 0);
    expected.roomVisit[2] = 0;  // the visit the short quick save did not hold
    expected.roomNotes[2] = "two\xA7\nlines";
    EXPECT_EQ(f.dir.read("Quindles/data/quicksave.dat"), joinLines(savedGameLines(expected)));
    EXPECT_EQ(f.dir.read("Quindles/data/quicksavenotes.dat"), "\r\nold\r\ntwo\xA7\nlines\r\n");

    // The next drawing reads the saved note back.
    map.drawMap(f.faults);
    EXPECT_EQ(map.showRoomInfo(2).notes, "two\r\nlines");
}

TEST(MapNotes, AFailedWriteKeepsTheNotesChanged) {
    struct Case {
        const char* blocked;
        NotesSaveResult result;
    } cases[] = {
        {"Quindles/data/quicksave.dat", NotesSaveResult::quickSaveFailed},
        {"Quindles/data/quicksavenotes.dat", NotesSaveResult::notesFileFailed},
    };
    for (const auto& c : cases) {
        MapFolder f;
        f.write({room(1, "Hall", "1000x1000", "")});
        RoomMap map = f.draw();
        // A folder where the file belongs cannot be replaced by a file.
        std::filesystem::remove(f.dir.path() / c.blocked);
        // A directory in a file's place makes only that write fail, and the result names which
        // file failed.
        std::filesystem::create_directories(f.dir.path() / c.blocked / "x");
        map.selectedRoom = 1;
        map.notesChanged = 1;
        EXPECT_EQ(map.saveNotes("note"), c.result) << c.blocked;
        // A failed save leaves the flag set, so the notes still count as unsaved.
        EXPECT_EQ(map.notesChanged, 1);
    }
}

}  // namespace
}  // namespace marrowick
