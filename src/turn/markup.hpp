#pragma once
// The text markup of answers and descriptions: "!p" starts a paragraph, "!i" ... "i!"
// highlights. Screens paint the styled runs; the engine never deals in pixels.

#include <span>
#include <string_view>
#include <vector>

#include "world/text.hpp"

namespace marrowick {

struct StyledRun {
    enum class Style {
        plain,              // light orange, size 14
        highlighted,        // light yellow, bold, size 14
        commandLine,        // grey, bold, size 11: a command in the transcript
        paragraphEnd,       // the line feed that ends a paragraph, at size 1
        advice,             // advice after an answer: its own colour
        adviceHighlighted,  // the corrected command in advice, bold
    };
    Style style;
    Text text;  // empty for paragraphEnd
    bool operator==(const StyledRun&) const = default;
};

// Transcript lines that hold advice begin with this mark (never typed: a control byte).
inline constexpr std::string_view kAdviceLineMark = "\x01";

// A text with its markup rendered into runs: every paragraph ends with paragraphEnd.
std::vector<StyledRun> renderMarkup(std::string_view text);
// The same into `runs`, whose texts keep their buffers where they can.
void renderMarkup(std::string_view text, std::vector<StyledRun>& runs);

// Names joined as answers list them, each highlighted: "a", "a and b", "a, b and c".
Text highlightedList(const std::vector<Text>& names);
// The same list appended to `out`.
void appendHighlightedList(Text& out, std::span<const std::string_view> names);

}  // namespace marrowick
