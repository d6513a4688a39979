#pragma once
// The rule language of commands.dat and beforecom.dat and the two passes that run it.

#include <optional>

#include "turn/game.hpp"

namespace marrowick {

// What a rule's "ret:" code asks for after its other effects. World::ruleResult keeps
// the code as the rule wrote it, kPlainResult for a rule without one.
enum class RuleResult {
    plain,           // nothing more (1, and any code not named here)
    endGame,         // 3: the game is won
    stopLine,        // 4: the commands left on the typed line are dropped
    countFigurines,  // 5: a command rule appends the figurine count
    showFigurine,    // 11 and above: a per-turn rule shows the figurine of that colour
};
inline constexpr std::string_view kPlainResult = "1";
RuleResult ruleResultOf(std::string_view code);

// Reads both rule tables, so that the first command does not wait for it; the passes
// read a table on first use after it changed in any case.
void readRuleTables(const World& world);

// What the tests of a rule line found that its changes need.
struct RuleFindings {
    // A "ri" comparison found its item in the hands: the same line's "ri" changes put
    // the new item into the hands as well.
    bool foundInHands = false;
};

// The first command rule that answers the current command (no rule when none does),
// and what its tests found.
struct CommandRuleMatch {
    const Text* rule = nullptr;
    RuleFindings findings;
};
CommandRuleMatch findCommandRule(Game& game);
// The effects of a command rule; its text becomes game.answer.
void applyCommandRule(Game& game, const Text& rule, const RuleFindings& findings = {});
// Every per-turn rule whose tests hold fires, in file order, until the game ends.
void runPerTurnRules(Game& game);

// ---- The pieces of the passes

// Whether a command rule's pattern (the codes before the first "/") accepts the current
// command: a whole command code, or a wildcard code at the start of the line.
bool matchesCommand(const Game& game, std::string_view rule);

// What is wrong with a rule line that lies outside the language, nullopt for a sound
// line. A faulty line is skipped by both passes and never evaluated.
std::optional<Text> ruleLineFault(const World& world, std::string_view rule);

// The "con:" list: what its tests found when they all hold, nullopt when one fails. A
// line with a fault fails.
std::optional<RuleFindings> evaluateConditions(const Game& game, std::string_view rule);

// "rbt:" (the room has been entered) and "rbtx" (never entered), where the line has them.
bool visitTestsHold(const World& world, std::string_view rule);

}  // namespace marrowick
