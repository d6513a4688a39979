/*
 * Builds the map screen's drawing as a list of shapes from the quick save and the room file, and
 * reads and writes the per-room notes. drawMap reloads both files, then takes every visited room
 * with a "coo:" centre. For each it draws its square, its exit stubs and the lines joining it to
 * lower-numbered rooms. Each exit's code, end point and orientation are kept in passageCode,
 * exitEnd and exitOrientation for those matches. A second pass repaints squares and stubs over the
 * lines. roomAt, showRoomInfo and the notes calls use whatever the last drawMap left, and
 * saveNotes writes only after a successful load.
 */
#include "map/roommap.hpp"

#include <algorithm>
#include <cstdlib>

#include "saves/savedgame.hpp"
#include "world/datafile.hpp"

namespace marrowick {
namespace {

// Returned for a room outside the file, so every key lookup on it finds nothing.
const Text kNoRecord;

// How an exit is drawn from a room's centre. The stub is two strokes 10 twips apart;
// a connection starts at the stub's tip, or at the square's edge when there is no stub.
struct SlotGeometry {
    // Each stroke runs from the first point to the second, both relative to the room centre; A and
    // B are the two parallel strokes of the stub.
    Twips stubA1, stubA2, stubB1, stubB2;
    // Where a connection starts: longEnd at the stub's tip for an ordinary exit, shortEnd on the
    // square's edge for an "h" exit.
    Twips longEnd, shortEnd;
    // Copied into exitOrientation: 1 offsets the two connection strokes sideways in x, 2 in y.
    int orientation;
};

// Up and down (slots 5 and 6) have no place on a flat map.
constexpr std::array<std::optional<SlotGeometry>, kPassageSlots + 1> kSlots = {{
    std::nullopt,
    // 1 north
    SlotGeometry{{-5, -205}, {-5, -300}, {5, -205}, {5, -300}, {0, -280}, {0, -200}, 1},
    // 2 south
    SlotGeometry{{-5, 205}, {-5, 300}, {5, 205}, {5, 300}, {0, 280}, {0, 200}, 1},
    // 3 east
    SlotGeometry{{205, -5}, {300, -5}, {205, 5}, {300, 5}, {280, 0}, {200, 0}, 2},
    // 4 west
    SlotGeometry{{-205, -5}, {-300, -5}, {-205, 5}, {-300, 5}, {-280, 0}, {-200, 0}, 2},
    std::nullopt,
    std::nullopt,
    // 7 north-east
    SlotGeometry{{200, -205}, {295, -300}, {215, -205}, {310, -300}, {280, -280}, {200, -200}, 1},
    // 8 north-west
    SlotGeometry{
        {-200, -205}, {-295, -300}, {-215, -205}, {-310, -300}, {-280, -280}, {-200, -200}, 1},
    // 9 south-east
    SlotGeometry{{200, 205}, {295, 300}, {215, 205}, {310, 300}, {280, 280}, {200, 200}, 1},
    // 10 south-west
    SlotGeometry{{-200, 205}, {-295, 300}, {-215, 205}, {-310, 300}, {-280, 280}, {-200, 200}, 1},
}};

Twips offset(Twips c, Twips d) {
    return {c.x + d.x, c.y + d.y};
}

const Text kNoExit = "--";

// The two characters of a slot; a slot the value does not hold in full counts as no exit.
Text slotCode(std::string_view mapValue, int slot) {
    // Slot n occupies characters 2n-2 and 2n-1; slot 3 starts at index 4 and needs a value of at
    // least six characters.
    std::size_t start = static_cast<std::size_t>(2 * (slot - 1));
    if (mapValue.size() < start + 2) return kNoExit;
    return Text(mapValue.substr(start, 2));
}

void squareOf(std::vector<MapShape>& out, Twips c, int side0, int side1, Colour colour,
              bool filled) {
    // side0 reaches up and left, side1 down and right; with centre (1000, 1000), 230 and 170 give
    // the corners (770, 770) and (1170, 1170).
    Twips a{c.x - side0, c.y - side0};
    Twips b{c.x + side1, c.y + side1};
    out.push_back(filled ? MapShape::filledSquare(a, b, colour)
                         : MapShape::squareOutline(a, b, colour));
}

}  // namespace

MapShape MapShape::label(Twips topLeft, Text text) {
    MapShape s;
    s.kind = ShapeKind::label;
    s.colour = mapcolour::black;
    s.from = topLeft;
    s.to = topLeft;
    s.text = std::move(text);
    s.fontPoints = kMapLabelPoints;
    return s;
}

MapShape MapShape::filledSquare(Twips a, Twips b, Colour c) {
    MapShape s;
    s.kind = ShapeKind::filledSquare;
    s.colour = c;
    s.from = a;
    s.to = b;
    return s;
}

MapShape MapShape::squareOutline(Twips a, Twips b, Colour c) {
    // Built as a filled square and then relabelled, so the two differ only in kind; line does the
    // same with its end points.
    MapShape s = filledSquare(a, b, c);
    s.kind = ShapeKind::squareOutline;
    return s;
}

MapShape MapShape::circle(Twips centre, int radius, Colour c) {
    MapShape s;
    s.kind = ShapeKind::circle;
    s.colour = c;
    s.from = centre;
    s.to = centre;
    s.radius = radius;
    return s;
}

MapShape MapShape::line(Twips a, Twips b, Colour c) {
    MapShape s = filledSquare(a, b, c);
    s.kind = ShapeKind::line;
    return s;
}

std::optional<std::vector<Text>> readMapRooms(const std::filesystem::path& file,
                                              FaultList& faults) {
    auto lines = readLines(file);
    if (!lines) {
        faults.push_back({Text(paths::rooms), 0, "the map cannot read the file"});
        return std::nullopt;
    }
    std::vector<Text> rooms;
    if (lines->empty()) return rooms;
    // The header test is an exact comparison. When it matches, each later line is descrambled
    // before the end-line check.
    const bool scrambled = (*lines)[0] == kScrambledHeader;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        Text line = scrambled ? descrambleLine((*lines)[i]) : (*lines)[i];
        if (line == "rm:00") return rooms;
        // The cap is tested after the end line, so exactly 199 rooms followed by "rm:00" raise no
        // report. A 200th room line is reported with its one-based number i + 1.
        if (static_cast<int>(rooms.size()) == kMapMaxRooms) {
            faults.push_back({Text(paths::rooms), static_cast<int>(i + 1),
                              "the map holds " + std::to_string(kMapMaxRooms) +
                                  " rooms; the rest is not drawn"});
            return rooms;
        }
        rooms.push_back(std::move(line));
    }
    faults.push_back({Text(paths::rooms), static_cast<int>(lines->size()),
                      "the map finds no line \"rm:00\"; read to the end of the file"});
    return rooms;
}

