#include "actions/verbs.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

constexpr int kUp = 5;
constexpr int kDown = 6;
constexpr int kIn = 11;
constexpr int kOut = 12;

void moveTo(Game& game, int room) {
    game.world.previousRoom = game.world.currentRoom;
    game.world.currentRoom = static_cast<std::int16_t>(room);
    game.enterRoom();
}

// The words the last description gave the direction: "north", "back north", "up".
void moveInDirection(Game& game, int d) {
    const Text& name = game.directionName[d];
    // Up and down read "go up", never "go to the up"; a way back reads "go back north".
    bool bare = d == kUp || d == kDown || d == kIn || d == kOut || containsIgnoreCase(name, "back");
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
    int n = leadingNumber(code);
    if (n >= 505 && n <= 514) {
        moveInDirection(game, n - 504);
    } else if (n == 503 || n == 504) {
        moveInDirection(game, n - 492);
    } else if (n == 515) {
        goBack(game);
    }
    // Other codes ("501", "502" without an object) are left to the parser's replies.
}

bool goThroughExitTo(Game& game, int item) {
    const int target = numberValue(game.world.itemRecord(item), "gtl:");
    if (target < 1 || target == game.world.currentRoom) return false;
    for (int d = 1; d <= kOut; ++d) {
        if (game.exitTarget[d] != target) continue;
        moveInDirection(game, d);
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
