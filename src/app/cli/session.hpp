#pragma once
// One run of the text front end: the game object it drives, the events the game
// reports, and the actions of the game screen that are not typed commands (the
// inventory icon, the save and load dialogs). A load replaces the game object, as the
// desktop program replaces its game screen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "turn/event_log.hpp"
#include "turn/game.hpp"
#include "world/files.hpp"

namespace marrowick::cli {

enum class SlotResult {
    done,
    emptySlot,    // an "<empty>" slot cannot be loaded; nothing happened
    unreadable,   // the slot file cannot be read; nothing happened
    failed,       // a file could not be written; the game is as it was
    refused,      // the slot holds no game that can be loaded (refusal()); nothing happened
    gameStopped,  // the quick save met the critical error
};

class Session {
  public:
    // Every game of the session is shown by `frontEnd`; without `advice` no game gives
    // advice after its answers, whatever the player's settings say.
    explicit Session(GameFolder folder, FrontEnd frontEnd = FrontEnd::desktop, bool advice = true);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The intro screen's new game, or its Load Game followed by choosing `loadSlot` and
    // Load. The result tells what became of the slot (done when there is none).
    SlotResult start(std::optional<int> loadSlot);

    // Enter pressed with this text (Windows-1250) in the command box.
    void enterLine(const Text& commandBoxText);
    // A click on the inventory icon.
    void clickInventory();
    // The save dialog: the quick save is written and copied into the slot.
    SlotResult saveToSlot(int slot);
    // The load dialog: the quick save is written, the slot copied into it and the game
    // set up again from it.
    SlotResult loadFromSlot(int slot);

    const Game& game() const { return *game_; }
    const GameFolder& folder() const { return folder_; }
    bool ended() const { return game_->gameEnded; }
    bool stopped() const { return game_->gameStopped; }
    // Counts the games set up so far: a load starts a new one.
    int generation() const { return generation_; }

    // Why the last slot was refused: "This saved game cannot be loaded: ..." (Windows-1250).
    const Text& refusal() const { return refusal_; }

    // The events and faults reported since the last call.
    std::vector<std::string> takeEvents();
    FaultList takeFaults();

  private:
    SlotResult copyAndLoad(int slot);
    void setUpNewGame(bool loading);

    GameFolder folder_;
    Text refusal_;
    FrontEnd frontEnd_;
    bool advice_;
    EventLog effects_;  // outlives every game, which holds a reference to it
    std::unique_ptr<Game> game_;
    int generation_ = 0;
};

// Whether a slot number names one of the four slots.
bool isSlot(int slot);

// The JSON object of one input line (the start when `input` is empty): the history,
// the description, the advice of the line, the events and the state. Text is converted to UTF-8.
std::string stateJson(const Game& game, const std::optional<std::string>& inputUtf8,
                      const std::vector<std::string>& events);

}  // namespace marrowick::cli