std::optional<Text> exactFieldValue(std::string_view record, std::string_view key) {
    // The first occurrence of the key counts; the value ends before the next "/" or at the
    // record's end, so "coo:1500x2300/map:" gives "1500x2300".
    std::size_t p = record.find(key);
    if (p == npos) return std::nullopt;
    std::size_t start = p + key.size();
    std::size_t end = record.find('/', start);
    return Text(record.substr(start, end == npos ? npos : end - start));
}

std::optional<Twips> mapPoint(std::string_view record, std::string_view key) {
    auto value = exactFieldValue(record, key);
    if (!value) return std::nullopt;
    // The value is split at its first "x" and each side read with leadingNumber: "1500x2300" gives
    // (1500, 2300).
    std::size_t x = value->find('x');
    if (x == npos) return std::nullopt;
    std::string_view v = *value;
    return Twips{leadingNumber(v.substr(0, x)), leadingNumber(v.substr(x + 1))};
}

Text noteToBoxText(std::string_view note) {
    Text out(note);
    std::replace(out.begin(), out.end(), kNoteLineBreak, '\r');
    return out;
}

Text boxTextToNote(std::string_view boxText) {
    Text out(boxText);
    // Carriage returns become the break mark before the control-character pass, which would
    // otherwise blank them.
    std::replace(out.begin(), out.end(), '\r', kNoteLineBreak);
    // The line feed after a line break stays; any other control character is blanked,
    // as in a typed command.
    for (char& c : out)
        if (c != '\n' && isControlCharacter(c)) c = ' ';
    return out;
}

const Text& RoomMap::roomRecord(int room) const {
    // Room n is element n - 1; room 0 and rooms past the file get the empty record.
    if (room < 1 || room > static_cast<int>(roomRecords.size())) return kNoRecord;
    return roomRecords[room - 1];
}

bool RoomMap::isShown(int room) const {
    // The room must also lie within the room file and have a visit count above zero in the quick
    // save.
    return room >= 1 && room <= roomCount && saved.visitOf(room) > 0;
}

std::optional<Twips> RoomMap::centreOf(int room) const {
    return mapPoint(roomRecord(room), "coo:");
}

