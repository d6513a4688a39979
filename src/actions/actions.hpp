#pragma once
// The built-in verbs: movement, carrying, examining, the score, the commands that open
// other screens, and the figurines.

#include "turn/game.hpp"

namespace marrowick {

// Answers a command that no rule answered; hands over to the parser's replies when no
// built-in verb did.
void dispatchBuiltInVerbs(Game& game);

// The inventory answer into game.answer (also the inventory icon's answer).
void inventory(Game& game);

// After every command: warns when the hands are full and drops what is too much.
void carryCheck(Game& game);

// Appends the sentence that counts the figurines put in their place to game.answer.
void countFigurines(Game& game);

}  // namespace marrowick
