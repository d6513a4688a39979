/*
 * Reads the condition and change lists of rule lines into Comparison and Change values, reporting
 * the first text that lies outside the language. Each list is split at colons and each part at its
 * operator. The target and operand are range-checked before any value is kept. Change lists are
 * read in two steps: readChangeList checks what needs no world, and changeListFault later checks
 * the rooms the player is moved to against the world.
 */
#include "rules/language.hpp"

namespace marrowick::rules {
namespace {

Text quoted(std::string_view s) {
    return "\"" + Text(s) + "\"";
}

std::optional<Operand> operandWord(std::string_view s) {
    if (equalsIgnoreCase(s, "rm")) return Operand::room;
    if (equalsIgnoreCase(s, "in")) return Operand::hands;
    if (equalsIgnoreCase(s, "ri")) return Operand::roomOrHands;
    return std::nullopt;
}

bool isItemTarget(int target) {
    return target >= 1 && target <= kMaxItems;
}

}  // namespace

// Example: "1=3::5x0:" gives "1=3", "", "5x0" and "". An empty part between or after colons stays,
// and later fails as having no operator.
std::vector<std::string_view> splitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == npos ? npos : colon - start));
        if (colon == npos) return parts;
        start = colon + 1;
    }
}

std::optional<Operation> splitComparison(std::string_view text) {
    std::size_t op = text.find('=');
    const bool equals = op != npos;
    // An "=" anywhere wins over an "x". Only without one is the first "x" of either case taken, so
    // "3X-99" is the same test as "3x-99".
    if (!equals) op = findIgnoreCase(text, "x");
    if (op == npos) return std::nullopt;
    return Operation{text.substr(0, op), equals, text.substr(op + 1)};
}

std::optional<Operation> splitChange(std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == npos) return std::nullopt;
    return Operation{text.substr(0, eq), true, text.substr(eq + 1)};
}

std::optional<Comparison> readComparison(std::string_view text, Text& fault) {
    const auto parts = splitComparison(text);
    if (!parts) {
        fault = "the comparison " + quoted(text) + " has neither \"=\" nor \"x\"";
        return std::nullopt;
    }
    Comparison c;
    c.target = leadingNumber(parts->target);
    c.equals = parts->equals;
    // Targets from -2 to 0 are the room values of targetValue. The words rm, in and ri are allowed
    // only on items, since their tests read the item's location.
    if (c.target < kRoomGroup) {
        fault = "the comparison " + quoted(text) + " has a target below -2";
        return std::nullopt;
    }
    if (c.target > kMaxItems) {
        fault = "the comparison " + quoted(text) + " tests item " + std::to_string(c.target) +
                ", which cannot exist";
        return std::nullopt;
    }
    if (auto word = operandWord(parts->operand)) {
        if (!isItemTarget(c.target)) {
            fault = "the comparison " + quoted(text) + " uses " + quoted(parts->operand) +
                    " with a target that is not an item";
            return std::nullopt;
        }
        c.operand = *word;
    } else {
        c.value = leadingNumber(parts->operand);
    }
    return c;
}

// The world is not read. The first comparison outside the language discards the whole list,
// including the comparisons read before it.
std::optional<std::vector<Comparison>> readConditions(const World&, std::string_view list,
                                                      Text& fault) {
    std::vector<Comparison> result;
    for (std::string_view text : splitAtColons(list)) {
        auto c = readComparison(text, fault);
        if (!c) return std::nullopt;
        result.push_back(*c);
    }
    return result;
}

std::optional<Change> readChange(std::string_view text, Text& fault) {
    const auto parts = splitChange(text);
    if (!parts) {
        fault = "the change " + quoted(text) + " has no \"=\"";
        return std::nullopt;
    }
    Change c;
    c.target = leadingNumber(parts->target);
    // The room group (-2) can be compared but not changed.
    if (c.target < kPreviousRoom) {
        fault = "the change " + quoted(text) + " has a target below -1";
        return std::nullopt;
    }
    if (c.target > kMaxItems) {
        fault = "the change " + quoted(text) + " moves item " + std::to_string(c.target) +
                ", which cannot exist";
        return std::nullopt;
    }
    const auto word = operandWord(parts->operand);
    // "in" is checked here as a word, so "0=in" is a fault even though on an item "in" is read as
    // a number.
    if (word && !isItemTarget(c.target)) {
        fault = "the change " + quoted(text) + " uses " + quoted(parts->operand) +
                " with a target that is not an item";
        return std::nullopt;
    }
    if (word && *word != Operand::hands) {
        c.value = *word;
    } else {
        // "in" is no change word; like any other text it reads as the number 0, carried.
        c.number = leadingNumber(parts->operand);
    }
    return c;
}

ChangeList readChangeList(std::string_view list) {
    ChangeList result;
    // An empty list gets its own message instead of failing as one change with no "=".
    if (list.empty()) {
        result.fault = "the change list is empty";
        return result;
    }
    for (std::string_view text : splitAtColons(list)) {
        Text fault;
        auto c = readChange(text, fault);
        if (!c) {
            result.fault = fault;
            return result;
        }
        result.changes.push_back(*c);
        // texts keeps each written form at the same index as its change, for the messages of
        // changeListFault.
        result.texts.emplace_back(text);
    }
    return result;
}

std::optional<Text> changeListFault(const World& world, const ChangeList& list) {
    // The changes before the first fault are reached, in their order, before it.
    for (std::size_t i = 0; i < list.changes.size(); ++i) {
        const Change& c = list.changes[i];
        // The rooms the player can be moved to, or come from, must be rooms of the game.
        if (c.target == kCurrentRoom && !world.isRoom(c.number))
            return "the change " + quoted(std::string_view(list.texts[i])) +
                   " moves the player to room " + std::to_string(c.number) +
                   ", which does not exist";
        // A previous room of 0 is accepted without asking the world.
        if (c.target == kPreviousRoom && c.number != 0 && !world.isRoom(c.number))
            return "the change " + quoted(std::string_view(list.texts[i])) +
                   " sets the previous room to " + std::to_string(c.number) +
                   ", which does not exist";
    }
    // The read fault comes last, since it lies after every change kept in the list.
    return list.fault;
}

}  // namespace marrowick::rules
