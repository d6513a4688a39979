#include <algorithm>

#include "actions/actions.hpp"
#include "rules/lines.hpp"
#include "rules/rules.hpp"
#include "world/record.hpp"

namespace marrowick {

using namespace rules;

namespace {

enum class RuleKind { command, perTurn };

// "mit:" moves what can be taken, "mal:" everything, out of the current room.
void moveItems(World& w, const RuleLine& line) {
    for (bool takeableOnly : {true, false}) {
        const auto& to = takeableOnly ? line.moveTakeableTo : line.moveAllTo;
        if (!to) continue;
        for (int n = 1; n <= std::min<int>(w.itemCount, kMaxItems); ++n)
            if (w.itemLocation[n] == w.currentRoom &&
                (!takeableOnly || hasFlag(w.itemRecord(n), "get:1")))
                w.itemLocation[n] = *to;
    }
}

void applyChanges(Game& game, const RuleLine& line, RuleKind kind, const RuleFindings& findings) {
    if (!line.hasChanges) return;
    // The passes never hand over a line with a fault.
    if (changeListFault(game.world, line.changes)) return;
    World& w = game.world;
    for (const Change& c : line.changes.changes) {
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
            w.itemLocation[c.target] = findings.foundInHands ? kCarried : w.currentRoom;
        } else {
            w.itemLocation[c.target] = number;
        }
    }
}

void addScore(World& w, const RuleLine& line) {
    if (!line.scoreAdded) return;
    // The score is 16-bit; it stops at the bounds instead of wrapping round.
    int sum = w.score + *line.scoreAdded;
    w.score = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
}

const Text& resultCode(World& w, const RuleLine& line) {
    w.ruleResult = line.result;
    return w.ruleResult;
}

void setPronouns(Game& game, const RuleLine& line) {
    if (!line.setsPronouns) return;
    // Without "+" a rule leaves "it" alone while the rest of the typed line still waits.
    if (!line.pronounsWhileCommandsWait && !game.command.pending.empty()) return;
    if (line.pronounItem < 0 || line.pronounItem > kMaxItems) return;
    game.parser.referPronounsTo(line.pronounItem);
}

}  // namespace

namespace rules {

void applyCommandRule(Game& game, const RuleLine& line, const RuleFindings& findings) {
    game.answer = line.text;
    moveItems(game.world, line);
    applyChanges(game, line, RuleKind::command, findings);
    addScore(game.world, line);
    const RuleResult result = ruleResultOf(resultCode(game.world, line));
    if (result == RuleResult::endGame) game.endGame();
    // After the changes, so that the count includes the figurine just put in place.
    if (result == RuleResult::countFigurines) countFigurines(game);
    setPronouns(game, line);
}

std::optional<int> applyPerTurnRule(Game& game, const RuleLine& line,
                                    const RuleFindings& findings) {
    World& w = game.world;
    if (!line.text.empty()) game.appendToLastAnswer(line.text);

    w.roomTextVariant = line.roomTextVariant;
    w.exitsVariant = line.exitsVariant;
    w.descriptionAddition += line.addition;
    w.descriptionExtra += line.extra;

    moveItems(w, line);
    applyChanges(game, line, RuleKind::perTurn, findings);
    addScore(w, line);

    const Text& code = resultCode(w, line);
    std::optional<int> figurine;
    switch (ruleResultOf(code)) {
        case RuleResult::endGame:
            game.endGame();
            break;
        case RuleResult::showFigurine:
            // The 16 bits the colour was always kept in.
            figurine = static_cast<std::int16_t>(leadingNumber(code));
            break;
        default:
            break;
    }
    if (!game.gameEnded) setPronouns(game, line);
    return figurine;
}

}  // namespace rules

RuleResult ruleResultOf(std::string_view code) {
    if (code == "3") return RuleResult::endGame;
    if (code == "4") return RuleResult::stopLine;
    if (code == "5") return RuleResult::countFigurines;
    // The colours of the figurines begin at 11; the code is read as its leading number.
    if (leadingNumber(code) > 10) return RuleResult::showFigurine;
    return RuleResult::plain;
}

void applyCommandRule(Game& game, const Text& rule, const RuleFindings& findings) {
    rules::applyCommandRule(game, readRuleLine(rule), findings);
}

}  // namespace marrowick
