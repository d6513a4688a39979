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

std::optional<std::vector<Comparison>> readConditions(const World&, std::string_view list,
                                                      Text& fault) {
    std::vector<Comparison> result;
    for (std::string_view text : splitAtColons(list)) {
        std::size_t op = text.find('=');
        bool equals = op != npos;
        if (!equals) op = findIgnoreCase(text, "x");
        if (op == npos) {
            fault = "the comparison " + quoted(text) + " has neither \"=\" nor \"x\"";
            return std::nullopt;
        }
        Comparison c;
        c.target = leadingNumber(text.substr(0, op));
        c.equals = equals;
        std::string_view operand = text.substr(op + 1);
        if (c.target < kRoomGroup || c.target > kMaxItems) {
            fault = "the comparison " + quoted(text) + " tests " + std::to_string(c.target) +
                    ", which is neither an item nor a room value";
            return std::nullopt;
        }
        if (auto word = operandWord(operand)) {
            if (!isItemTarget(c.target)) {
                fault = "the comparison " + quoted(text) + " uses " + quoted(operand) +
                        " with a target that is not an item";
                return std::nullopt;
            }
            c.operand = *word;
        } else {
            c.value = leadingNumber(operand);
        }
        result.push_back(c);
    }
    return result;
}

ChangeList readChangeList(std::string_view list) {
    ChangeList result;
    if (list.empty()) {
        result.fault = "the change list is empty";
        return result;
    }
    for (std::string_view text : splitAtColons(list)) {
        std::size_t eq = text.find('=');
        if (eq == npos) {
            result.fault = "the change " + quoted(text) + " has no \"=\"";
            return result;
        }
        Change c;
        c.target = leadingNumber(text.substr(0, eq));
        std::string_view value = text.substr(eq + 1);
        if (c.target < kPreviousRoom || c.target > kMaxItems) {
            result.fault = "the change " + quoted(text) + " sets " + std::to_string(c.target) +
                           ", which is neither an item nor a room value";
            return result;
        }
        auto word = operandWord(value);
        if (word && !isItemTarget(c.target)) {
            result.fault = "the change " + quoted(text) + " uses " + quoted(value) +
                           " with a target that is not an item";
            return result;
        }
        if (word && *word != Operand::hands) {
            c.value = *word;
        } else {
            // "in" is no change word; like any other text it reads as the number 0, carried.
            c.number = leadingNumber(value);
        }
        result.changes.push_back(c);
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
        if (c.target == kPreviousRoom && c.number != 0 && !world.isRoom(c.number))
            return "the change " + quoted(std::string_view(list.texts[i])) +
                   " sets the previous room to " + std::to_string(c.number) +
                   ", which does not exist";
    }
    return list.fault;
}

std::optional<std::vector<Change>> readChanges(const World& world, std::string_view list,
                                               Text& fault) {
    ChangeList read = readChangeList(list);
    if (auto f = changeListFault(world, read)) {
        fault = *f;
        return std::nullopt;
    }
    return std::move(read.changes);
}

}  // namespace marrowick::rules