bool RoomMap::drawMap(FaultList& faults) {
    // All drawing state is reset first, so a failed read leaves an empty drawing and loaded()
    // false.
    shapes_.clear();
    for (auto& codes : passageCode) codes.fill(Text());
    exitEnd = {};
    exitOrientation = {};
    loaded_ = false;

    // The quick save goes into a separate World and replaces saved only once the room file has
    // been read too. A failure therefore keeps the previous saved, roomRecords and roomCount.
    World fresh;
    if (!readQuickSave(fresh, folder_, faults)) return false;
    auto rooms = readMapRooms(folder_.resolve(paths::rooms), faults);
    if (!rooms) return false;
    saved = std::move(fresh);
    roomRecords = std::move(*rooms);
    roomCount = static_cast<int>(roomRecords.size());
    loaded_ = true;

    // A shown room without a position has nowhere to be drawn and is left out whole; a
    // "map:" value that is cut short keeps the slots it holds in full.
    for (int room = 1; room <= roomCount; ++room) {
        if (!isShown(room)) continue;
        // Room n sits on line n + 1 of the file, after the header, which is the line each report
        // names.
        if (!centreOf(room))
            faults.push_back({Text(paths::rooms), room + 1,
                              "room " + std::to_string(room) +
                                  " is visited but has no \"coo:\" position; it is not drawn"});
        auto value = exactFieldValue(roomRecord(room), "map:");
        // A value shorter than two characters per slot is reported; slotCode then treats each slot
        // it lacks as no exit.
        if (!value || value->size() < 2 * kPassageSlots)
            faults.push_back({Text(paths::rooms), room + 1,
                              "room " + std::to_string(room) +
                                  " has no full \"map:\" value; missing slots have no exit"});
    }

    for (int room = 1; room <= roomCount; ++room) {
        if (!isShown(room)) continue;
        auto centre = centreOf(room);
        if (!centre) continue;
        drawRoomSquare(room, *centre);
        drawExits(room, *centre);
        // This room's exits are recorded before its connections are drawn, so exitEnd holds both
        // ends when a pair is matched.
        drawConnections(room);
        if (auto second = mapPoint(roomRecord(room), "sh1:")) drawSecondMarker(*centre, *second);
    }
    // The squares again, over the lines of the first pass.
    for (int room = 1; room <= roomCount; ++room) {
        if (!isShown(room)) continue;
        auto centre = centreOf(room);
        if (!centre) continue;
        drawRoomSquare(room, *centre);
        // drawExits runs again only to repaint the stubs; it writes the same codes and ends as in
        // the first pass.
        drawExits(room, *centre);
    }
    return true;
}

void RoomMap::drawRoomSquare(int room, Twips c) {
    const Text& record = roomRecord(room);
    if (auto corner = mapPoint(record, "mtc:"))
        shapes_.push_back(MapShape::label(*corner, exactFieldValue(record, "mtx:").value_or("")));
    // The orange square lies 30 twips up and left of the white one: a shadow band.
    squareOf(shapes_, c, 230, 170, mapcolour::lightOrange, true);
    squareOf(shapes_, c, 200, 200, mapcolour::white, true);
    squareOf(shapes_, c, 200, 200, mapcolour::black, false);
    squareOf(shapes_, c, 185, 185, mapcolour::grey, false);
    // The quick save's current room gets a light green circle of radius 370, then a light green
    // square inside the grey frame.
    if (room == saved.currentRoom) {
        shapes_.push_back(MapShape::circle(c, 370, mapcolour::lightGreen));
        squareOf(shapes_, c, 170, 170, mapcolour::lightGreen, true);
    }
}

void RoomMap::drawExits(int room, Twips c) {
    Text value = exactFieldValue(roomRecord(room), "map:").value_or("");
    for (int slot = 1; slot <= kPassageSlots; ++slot) {
        Text code = slotCode(value, slot);
        // The code is stored for every slot, up, down and "--" included, because drawConnections
        // joins rooms by equal codes.
        passageCode[room][slot] = code;
        const auto& geometry = kSlots[slot];
        // "--" and the up and down slots draw nothing and leave exitEnd and exitOrientation at
        // zero.
        if (code == kNoExit || !geometry) continue;
        Twips end;
        // Example: a north exit from (1000, 1000) whose code does not start with "h" draws strokes
        // (995, 795)-(995, 700) and (1005, 795)-(1005, 700) and ends at (1000, 720). An "h" code
        // ends at (1000, 800).
        if (code[0] == 'h') {
            end = offset(c, geometry->shortEnd);
        } else {
            shapes_.push_back(MapShape::line(offset(c, geometry->stubA1),
                                             offset(c, geometry->stubA2), mapcolour::black));
            shapes_.push_back(MapShape::line(offset(c, geometry->stubB1),
                                             offset(c, geometry->stubB2), mapcolour::black));
            end = offset(c, geometry->longEnd);
        }
        exitEnd[room][slot] = end;
        exitOrientation[room][slot] = geometry->orientation;
    }
}

