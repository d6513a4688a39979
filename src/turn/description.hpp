#pragma once
// The room description, built from the room record and the world without changing
// either. What describing a room changes in the game (things here known, the points
// for things seen first) is Game::noticeThingsHere, a step of its own.

#include <array>
#include <cstdint>
#include <vector>

#include "world/directions.hpp"
#include "world/text.hpp"
#include "world/world.hpp"

namespace marrowick::description {

// The room's text for the visit and the state a per-turn rule chose ("at1:" to "at4:"),
// and the picture scene that goes with that state ("pi1:" ...), empty for the room's own.
struct RoomText {
    Text text;
    Text scene;
};
RoomText roomText(const Text& record, int visit, int textVariant);

// Where each way leads (indexed by exits::Direction) and what the description calls it;
// a way that leads to the room the player came from is "back north", and "back" itself
// leads there when only in or out does.
struct Ways {
    std::array<std::int16_t, exits::kCount + 1> target{};
    std::array<Text, exits::kCount + 1> name;
};
// "I can go !inorthi!, !ieasti! or !iback southi!." with the ways back last.
Text exitsSentence(const Ways& ways, int previousRoom);

// The exits of a record for an exits variant, the alternative it names where the
// record has one ("exs:" otherwise).
std::array<std::int16_t, exits::kCount + 1> exitTargets(const Text& record, int exitsVariant);
// The ways of exit targets, named as seen from a player who came from `previousRoom`.
Ways ways(const std::array<std::int16_t, exits::kCount + 1>& targets, int previousRoom);

// What a description reads of a room's record, read once for all the rooms and kept with
// the room records until they change. Variants outside 1 to 4 read as 0.
struct RoomReading {
    // By visit (a second visit, 2, or any other) and text variant.
    std::array<std::array<RoomText, 5>, 2> text;
    // By exits variant.
    std::array<std::array<std::int16_t, exits::kCount + 1>, 5> exitTargets{};
    std::int16_t showExits = 0;  // "shw:"
    std::int16_t roomGroup = 0;  // "rgr:"

    const RoomText& textOf(int visit, int textVariant) const {
        return text[visit == 2 ? 1 : 0][textVariant >= 1 && textVariant <= 4 ? textVariant : 0];
    }
    const std::array<std::int16_t, exits::kCount + 1>& exitsOf(int exitsVariant) const {
        return exitTargets[exitsVariant >= 1 && exitsVariant <= 4 ? exitsVariant : 0];
    }
};
// The reading of room `room`, which World::isRoom holds to be one.
const RoomReading& roomReading(const World& world, int room);

// The visible things here: those the player has seen before and those new to him.
struct ThingsHere {
    std::vector<int> seen;
    std::vector<int> fresh;
};
ThingsHere thingsHere(const World& world, int room);
// "I can see !ithe lampi!. I also notice !ia keyi!."
Text itemsSentence(const World& world, const ThingsHere& things);

// The whole description with its markup: the room text, the rules' addition, the items,
// the exits where the room shows them, the rules' extra paragraph.
Text composition(const World& world, const Text& roomText, const Text& itemsSentence,
                 const Text& exitsSentence, bool showExits);

}  // namespace marrowick::description
