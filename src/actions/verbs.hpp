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

}  // namespace marrowick
