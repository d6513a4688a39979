#pragma once
// The rule language of commands.dat and beforecom.dat and the two passes that run it.

#include "turn/game.hpp"

namespace marrowick {

// The first command rule that answers the current command, or nullptr.
const Text* findCommandRule(Game& game);
// The effects of a command rule; its text becomes game.answer.
void applyCommandRule(Game& game, const Text& rule);
// Every per-turn rule whose tests hold fires, in file order, until the game ends.
void runPerTurnRules(Game& game);

}  // namespace marrowick