// Each pair of rooms is joined once, when the higher-numbered one is drawn; a room
// whose slot was never drawn keeps the end (0, 0) and is not joined.
void RoomMap::drawConnections(int room) {
    // Two slots, one in each room, are joined when their two-character codes are equal. The
    // strokes run 5 twips either side of the line from p to q.
    for (int other = 1; other < room; ++other) {
        if (!isShown(other)) continue;
        for (int m = 1; m <= kPassageSlots; ++m) {
            const Twips p = exitEnd[other][m];
            if (p.x == 0 || p.y == 0) continue;
            for (int k = 1; k <= kPassageSlots; ++k) {
                if (passageCode[other][m] != passageCode[room][k]) continue;
                const Twips q = exitEnd[room][k];
                // The orientation of this room's slot decides the offset; orientation 0 draws no
                // connection.
                if (exitOrientation[room][k] == 1) {
                    shapes_.push_back(
                        MapShape::line({p.x - 5, p.y}, {q.x - 5, q.y}, mapcolour::black));
                    shapes_.push_back(
                        MapShape::line({p.x + 5, p.y}, {q.x + 5, q.y}, mapcolour::black));
                } else if (exitOrientation[room][k] == 2) {
                    shapes_.push_back(
                        MapShape::line({p.x, p.y - 5}, {q.x, q.y - 5}, mapcolour::black));
                    shapes_.push_back(
                        MapShape::line({p.x, p.y + 5}, {q.x, q.y + 5}, mapcolour::black));
                }
            }
        }
    }
}

void RoomMap::drawSecondMarker(Twips c, Twips s) {
    squareOf(shapes_, s, 230, 170, mapcolour::grey, true);
    squareOf(shapes_, s, 200, 200, mapcolour::grey, true);
    squareOf(shapes_, s, 200, 200, mapcolour::black, false);
    squareOf(shapes_, s, 185, 185, mapcolour::grey, false);
    // Added after the marker's squares, so the joining line is painted over the marker.
    shapes_.push_back(MapShape::line(s, c, mapcolour::grey));
}

int RoomMap::roomAt(Twips point) const {
    // Example: with reach 205 and centre (1000, 1000), the point (1204, 795) hits and (1205, 1000)
    // does not, since the test is strict.
    for (int room = roomCount; room >= 1; --room) {
        if (!isShown(room)) continue;
        auto centre = centreOf(room);
        if (!centre) continue;
        if (std::abs(point.x - centre->x) < kPointingReach &&
            std::abs(point.y - centre->y) < kPointingReach)
            return room;
    }
    return 0;
}

RoomMap::RoomInfo RoomMap::showRoomInfo(int room) const {
    RoomInfo info;
    info.name = exactFieldValue(roomRecord(room), "nme:").value_or("");
    info.picture = room;
    // Notes exist only for rooms 0 to kMaxNoteRoom; any other room shows an empty box.
    if (room >= 0 && room <= kMaxNoteRoom) info.notes = noteToBoxText(saved.roomNotes[room]);
    return info;
}

void RoomMap::storeNote(std::string_view boxText) {
    // A selectedRoom outside 0 to kMaxNoteRoom leaves every note unchanged.
    if (selectedRoom >= 0 && selectedRoom <= kMaxNoteRoom)
        saved.roomNotes[selectedRoom] = boxTextToNote(boxText);
}

NotesSaveResult RoomMap::saveNotes(std::string_view boxText) {
    // Without a quick save there is no game to write the notes into.
    if (!loaded_) return NotesSaveResult::nothingLoaded;
    storeNote(boxText);
    // The copy keeps saved's own room count, while the written game gets the room file's count,
    // capped at kMaxVisitRoom.
    World out = saved;
    // The saved-game layout holds visits of rooms 0 to 100 only.
    out.roomCount = static_cast<std::int16_t>(std::min(roomCount, kMaxVisitRoom));
    // The quick save is written before the notes file. If the notes file then fails, the quick
    // save already holds the new notes and notesChanged stays set.
    if (!writeGameFile(folder_, paths::quickSave, joinLines(savedGameLines(out))))
        return NotesSaveResult::quickSaveFailed;
    if (!writeNotesFile(out, folder_)) return NotesSaveResult::notesFileFailed;
    notesChanged = 0;
    return NotesSaveResult::saved;
}

}  // namespace marrowick
