#pragma once
// The condition and change lists of a rule line, read into values before anything is
// evaluated, so that a line outside the language is never half carried out.

#include <optional>
#include <vector>

#include "world/world.hpp"

namespace marrowick::rules {

// Condition targets: an item 1..200, or one of these.
inline constexpr int kCurrentRoom = 0;
inline constexpr int kPreviousRoom = -1;
inline constexpr int kRoomGroup = -2;

enum class Operand {
    number,
    room,         // "rm": in the current room
    hands,        // "in": carried
    roomOrHands,  // "ri": in the current room or carried
};

struct Comparison {
    int target = 0;
    bool equals = true;  // "=", else "x"
    Operand operand = Operand::number;
    int value = 0;
};

struct Change {
    int target = 0;
    Operand value = Operand::number;  // number, room ("rm") or roomOrHands ("ri")
    int number = 0;
};

// One comparison ("3x-99") or change ("5=rm") as written: the text before its operator,
// the operator, and the text after it.
struct Operation {
    std::string_view target;
    bool equals = true;  // "=", else "x"
    std::string_view operand;
};
// nullopt when the text has no operator: "=", or for a comparison also "x" (any case).
std::optional<Operation> splitComparison(std::string_view text);
std::optional<Operation> splitChange(std::string_view text);

// One comparison or change of a list read into its value, or nullopt and in `fault` what
// puts it outside the language. The data checker reads lists through these too.
std::optional<Comparison> readComparison(std::string_view text, Text& fault);
std::optional<Change> readChange(std::string_view text, Text& fault);

// A change list as far as it can be read without the world: the changes before the
// first fault, the text of each (for the messages), and that fault. Whether the rooms
// a change names exist is asked of the world when the line is reached.
struct ChangeList {
    std::vector<Change> changes;
    std::vector<Text> texts;
    std::optional<Text> fault;
};
ChangeList readChangeList(std::string_view list);
// The first fault of the list in the world as it stands, nullopt for a sound list.
std::optional<Text> changeListFault(const World& world, const ChangeList& list);

// nullopt and a message in `fault` when the list lies outside the language.
std::optional<std::vector<Comparison>> readConditions(const World& world, std::string_view list,
                                                      Text& fault);

// Splits at every ":" (an empty text gives one empty part).
std::vector<std::string_view> splitAtColons(std::string_view text);

}  // namespace marrowick::rules
