#pragma once
// The verbs behind the dispatcher's steps, shared by the files of this folder.

#include "turn/game.hpp"

namespace marrowick {

void take(Game& game);
void drop(Game& game);
// A three-character code beginning with "5": a direction, in, out or back.
void moveByCode(Game& game, std::string_view code);
// "501" with an item that names a place.
void goToPlace(Game& game, int item);
// A place named with "go in", "enter", "go up" or "climb" ("go in the barn", "climb the
// hill") that is an exit of this room: the player goes that way. False when it is none.
bool goThroughExitTo(Game& game, int item);

}  // namespace marrowick
