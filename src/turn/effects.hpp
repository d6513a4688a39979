#pragma once
// What the game asks of whatever shows it. The engine never waits on a screen: it
// reports the request and carries on; the desktop program and the text front end
// are two views of one engine.

#include "world/faults.hpp"
#include "world/text.hpp"

namespace marrowick {

class Effects {
  public:
    virtual ~Effects() = default;

    // "Critical error has occured.": the current room has no record. The game stops.
    virtual void criticalError() {}
    // A fault in the game's data, found while loading or playing.
    virtual void dataFault(const DataFault&) {}
    // The saved game to be loaded was refused ("This saved game cannot be loaded: ...",
    // Windows-1250); a new game goes on in its place. The player must be told.
    virtual void savedGameRefused(const Text& /*message*/) {}

    // Screens a command opens. The quick save has been written where the screen needs it.
    virtual void openMap() {}
    virtual void openQuitConfirmation() {}
    virtual void openLoadDialog() {}
    virtual void openSaveDialog() {}
    virtual void openDictionary() {}

    // The game has been won: the end screen replaces the game.
    virtual void endGame() {}
    // A figurine picture (colour codes 11 to 20; other codes show only the background).
    virtual void showFigurine(int /*colourCode*/) {}
};

}  // namespace marrowick
