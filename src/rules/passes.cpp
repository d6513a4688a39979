#include <algorithm>

#include "rules/rules.hpp"

namespace marrowick {
namespace {

void reportSkipped(Game& game, std::string_view file, int index, const Text& rule,
                   const Text& fault) {
    // Comment lines are not kept, so the file line of a rule is not known; its place
    // among the kept rules and its text find it.
    game.effects.dataFault(
        {Text(file), 0,
         "rule " + std::to_string(index + 1) + " (\"" + rule + "\") is skipped: " + fault});
}

}  // namespace

const Text* findCommandRule(Game& game) {
    const World& w = game.world;
    int count = std::min<int>(w.commandRuleCount, static_cast<int>(w.commandRules.size()));
    for (int i = 0; i < count; ++i) {
        const Text& rule = w.commandRules[i];
        if (!matchesCommand(game, rule)) continue;
        if (auto fault = ruleLineFault(w, rule)) {
            reportSkipped(game, paths::commands, i, rule, *fault);
            continue;
        }
        if (!evaluateConditions(game, rule)) continue;
        if (!game.parser.checkRuleCode(rule)) continue;
        if (!visitTestsHold(w, rule)) continue;
        return &rule;
    }
    return nullptr;
}

void runPerTurnRules(Game& game) {
    const World& w = game.world;
    int count = std::min<int>(w.beforeRuleCount, static_cast<int>(w.beforeRules.size()));
    bool figurineAsked = false;
    for (int i = 0; i < count && !game.gameEnded; ++i) {
        const Text& rule = w.beforeRules[i];
        if (auto fault = ruleLineFault(w, rule)) {
            reportSkipped(game, paths::beforecom, i, rule, *fault);
            continue;
        }
        if (!evaluateConditions(game, rule) || !visitTestsHold(w, rule)) continue;
        if (applyPerTurnRule(game, rule)) figurineAsked = true;
    }
    // Shown once, after the pass, in the colour of the last rule that asked; a game that
    // has ended has no screen left to show it on.
    if (figurineAsked && !game.gameEnded) game.effects.showFigurine(game.figurineColour);
}

}  // namespace marrowick
