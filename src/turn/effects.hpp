#pragma once
// What the game asks of whatever shows it. The engine never waits on a screen: it
// reports the request and carries on; the desktop program and the text front end
// are two views of one engine. Every request is pure virtual, so a front end that
// does not handle a new one does not compile; a request that carries data carries it
// as a type of its own.

#include "world/faults.hpp"
#include "world/text.hpp"

namespace marrowick {

// What every front end shows for Effects::criticalError.
inline constexpr std::string_view kCriticalErrorMessage = "Critical error has occured.";

// A figurine picture: colour codes 11 to 20 show a figurine, other codes only the
// background.
struct FigurineRequest {
    int colourCode = 0;
};

// The saved game to be loaded was refused; a new game goes on in its place.
struct SavedGameRefusal {
    Text message;  // "This saved game cannot be loaded: ...", Windows-1250
};

class Effects {
  public:
    virtual ~Effects() = default;

    // kCriticalErrorMessage: the current room has no record. The game stops.
    virtual void criticalError() = 0;
    // A fault in the game's data, found while loading or playing.
    virtual void dataFault(const DataFault& fault) = 0;
    // The player must be told.
    virtual void savedGameRefused(const SavedGameRefusal& refusal) = 0;

    // Screens a command opens. The quick save has been written where the screen needs it.
    virtual void openMap() = 0;
    virtual void openQuitConfirmation() = 0;
    virtual void openLoadDialog() = 0;
    virtual void openSaveDialog() = 0;
    virtual void openDictionary() = 0;

    // The game has been won: the end screen replaces the game.
    virtual void endGame() = 0;
    virtual void showFigurine(const FigurineRequest& figurine) = 0;
};

// Effects that follow no request: for programs that only run the engine (benchmarks,
// fuzzing), never for a front end.
class IgnoredEffects : public Effects {
  public:
    void criticalError() override {}
    void dataFault(const DataFault&) override {}
    void savedGameRefused(const SavedGameRefusal&) override {}
    void openMap() override {}
    void openQuitConfirmation() override {}
    void openLoadDialog() override {}
    void openSaveDialog() override {}
    void openDictionary() override {}
    void endGame() override {}
    void showFigurine(const FigurineRequest&) override {}
};

}  // namespace marrowick
