#pragma once
// Rule lines read once. The passes run every turn over tables that never change while
// a game runs, so each line is searched for its keys, split and checked only once,
// with the same record searches the passes would otherwise repeat on every line. What
// depends on the world (the rooms a change names, the items, the visits) is still
// asked when a line is reached.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rules/language.hpp"
#include "rules/rules.hpp"
#include "turn/game.hpp"

namespace marrowick::rules {

// The wildcard words a pattern may have at its fixed places.
enum class Wildcard { none, here, inventory, any };

struct RuleLine {
    // ---- The pattern: its codes lower-cased, and the words at the wildcard places.
    std::vector<Text> codes;
    int wildcardVerb = 0;
    Wildcard firstObject = Wildcard::none;
    Wildcard secondObject = Wildcard::none;

    // ---- Tests
    bool hasConditions = false;
    std::vector<Comparison> conditions;
    std::optional<Text> conditionFault;
    bool hasChanges = false;
    ChangeList changes;
    // The first fault of "rbt:", "rbtx" and "prn:", checked in that order.
    std::optional<Text> visitOrPronounFault;
    // False when no world can make the line faulty, which spares the passes the check.
    bool mayBeFaulty = true;
    // The room a line that cannot be faulty wants the player in ("0=" among its
    // conditions): elsewhere its tests fail, so the passes need not run them.
    std::optional<int> onlyInRoom;
    std::optional<int> visitedRoom;    // "rbt:"
    std::optional<int> unvisitedRoom;  // "rbtx"

    // ---- Effects
    Text text;      // "txt:"
    Text addition;  // "ext:"
    Text extra;     // "adt:"
    std::int16_t roomTextVariant = 0;
    std::int16_t exitsVariant = 0;
    std::optional<std::int16_t> moveTakeableTo;  // "mit:"
    std::optional<std::int16_t> moveAllTo;       // "mal:"
    std::optional<std::int16_t> scoreAdded;      // "sco:"
    Text result;                                 // "ret:", "1" without one
    bool setsPronouns = false;                   // "prn:"
    bool pronounsWhileCommandsWait = false;      // its "+"
    int pronounItem = 0;
};

RuleLine readRuleLine(std::string_view line);

// Every line of a table read, and the command rules by what can make them match: the
// whole codes of their patterns and the verb of their wildcards; a wildcard line that
// holds in one room only is listed under its verb and that room instead. Lists keep
// file order.
struct RuleTable {
    std::vector<RuleLine> lines;
    std::unordered_map<Text, std::vector<int>> byCode;
    std::unordered_map<int, std::vector<int>> byWildcardVerb;
    std::unordered_map<std::int64_t, std::vector<int>> byWildcardVerbInRoom;
    static std::int64_t verbInRoom(int verb, int room) {
        return static_cast<std::int64_t>(verb) * (std::int64_t{1} << 32) + room;
    }
};

// The reading of a table, made on first use after the table changed.
const RuleTable& ruleTable(const TableLines& table);

// ---- The pieces of the passes on a line read (see rules.hpp for the rules).
bool matchesCommand(const Game& game, const RuleLine& line, std::string_view lowerCommandCode);
// The wildcard half of matchesCommand, for a line none of whose codes is the command's.
bool wildcardsAccept(const Game& game, const RuleLine& line);
std::optional<Text> ruleLineFault(const World& world, const RuleLine& line);
std::optional<RuleFindings> evaluateConditions(const Game& game, const RuleLine& line);
bool visitTestsHold(const World& world, const RuleLine& line);
void applyCommandRule(Game& game, const RuleLine& line, const RuleFindings& findings);
std::optional<int> applyPerTurnRule(Game& game, const RuleLine& line, const RuleFindings& findings);

}  // namespace marrowick::rules
