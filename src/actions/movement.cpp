#include <optional>

#include "actions/verbs.hpp"
#include "parser/verb_codes.hpp"
#include "world/directions.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

using exits::Direction;

// The way a verb of going alone leads. From "north" on, verbs.dat lists the ways in the
// order of the exit slots (north to south-west, up and down among them); "go in" and
// "out" come just before "north".
std::optional<Direction> directionOfVerb(int code) {
    if (code >= verb::north && code <= verb::southWest)
        return static_cast<Direction>(code - verb::north + exits::slot(Direction::north));
    if (code == verb::goIn) return Direction::in;
    if (code == verb::goOut) return Direction::out;
    return std::nullopt;
}

void moveTo(Game& game, int room) {
    game.world.previousRoom = game.world.currentRoom;
    game.world.currentRoom = static_cast<std::int16_t>(room);
    game.enterRoom();
}

// The words the last description gave the direction: "north", "back north", "up".
void moveInDirection(Game& game, Direction direction) {
    const int d = exits::slot(direction);
    const Text& name = game.directionName[d];
    // Up and down read "go up", never "go to the up"; a way back reads "go back north".
    bool bare = direction == Direction::up || direction == Direction::down ||
                direction == Direction::in || direction == Direction::out ||
                containsIgnoreCase(name, "back");
    if (game.exitTarget[d] < 1) {
        game.answer = (bare ? "I can't go " : "I can't go to the ") + name + ".";
        return;
    }
    game.answer = (bare ? "Okay, I go " : "Okay, I go to the ") + name + ".";
    moveTo(game, game.exitTarget[d]);
}

void goBack(Game& game) {
    // Room 1 is where every game "comes from"; there is no way back to it.
    if (game.world.previousRoom < 2) {
        game.answer = "I can't go back.";
        return;
    }
    game.answer = "Okay, I go back.";
    moveTo(game, game.world.previousRoom);
}

}  // namespace

void moveByCode(Game& game, std::string_view code) {
    const int n = leadingNumber(code);
    if (auto direction = directionOfVerb(n))
        moveInDirection(game, *direction);
    else if (n == verb::back)
        goBack(game);
    // Other codes ("501", "502" without an object) are left to the parser's replies.
}

bool goThroughExitTo(Game& game, int item) {
    const int target = numberValue(game.world.itemRecord(item), "gtl:");
    if (target < 1 || target == game.world.currentRoom) return false;
    for (int d = 1; d <= exits::kSlots; ++d) {
        if (game.exitTarget[d] != target) continue;
        moveInDirection(game, static_cast<Direction>(d));
        return true;
    }
    return false;
}

void goToPlace(Game& game, int item) {
    World& w = game.world;
    int target = numberValue(w.itemRecord(item), "gtl:");
    Text name = objectName(w, item);
    if (target == w.currentRoom) {
        game.answer = game.roomText;
        return;
    }
    if (!w.isRoom(target)) {
        game.effects.dataFault({Text(paths::items), item + 1,
                                "item " + std::to_string(item) + " leads with \"gtl:\" to room " +
                                    std::to_string(target) + ", which does not exist"});
        game.answer = "I can't. I don't know where " + name + " is.";
        return;
    }
    if (w.visitOf(target) == 0) {
        game.answer = "I can't. I don't know where " + name + " is.";
        return;
    }
    game.answer = "Okay, I go to " + name + ".";
    moveTo(game, target);
}

}  // namespace marrowick
