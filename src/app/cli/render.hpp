#pragma once
// The game's text markup for a terminal: every paragraph starts a new line, highlighted
// words are bold where the terminal can show it, words wrap at the terminal's width.

#include <string>
#include <string_view>
#include <vector>

namespace marrowick::cli {

inline constexpr std::string_view kBoldOn = "\x1b[1m";
inline constexpr std::string_view kBoldOff = "\x1b[0m";

// The lines of a text with markup (Windows-1250) as UTF-8, each at most `width`
// characters wide (a longer word is cut). Blanks at the start of a paragraph are
// dropped; an empty paragraph gives an empty line.
std::vector<std::string> renderForTerminal(std::string_view markup, int width, bool bold);

// UTF-8 text from the data or a save as a terminal may print it: control characters
// (escape sequences among them, and the C1 codes) become blanks.
std::string terminalSafe(std::string_view utf8);

}  // namespace marrowick::cli
