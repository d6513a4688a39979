#include <algorithm>

#include "actions/actions.hpp"
#include "rules/language.hpp"
#include "rules/rules.hpp"
#include "world/record.hpp"

namespace marrowick {

using namespace rules;

namespace {

enum class RuleKind { command, perTurn };

// "mit:" moves what can be taken, "mal:" everything, out of the current room.
void moveItems(World& w, std::string_view rule) {
    for (std::string_view key : {"mit:", "mal:"}) {
        if (!hasKey(rule, key)) continue;
        std::int16_t to = numberValue(rule, key);
        bool takeableOnly = key == "mit:";
        for (int n = 1; n <= std::min<int>(w.itemCount, kMaxItems); ++n)
            if (w.itemLocation[n] == w.currentRoom &&
                (!takeableOnly || hasFlag(w.itemRecord(n), "get:1")))
                w.itemLocation[n] = to;
    }
}

void applyChanges(Game& game, std::string_view rule, RuleKind kind) {
    if (!hasKey(rule, "chg:")) return;
    Text fault;
    auto changes = readChanges(game.world, fieldValue(rule, "chg:"), fault);
    if (!changes) return;  // the passes never hand over such a line
    World& w = game.world;
    for (const Change& c : *changes) {
        auto number = static_cast<std::int16_t>(c.number);
        if (c.target == kCurrentRoom) {
            w.previousRoom = w.currentRoom;
            w.currentRoom = number;
            // A per-turn rule only asks for another pass, which then sees the new room.
            if (kind == RuleKind::command)
                game.enterRoom();
            else
                w.repeatTurnPass = true;
        } else if (c.target == kPreviousRoom) {
            w.previousRoom = number;
        } else if (c.value == Operand::room) {
            w.itemLocation[c.target] = w.currentRoom;
        } else if (c.value == Operand::roomOrHands) {
            w.itemLocation[c.target] = game.foundInHands ? kCarried : w.currentRoom;
        } else {
            w.itemLocation[c.target] = number;
        }
    }
}

void addScore(World& w, std::string_view rule) {
    if (!hasKey(rule, "sco:")) return;
    // The score is 16-bit; it stops at the bounds instead of wrapping round.
    int sum = w.score + numberValue(rule, "sco:");
    w.score = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
}

Text resultCode(World& w, std::string_view rule) {
    w.ruleResult = hasKey(rule, "ret:") ? fieldValue(rule, "ret:") : Text("1");
    return w.ruleResult;
}

void setPronouns(Game& game, std::string_view rule) {
    if (!hasKey(rule, "prn:")) return;
    Text value = fieldValue(rule, "prn:");
    // Without "+" a rule leaves "it" alone while the rest of the typed line still waits.
    if (!value.starts_with('+') && !game.parser.pendingCommand.empty()) return;
    int item = leadingNumber(value);
    if (item < 0 || item > kMaxItems) return;
    game.parser.pronounItems[1] = item;
    game.parser.pronounItems[2] = item;
}

}  // namespace

void applyCommandRule(Game& game, const Text& rule) {
    game.answer = fieldValue(rule, "txt:");
    moveItems(game.world, rule);
    applyChanges(game, rule, RuleKind::command);
    addScore(game.world, rule);
    Text result = resultCode(game.world, rule);
    if (result == "3") game.endGame();
    // After the changes, so that the count includes the figurine just put in place.
    if (result == "5") countFigurines(game);
    setPronouns(game, rule);
}

bool applyPerTurnRule(Game& game, const Text& rule) {
    World& w = game.world;
    Text text = fieldValue(rule, "txt:");
    if (!text.empty()) game.appendToLastAnswer(text);

    auto variant = [&](std::string_view prefix) -> std::int16_t {
        for (int k = 1; k <= 4; ++k)
            if (containsIgnoreCase(rule, Text(prefix) + std::to_string(k))) return k;
        return 0;
    };
    w.roomTextVariant = variant("at:");
    w.exitsVariant = variant("ae:");
    w.descriptionAddition += fieldValue(rule, "ext:");
    w.descriptionExtra += fieldValue(rule, "adt:");

    moveItems(w, rule);
    applyChanges(game, rule, RuleKind::perTurn);
    addScore(w, rule);

    Text result = resultCode(w, rule);
    bool figurine = false;
    if (result == "3") {
        game.endGame();
    } else if (leadingNumber(result) > 10) {
        game.figurineColour = leadingNumber(result);
        figurine = true;
    }
    if (!game.gameEnded) setPronouns(game, rule);
    return figurine;
}

}  // namespace marrowick
