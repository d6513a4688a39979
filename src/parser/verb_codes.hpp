#pragma once
// The verb codes the engine itself acts on, and what the group of a code means.
//
// A verb code is the group digit of its section in verbs.dat times 100 plus the verb's
// ordinal within that group (399 for a phrase the list does not hold). A code is thus a
// position in the file: a verb inserted in the middle of a group renumbers every verb
// after it, and with them the command codes of commands.dat and the codes below. New
// verbs go at the end of their group.
//
// The group decides where the parser looks first for the first object of a command
// (VerbGroup below, used by the parser's object resolution), strictly inside the bounds:
//   1xx  verbs that act on a thing in the room (take): the room, then the hands, then
//        worn clothes;
//   2xx to 6xx  verbs that act on a thing in the hands (drop, wear, use): the hands, then
//        the room, then worn clothes; for 3xx to 6xx (examine, use) a thing here of the
//        same name is found beside the one in the hands;
//   7xx  verbs that act on a thing worn (take off): worn clothes, then the hands and the
//        room together;
//   8xx  commands about the game itself (inventory, score, save) and 9xx, verbs that a
//        typed code or word may follow ("type 1234"): the room, then worn clothes;
//        never the hands. The code 700 itself is looked for the same way.
// The codes 100 and 200 themselves, and codes below 100, belong to no group: their
// objects are found only elsewhere or not at all.
// The parser's replies also read groups 4 (a thing is used: it must be picked up
// first), 6 (a thing is put on) and 7 (a thing is taken off).

#include <string_view>

namespace marrowick::verb {

inline constexpr int take = 101;
// The clause had no verb: "take apple and pear" goes on with "pear", which the turn
// parses again after the previous verb phrase. verbs.dat keeps an empty line as the
// third base verb of group 1 so that an empty phrase gets this code.
inline constexpr int continuation = 103;
inline constexpr int climb = 109;
inline constexpr int drop = 201;
inline constexpr int examine = 301;
inline constexpr int look = 302;
inline constexpr int show = 304;
inline constexpr int unknown = 399;  // the verb phrase is not in verbs.dat
inline constexpr int use = 410;
inline constexpr int goTo = 501;  // with a place item: go there
inline constexpr int goIn = 503;
inline constexpr int goOut = 504;
// The ways of the exit slots from north on, in the slots' order (world/directions.hpp):
// north, south, east, west, up, down, north-east, north-west, south-east, south-west.
inline constexpr int north = 505;
inline constexpr int goUp = 509;
inline constexpr int southWest = 514;
inline constexpr int back = 515;
inline constexpr int inventory = 801;
inline constexpr int score = 802;
inline constexpr int load = 803;
inline constexpr int save = 804;
inline constexpr int help = 805;
inline constexpr int quit = 806;
inline constexpr int map = 807;
inline constexpr int dictionary = 808;

// The first code of each group (which itself belongs to none).
inline constexpr int roomGroup = 100;
inline constexpr int handsGroup = 200;
inline constexpr int examineGroup = 300;  // from here to 6xx a thing here counts too
inline constexpr int useGroup = 400;
inline constexpr int wearGroup = 600;
inline constexpr int wornGroup = 700;
inline constexpr int gameGroup = 800;
inline constexpr int typedCodeGroup = 900;

// Whether a code lies inside the group that begins at `group` (101 to 199 for 100).
constexpr bool inGroup(int code, int group) {
    return code > group && code < group + 100;
}

// Where the first object of a command is looked for, by the verb's code.
enum class VerbGroup {
    none,   // up to 100, and 200
    room,   // 101 to 199
    hands,  // 201 to 699
    worn,   // 701 to 799
    game,   // 700, and from 800 on
};

constexpr VerbGroup groupOf(int code) {
    if (inGroup(code, roomGroup)) return VerbGroup::room;
    if (code > handsGroup && code < wornGroup) return VerbGroup::hands;
    if (inGroup(code, wornGroup)) return VerbGroup::worn;
    if (code > handsGroup) return VerbGroup::game;
    return VerbGroup::none;
}

// Looking at or using a thing (3xx to 6xx) may mean the one here as well as the one
// carried.
constexpr bool alsoMeansThingsHere(int code) {
    return code > examineGroup && code < wornGroup;
}

}  // namespace marrowick::verb

// A command code is the verb code followed by three digits for the item of each object
// ("101001" is take with item 1). The first items of items.dat are the game's own words,
// so that "show the score" or "take inventory" reach the built-in verbs as these codes.
namespace marrowick::command {

inline constexpr std::string_view takeInventory = "101001";
inline constexpr std::string_view showScore = "304003";
inline constexpr std::string_view showMap = "304005";
// "use the dictionary" opens the map and then the dictionary over it.
inline constexpr std::string_view useDictionary = "410006";
inline constexpr std::string_view loadGame = "803004";
inline constexpr std::string_view saveGame = "804004";
inline constexpr std::string_view quitGame = "806004";

}  // namespace marrowick::command
