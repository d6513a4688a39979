#pragma once
// The ways out of a room. A room record's "exs:" value (and its alternatives "ae1:" to
// "ae3:") holds two digits for each of the twelve slots below, in this order, the room
// that way leads to or 00; the map's "map:" value keeps the same order for its first ten
// slots. Back is no slot: the game finds it from the room the player came from.

#include <array>
#include <cstdint>
#include <string_view>

namespace marrowick::exits {

enum class Direction {
    north = 1,
    south,
    east,
    west,
    up,
    down,
    northEast,
    northWest,
    southEast,
    southWest,
    in,
    out,
    back
};

inline constexpr int kSlots = 12;  // the slots of "exs:", north to out
inline constexpr int kCount = 13;  // with back
// North to south-west: the slots a map can draw (up and down among them take no room).
inline constexpr int kCompassSlots = 10;

constexpr int slot(Direction d) {
    return static_cast<int>(d);
}

// How the game names a direction in its sentences: "north-east", "in", "back".
std::string_view word(Direction d);
// The command a player types to go that way: "northeast", "in".
std::string_view command(Direction d);

// The room each slot of an exits value leads to, indexed by slot (index 0 and the
// entry of back stay 0); a slot the value does not reach leads nowhere. Each slot reads
// as its leading number, as everywhere in the records.
std::array<std::int16_t, kCount + 1> exitTargets(std::string_view value);

}  // namespace marrowick::exits
