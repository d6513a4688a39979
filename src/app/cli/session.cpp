#include "app/cli/session.hpp"

#include <algorithm>
#include <utility>

#include "app/cli/json.hpp"
#include "play/play.hpp"
#include "saves/savedgame.hpp"

namespace marrowick::cli {

bool isSlot(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

Session::Session(GameFolder folder, FrontEnd frontEnd, bool advice)
    : folder_(std::move(folder)), frontEnd_(frontEnd), advice_(advice) {}

void Session::setUpNewGame(bool loading) {
    // The old game goes before the new one reads the files it may still be writing.
    game_.reset();
    game_ = std::make_unique<Game>(folder_, effects_, frontEnd_);
    ++generation_;
    marrowick::setUpGame(*game_, loading);
    if (!advice_) game_->adviceEnabled = false;
}

SlotResult Session::start(std::optional<int> loadSlot) {
    game_ = std::make_unique<Game>(folder_, effects_, frontEnd_);
    ++generation_;
    game_->log(loadSlot ? "LOAD GAME" : "NEW START");
    marrowick::setUpGame(*game_, false);
    if (!advice_) game_->adviceEnabled = false;
    if (!loadSlot || ended() || stopped()) return SlotResult::done;
    return copyAndLoad(*loadSlot);
}

SlotResult Session::copyAndLoad(int slot) {
    if (!isSlot(slot)) return SlotResult::unreadable;
    const auto label = readSlotLabel(folder_.resolve(slotPath(slot)));
    if (!label) return SlotResult::unreadable;
    if (label->isEmpty()) return SlotResult::emptySlot;
    // Checked whole against the running game before the quick save is replaced: a slot
    // that cannot be loaded leaves the game as it is.
    Text problem;
    switch (copySlotToQuickSave(folder_, slot, game_->world, problem)) {
        case SlotCopy::copied:
            break;
        case SlotCopy::refused:
            refusal_ = cannotLoadMessage(problem);
            return SlotResult::refused;
        case SlotCopy::notWritten:
            return SlotResult::failed;
    }
    setUpNewGame(true);
    return SlotResult::done;
}

void Session::enterLine(const Text& commandBoxText) {
    marrowick::runTurn(*game_, commandBoxText);
}

void Session::clickInventory() {
    marrowick::clickInventory(*game_);
}

SlotResult Session::saveToSlot(int slot) {
    game_->lineAdvice.clear();  // advice belongs to the line that was typed
    if (!isSlot(slot)) return SlotResult::unreadable;
    // A quick save that could not be written must not go into the slot as if it held
    // the game: the slot would get an older state.
    if (!game_->writeQuickSave()) return stopped() ? SlotResult::gameStopped : SlotResult::failed;
    return copyQuickSaveToSlot(folder_, slot) ? SlotResult::done : SlotResult::failed;
}

SlotResult Session::loadFromSlot(int slot) {
    game_->lineAdvice.clear();
    // The loaded slot replaces the quick save whole, so a quick save that could not be
    // written changes nothing; only the critical error stops the game.
    if (!game_->writeQuickSave() && stopped()) return SlotResult::gameStopped;
    return copyAndLoad(slot);
}

std::vector<std::string> Session::takeEvents() {
    return std::exchange(effects_.events, {});
}

FaultList Session::takeFaults() {
    return std::exchange(effects_.faults, {});
}

std::string stateJson(const Game& game, const std::optional<std::string>& inputUtf8,
                      const std::vector<std::string>& events) {
    const World& world = game.world;
    JsonWriter json;
    json.beginObject().key("input");
    if (inputUtf8)
        json.string(*inputUtf8);
    else
        json.null();

    json.key("history").beginArray();
    for (int i = 0; i < kHistorySize; ++i) {
        if (world.historyCommands[i].empty()) continue;
        json.beginObject()
            .key("command")
            .string(cp1250ToUtf8(world.historyCommands[i]))
            .key("answer")
            .string(cp1250ToUtf8(world.historyAnswers[i]))
            .endObject();
    }
    json.endArray();

    json.key("description").string(cp1250ToUtf8(game.description));

    json.key("advice").beginArray();
    for (const Text& advice : game.lineAdvice) json.string(cp1250ToUtf8(advice));
    json.endArray();

    json.key("events").beginArray();
    for (const std::string& e : events) json.string(e);
    json.endArray();

    const int items = std::clamp<int>(world.itemCount, 0, kMaxItems);
    const int rooms = std::clamp<int>(world.roomCount, 0, kMaxNoteRoom);
    json.key("state").beginObject();
    json.key("currentRoom").number(world.currentRoom);
    json.key("previousRoom").number(world.previousRoom);
    json.key("score").number(world.score);
    json.key("turnCount").number(world.turnCount);
    json.key("ruleResult").string(cp1250ToUtf8(world.ruleResult));
    json.key("itemLocation").beginArray().number(0);
    for (int n = 1; n <= items; ++n) json.number(world.itemLocation[n]);
    json.endArray();
    json.key("itemKnown").beginArray().number(0);
    for (int n = 1; n <= items; ++n) json.number(world.itemKnown[n]);
    json.endArray();
    json.key("roomVisit").beginArray();
    for (int r = 0; r <= rooms; ++r) json.number(world.visitOf(r));
    json.endArray();
    json.key("roomNotes").beginArray();
    for (int r = 0; r <= rooms; ++r) json.string(cp1250ToUtf8(world.roomNotes[r]));
    json.endArray();
    json.endObject();

    json.endObject();
    return json.text();
}

}  // namespace marrowick::cli
