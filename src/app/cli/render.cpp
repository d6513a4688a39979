/*
 * Turns the game's marked-up Windows-1250 text into terminal lines. renderForTerminal flattens the
 * runs from renderMarkup into one cell per byte and collects a paragraph until a paragraphEnd run.
 * wrapParagraph splits that paragraph into words at blanks and packs the words greedily into
 * lines. emit converts each finished line to UTF-8. terminalSafe separately blanks out control
 * bytes in UTF-8 text.
 */
#include "app/cli/render.hpp"

#include <algorithm>

#include "turn/markup.hpp"
#include "world/text.hpp"

namespace marrowick::cli {
namespace {

// One character of Windows-1250 text, one column wide, and whether it is highlighted.
struct Cell {
    char c;
    bool highlighted;
};
using Word = std::vector<Cell>;

// Each stretch of equally highlighted cells is converted once and, when styled, gets one bold
// on/off pair: plain "ab" then highlighted "cd" gives "ab", kBoldOn, "cd", kBoldOff.
std::string emit(const std::vector<Cell>& cells, bool bold) {
    std::string out;
    std::size_t i = 0;
    while (i < cells.size()) {
        std::size_t j = i;
        while (j < cells.size() && cells[j].highlighted == cells[i].highlighted) ++j;
        std::string piece;
        for (std::size_t k = i; k < j; ++k) piece += cells[k].c;
        const bool styled = bold && cells[i].highlighted;
        if (styled) out += kBoldOn;
        out += cp1250ToUtf8(piece);
        if (styled) out += kBoldOff;
        i = j;
    }
    return out;
}

void wrapParagraph(const std::vector<Cell>& paragraph, std::size_t width, bool bold,
                   std::vector<std::string>& lines) {
    // Begins with one empty word; runs of blanks, leading ones included, never start another empty
    // word.
    std::vector<Word> words(1);
    for (const Cell& cell : paragraph) {
        if (cell.c == ' ') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back().push_back(cell);
        }
    }
    if (words.back().empty()) words.pop_back();

    std::vector<Cell> line;
    auto flush = [&] {
        lines.push_back(emit(line, bold));
        line.clear();
    };
    for (const Word& word : words) {
        // Width 10, line "hello" (5 cells), next word 5 cells: 5 + 1 + 5 = 11 > 10, so the line is
        // flushed first.
        if (!line.empty() && line.size() + 1 + word.size() > width) flush();
        // A blank inside a highlighted stretch stays highlighted.
        if (!line.empty())
            line.push_back({' ', line.back().highlighted && word.front().highlighted});
        // Only a word wider than the whole line is cut.
        for (const Cell& cell : word) {
            if (line.size() == width) flush();
            line.push_back(cell);
        }
    }
    // The last flush is unconditional, so a paragraph without words still gives one empty line.
    flush();
}

}  // namespace

std::vector<std::string> renderForTerminal(std::string_view markup, int width, bool bold) {
    const std::size_t columns = static_cast<std::size_t>(std::max(width, 10));
    std::vector<std::string> lines;
    std::vector<Cell> paragraph;
    for (const StyledRun& run : renderMarkup(markup)) {
        if (run.style == StyledRun::Style::paragraphEnd) {
            wrapParagraph(paragraph, columns, bold, lines);
            paragraph.clear();
            continue;
        }
        const bool highlighted = run.style == StyledRun::Style::highlighted;
        for (char c : run.text) paragraph.push_back({isControlCharacter(c) ? ' ' : c, highlighted});
    }
    return lines;
}

std::string terminalSafe(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // C1 codes U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F in UTF-8; both bytes become
        // one blank.
        const bool c1 = c == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) ++i;
        out += c1 || isControlCharacter(static_cast<char>(c)) ? ' ' : static_cast<char>(c);
    }
    return out;
}

}  // namespace marrowick::cli
