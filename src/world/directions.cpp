/*
 * Gives each direction its display word and its command spelling, and decodes a room's exit field
 * into one target per direction.
 */
#include "world/directions.hpp"

#include "world/text.hpp"

namespace marrowick::exits {
namespace {

constexpr std::string_view kWords[kCount + 1] = {
    "",           "north",      "south",      "east",       "west", "up",  "down",
    "north-east", "north-west", "south-east", "south-west", "in",   "out", "back"};

constexpr std::string_view kCommands[kCount + 1] = {
    "",          "north",     "south",     "east",      "west", "up",  "down",
    "northeast", "northwest", "southeast", "southwest", "in",   "out", "back"};

}  // namespace

std::string_view word(Direction d) {
    return kWords[slot(d)];
}

std::string_view command(Direction d) {
    return kCommands[slot(d)];
}

std::array<std::int16_t, kCount + 1> exitTargets(std::string_view value) {
    std::array<std::int16_t, kCount + 1> targets{};
    for (int d = 1; d <= kSlots; ++d) {
        // Each direction reads two characters: direction 1 reads characters 0 and 1, direction 3
        // reads 4 and 5. A field too short for one leaves its target at 0, and entry 0 is never
        // written.
        const std::size_t at = static_cast<std::size_t>(2 * d - 2);
        if (at < value.size())
            targets[d] = static_cast<std::int16_t>(leadingNumber(value.substr(at, 2)));
    }
    return targets;
}

}  // namespace marrowick::exits
