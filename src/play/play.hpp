#pragma once
// The turn cycle: a typed line through the parser, the game's rules and the built-in
// verbs to its answers, the after-turn passes and the room described. It sits above
// the game object, the verbs and the rules, so that those know nothing of it.

#include "turn/game.hpp"
#include "world/text.hpp"

namespace marrowick {

// Sets a game up from its folder (a saved game loaded from the quick save when
// `loadingSavedGame`), takes the first after-turn pass and describes the room.
void setUpGame(Game& game, bool loadingSavedGame);

// Enter pressed with this text in the command box.
void runTurn(Game& game, const Text& commandBoxText);

// A click on the inventory icon.
void clickInventory(Game& game);

}  // namespace marrowick
