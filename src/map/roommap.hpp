#pragma once
// The map of visited rooms as a drawing model: what the map screen paints, in twips
// and in the order it is painted, and the per-room notes the screen edits. The map
// works only on the quick save and on its own reading of the room file, never on a
// running game.

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "world/directions.hpp"
#include "world/faults.hpp"
#include "world/files.hpp"
#include "world/text.hpp"
#include "world/world.hpp"

namespace marrowick {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kMapWidthTwips = 10815;  // 721 pixels
inline constexpr int kMapHeightTwips = 7935;  // 529 pixels
// The map's per-room tables end at index 200 and the room file's end line takes one
// place in them, so the map knows at most 199 rooms.
inline constexpr int kMapTableEnd = 200;
inline constexpr int kMapMaxRooms = kMapTableEnd - 1;
inline constexpr int kPassageSlots = exits::kCompassSlots;  // north .. south-west
// A room is under the pointer while the pointer is closer than this to its centre,
// in x and in y; a little more than the square's half side, so the border counts.
inline constexpr int kPointingReach = 205;
inline constexpr int kNoteBoxMaxLength = 500;
inline constexpr int kMapLabelPoints = 13;
// A carriage return inside a note is kept as "§" so that the note stays one line of
// the quick save; the line feed after it stays as it is.
inline constexpr char kNoteLineBreak = '\xA7';

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

namespace mapcolour {
inline constexpr Colour lightOrange{255, 224, 192};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour lightGreen{128, 255, 128};
}  // namespace mapcolour

struct Twips {
    int x = 0;
    int y = 0;
    bool operator==(const Twips&) const = default;
};

enum class ShapeKind { label, filledSquare, squareOutline, circle, line };

// One thing the map paints. Lines are one pixel wide.
struct MapShape {
    ShapeKind kind = ShapeKind::line;
    Colour colour;
    Twips from;          // label: top-left corner; squares: one corner; circle: centre; line: start
    Twips to;            // squares: the opposite corner; line: end
    int radius = 0;      // circle
    Text text;           // label, Windows-1250
    int fontPoints = 0;  // label
    bool operator==(const MapShape&) const = default;

    static MapShape label(Twips topLeft, Text text);
    static MapShape filledSquare(Twips a, Twips b, Colour c);
    static MapShape squareOutline(Twips a, Twips b, Colour c);
    static MapShape circle(Twips centre, int radius, Colour c);
    static MapShape line(Twips a, Twips b, Colour c);
};

// The room file read the map's own way: the header is "encrypted" only when it is
// exactly that, letter case included, and the rooms end at the line that is exactly
// "rm:00". Room n is element n - 1. nullopt when the file cannot be read. A missing end
// line and rooms past the map's tables are reported.
std::optional<std::vector<Text>> readMapRooms(const std::filesystem::path& file, FaultList& faults);

// The map's keys are found with their letter case ("coo:", never "COO:"); the value
// runs to the next "/". nullopt when the key is absent.
std::optional<Text> exactFieldValue(std::string_view record, std::string_view key);
// A point value "x" "x" "y" ("coo:1500x2300/"); nullopt when the key is absent or its
// value holds no "x".
std::optional<Twips> mapPoint(std::string_view record, std::string_view key);

// A note as the notes box shows it: every "§" becomes a carriage return.
Text noteToBoxText(std::string_view note);
// The notes box text as a note: every carriage return becomes "§".
Text boxTextToNote(std::string_view boxText);

enum class NotesSaveResult { saved, nothingLoaded, quickSaveFailed, notesFileFailed };

class RoomMap {
  public:
    explicit RoomMap(GameFolder folder) : folder_(std::move(folder)) {}

    // Reads the quick save and the room file again and lays the drawing down in its
    // two passes. False when either file cannot be read; the drawing is then empty.
    bool drawMap(FaultList& faults);

    // Everything drawMap laid down, in painting order.
    const std::vector<MapShape>& shapes() const { return shapes_; }

    // Entered at least once and within the rooms of the room file.
    bool isShown(int room) const;
    // The shown room under a point, tried from the highest number down so that the
    // later-drawn square wins where squares overlap; 0 for none.
    int roomAt(Twips point) const;

    struct RoomInfo {
        Text name;    // "nme:", Windows-1250
        int picture;  // index of the room picture; rooms 0 and 1 have none
        Text notes;   // the notes box text, line breaks as carriage returns
    };
    // What the panel shows for a room.
    RoomInfo showRoomInfo(int room) const;

    // Puts the notes box text into the note of selectedRoom.
    void storeNote(std::string_view boxText);
    // storeNote, then the quick save with every value as read, the changed notes and
    // the room count of the room file, then the notes file. notesChanged is cleared
    // only when both files have been written.
    NotesSaveResult saveNotes(std::string_view boxText);

    // The quick save as read; notes and room count are rewritten when saving.
    World saved;
    std::vector<Text> roomRecords;  // room n is element n - 1
    int roomCount = 0;              // records in the room file before "rm:00"
    int selectedRoom = 0;
    std::int16_t notesChanged = 0;

    // Per room 0 to 200 and slot 1 to 10 (index 0 unused).
    std::array<std::array<Text, kPassageSlots + 1>, kMapTableEnd + 1> passageCode;
    // Where a connecting line from the slot starts; (0, 0) until the slot is drawn.
    std::array<std::array<Twips, kPassageSlots + 1>, kMapTableEnd + 1> exitEnd{};
    // 1: the two strokes of a connection stand side by side; 2: one above the other;
    // 0: no exit drawn from the slot.
    std::array<std::array<int, kPassageSlots + 1>, kMapTableEnd + 1> exitOrientation{};

    const Text& roomRecord(int room) const;
    std::int16_t currentRoom() const { return saved.currentRoom; }
    // Whether the last drawMap could read both files.
    bool loaded() const { return loaded_; }

  private:
    std::optional<Twips> centreOf(int room) const;
    void drawRoomSquare(int room, Twips centre);
    void drawExits(int room, Twips centre);
    void drawConnections(int room);
    void drawSecondMarker(Twips centre, Twips second);

    GameFolder folder_;
    bool loaded_ = false;
    std::vector<MapShape> shapes_;
};

}  // namespace marrowick
