/*
 * Tests a rule line against the command and the world: whether its pattern matches, whether it has
 * a fault, whether its conditions hold and whether its visit tests hold. Exact codes are tried
 * before wildcard words, which look at the item numbers of the parsed objects. evaluateConditions
 * also returns findings that the same rule's changes read later. The string forms at the end read
 * the line again on every call and pass it to the versions in namespace rules.
 */
#include "rules/lines.hpp"
#include "rules/rules.hpp"

namespace marrowick {

using namespace rules;

namespace {

// The location of an item target, or the room value that 0, -1 and -2 stand for.
int targetValue(const World& w, int target) {
    // Example: the comparison "0=12" has target 0 and holds when the current room is 12, while a
    // target of 7 compares the location of item 7.
    switch (target) {
        case kCurrentRoom:
            return w.currentRoom;
        case kPreviousRoom:
            return w.previousRoom;
        case kRoomGroup:
            return w.roomGroup;
        default:
            return w.itemLocation[target];
    }
}

// Whether an item lies within the tables and where the pattern's word wants it.
bool itemIsAt(const World& w, int item, int location) {
    // An item of 0 or below, as for a command without that object, is never here or carried.
    return item > 0 && item <= kMaxItems && w.itemLocation[item] == location;
}

bool wildcardAccepts(const World& w, Wildcard word, int item, bool anyNeedsItem) {
    switch (word) {
        case Wildcard::here:
            return itemIsAt(w, item, w.currentRoom);
        case Wildcard::inventory:
            return itemIsAt(w, item, kCarried);
        case Wildcard::any:
            return !anyNeedsItem || item > 0;
        // A line with no wildcard word at that place never matches through this, only through its
        // exact codes.
        case Wildcard::none:
            break;
    }
    return false;
}

}  // namespace

namespace rules {

bool matchesCommand(const Game& game, const RuleLine& line, std::string_view lowerCommandCode) {
    // Codes are compared as written, so the caller must pass the command code lower-cased, as the
    // line's codes are.
    for (const Text& code : line.codes)
        if (code == lowerCommandCode) return true;
    return wildcardsAccept(game, line);
}

bool wildcardsAccept(const Game& game, const RuleLine& line) {
    const ParsedCommand& p = game.command;
    if (line.wildcardVerb != p.verbCode) return false;
    const World& w = game.world;
    // The second object's word, where there is one, decides alone; "any" there still
    // wants a second item, while "any" for the first accepts a command without objects.
    if (line.secondObject != Wildcard::none)
        return wildcardAccepts(w, line.secondObject, p.objects[2].item, true);
    return wildcardAccepts(w, line.firstObject, p.objects[1].item, false);
}

std::optional<Text> ruleLineFault(const World& world, const RuleLine& line) {
    // Only lines flagged when read can have a fault. The condition fault comes first, then the
    // change list checked against the world, then a visit or pronoun fault.
    if (!line.mayBeFaulty) return std::nullopt;
    if (line.hasConditions && line.conditionFault) return line.conditionFault;
    if (line.hasChanges)
        if (auto fault = changeListFault(world, line.changes)) return fault;
    return line.visitOrPronounFault;
}

std::optional<RuleFindings> evaluateConditions(const Game& game, const RuleLine& line) {
    RuleFindings found;
    // A line without conditions holds with empty findings; one whose conditions could not be read
    // never holds.
    if (!line.hasConditions) return found;
    if (line.conditionFault) return std::nullopt;
    const World& w = game.world;
    for (const Comparison& c : line.conditions) {
        bool holds = false;
        switch (c.operand) {
            case Operand::number:
                holds = targetValue(w, c.target) == c.value;
                break;
            case Operand::room:
                holds = w.itemLocation[c.target] == w.currentRoom;
                break;
            case Operand::hands:
                holds = w.itemLocation[c.target] == kCarried;
                break;
            case Operand::roomOrHands: {
                bool carried = w.itemLocation[c.target] == kCarried;
                holds = carried || w.itemLocation[c.target] == w.currentRoom;
                // The same rule's "ri" changes put the new item where the old one was.
                if (carried && c.equals) found.foundInHands = true;
                break;
            }
        }
        // For an "x" comparison the test must fail: "3x-99" passes unless item 3 is at -99. The
        // first comparison that disagrees ends the whole test.
        if (holds != c.equals) return std::nullopt;
    }
    return found;
}

bool visitTestsHold(const World& world, const RuleLine& line) {
    if (line.visitedRoom) {
        int visit = world.visitOf(*line.visitedRoom);
        // Any other visit count fails the "rbt:" test.
        if (visit != 1 && visit != 2) return false;
    }
    if (line.unvisitedRoom && world.visitOf(*line.unvisitedRoom) != 0) return false;
    return true;
}

}  // namespace rules

bool matchesCommand(const Game& game, std::string_view rule) {
    return rules::matchesCommand(game, readRuleLine(rule), toLower(game.command.commandCode));
}

std::optional<Text> ruleLineFault(const World& world, std::string_view rule) {
    return rules::ruleLineFault(world, readRuleLine(rule));
}

std::optional<RuleFindings> evaluateConditions(const Game& game, std::string_view rule) {
    return rules::evaluateConditions(game, readRuleLine(rule));
}

bool visitTestsHold(const World& world, std::string_view rule) {
    return rules::visitTestsHold(world, readRuleLine(rule));
}

}  // namespace marrowick
