#include "rules/language.hpp"
#include "rules/rules.hpp"
#include "world/record.hpp"

namespace marrowick {

using namespace rules;

namespace {

bool hasConditions(std::string_view rule) {
    return hasKey(rule, "con:") && fieldValue(rule, "con:") != "0";
}

std::optional<Text> roomNumberFault(std::string_view rule, std::string_view key) {
    if (!hasKey(rule, key)) return std::nullopt;
    int room = numberValue(rule, key);
    if (room >= 0 && room <= kMaxVisitRoom) return std::nullopt;
    return "\"" + Text(key) + "\" names room " + std::to_string(room) +
           ", beyond the rooms whose visits are kept";
}

// The location of an item target, or the room value that 0, -1 and -2 stand for.
int targetValue(const World& w, int target) {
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
    return item > 0 && item <= kMaxItems && w.itemLocation[item] == location;
}

// One wildcard word of a pattern, or nullopt when the text is none of the three.
std::optional<bool> wildcardAccepts(const World& w, std::string_view word, int item,
                                    bool anyNeedsItem) {
    if (equalsIgnoreCase(word, "hre")) return itemIsAt(w, item, w.currentRoom);
    if (equalsIgnoreCase(word, "inv")) return itemIsAt(w, item, kCarried);
    if (equalsIgnoreCase(word, "any")) return !anyNeedsItem || item > 0;
    return std::nullopt;
}

std::string_view slice(std::string_view s, std::size_t from, std::size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string_view();
}

}  // namespace

bool matchesCommand(const Game& game, std::string_view rule) {
    const Parser& p = game.parser;
    std::string_view pattern = rule.substr(0, rule.find('/'));
    for (std::string_view code : splitAtColons(pattern))
        if (equalsIgnoreCase(code, p.commandCode)) return true;

    // Wildcards are read from fixed places at the start of the line only.
    if (leadingNumber(slice(rule, 0, 3)) != p.verbCode) return false;
    const World& w = game.world;
    // The second object's word, where there is one, decides alone; "any" there still
    // wants a second item, while "any" for the first accepts a command without objects.
    if (auto second = wildcardAccepts(w, slice(rule, 8, 3), p.objectItem[2], true)) return *second;
    return wildcardAccepts(w, slice(rule, 3, 3), p.objectItem[1], false).value_or(false);
}

std::optional<Text> ruleLineFault(const World& world, std::string_view rule) {
    Text fault;
    if (hasConditions(rule) && !readConditions(world, fieldValue(rule, "con:"), fault))
        return fault;
    if (hasKey(rule, "chg:") && !readChanges(world, fieldValue(rule, "chg:"), fault)) return fault;
    if (auto f = roomNumberFault(rule, "rbt:")) return f;
    if (auto f = roomNumberFault(rule, "rbtx")) return f;
    if (hasKey(rule, "prn:")) {
        int item = numberValue(rule, "prn:");
        if (item < 0 || item > kMaxItems)
            return "\"prn:\" names item " + std::to_string(item) + ", which cannot exist";
    }
    return std::nullopt;
}

bool evaluateConditions(Game& game, std::string_view rule) {
    game.foundInHands = false;
    if (!hasConditions(rule)) return true;
    Text fault;
    auto comparisons = readConditions(game.world, fieldValue(rule, "con:"), fault);
    if (!comparisons) return false;
    const World& w = game.world;
    for (const Comparison& c : *comparisons) {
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
                if (carried && c.equals) game.foundInHands = true;
                break;
            }
        }
        if (holds != c.equals) return false;
    }
    return true;
}

bool visitTestsHold(const World& world, std::string_view rule) {
    if (hasKey(rule, "rbt:")) {
        int visit = world.visitOf(numberValue(rule, "rbt:"));
        if (visit != 1 && visit != 2) return false;
    }
    if (hasKey(rule, "rbtx") && world.visitOf(numberValue(rule, "rbtx")) != 0) return false;
    return true;
}

}  // namespace marrowick
