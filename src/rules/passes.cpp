#include <algorithm>

#include "rules/lines.hpp"
#include "rules/rules.hpp"

namespace marrowick {

using namespace rules;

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

void readRuleTables(const World& world) {
    ruleTable(world.commandRules);
    ruleTable(world.beforeRules);
}

CommandRuleMatch findCommandRule(Game& game) {
    const World& w = game.world;
    const RuleTable& table = ruleTable(w.commandRules);
    int count = std::min<int>(w.commandRuleCount, static_cast<int>(w.commandRules.size()));
    const Text code = toLower(game.command.commandCode);

    // Only rules that list the command's code or have wildcards of its verb can match;
    // they are tried in file order, as a scan of every line would reach them. Of the
    // wildcard lines that hold in one room only, those of the current room are tried.
    static const std::vector<int> kNone;
    auto listOf = [](const auto& index, const auto& key) -> const std::vector<int>& {
        auto found = index.find(key);
        return found == index.end() ? kNone : found->second;
    };
    const std::vector<int>& listed = listOf(table.byCode, code);
    const std::vector<int>& wild = listOf(table.byWildcardVerb, game.command.verbCode);
    const std::vector<int>& wildHere = listOf(
        table.byWildcardVerbInRoom, RuleTable::verbInRoom(game.command.verbCode, w.currentRoom));
    std::size_t a = 0;
    std::size_t b = 0;
    std::size_t h = 0;
    // The next wildcard line of the two lists, which share none.
    auto wildLeft = [&] { return b < wild.size() || h < wildHere.size(); };
    auto nextWild = [&] {
        if (h == wildHere.size() || (b < wild.size() && wild[b] < wildHere[h])) return wild[b];
        return wildHere[h];
    };
    auto takeWild = [&] {
        if (h == wildHere.size() || (b < wild.size() && wild[b] < wildHere[h]))
            ++b;
        else
            ++h;
    };
    while (a < listed.size() || wildLeft()) {
        int i;
        // A rule listing the code matches; one that only has wildcards of the verb
        // matches when they accept the objects.
        bool matches = true;
        if (!wildLeft() || (a < listed.size() && listed[a] <= nextWild())) {
            i = listed[a++];
            if (wildLeft() && nextWild() == i) takeWild();
        } else {
            i = nextWild();
            takeWild();
            matches = wildcardsAccept(game, table.lines[i]);
        }
        if (i >= count) break;
        if (!matches) continue;
        const RuleLine& line = table.lines[i];
        const Text& rule = w.commandRules[i];
        if (line.mayBeFaulty)
            if (auto fault = ruleLineFault(w, line)) {
                reportSkipped(game, paths::commands, i, rule, *fault);
                continue;
            }
        const std::optional<RuleFindings> found = evaluateConditions(game, line);
        if (!found) continue;
        if (!codeTestHolds(game.command, rule)) continue;
        if (!visitTestsHold(w, line)) continue;
        return {&rule, *found};
    }
    return {};
}

void runPerTurnRules(Game& game) {
    const World& w = game.world;
    const RuleTable& table = ruleTable(w.beforeRules);
    int count = std::min<int>(w.beforeRuleCount, static_cast<int>(w.beforeRules.size()));
    std::optional<int> figurine;
    for (int i = 0; i < count && !game.gameEnded; ++i) {
        const RuleLine& line = table.lines[i];
        if (line.onlyInRoom && *line.onlyInRoom != w.currentRoom) continue;
        if (line.mayBeFaulty)
            if (auto fault = ruleLineFault(w, line)) {
                reportSkipped(game, paths::beforecom, i, w.beforeRules[i], *fault);
                continue;
            }
        const std::optional<RuleFindings> found = evaluateConditions(game, line);
        if (!found || !visitTestsHold(w, line)) continue;
        if (const std::optional<int> colour = applyPerTurnRule(game, line, *found))
            figurine = colour;
    }
    // Shown once, after the pass, in the colour of the last rule that asked; a game that
    // has ended has no screen left to show it on.
    if (figurine && !game.gameEnded) game.effects.showFigurine({*figurine});
}

}  // namespace marrowick
