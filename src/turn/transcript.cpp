#include "turn/game.hpp"

#include <algorithm>

namespace marrowick {
namespace {
constexpr std::size_t kWrapWidth = 75;
}

int Game::exchangesAddedSince(std::int16_t turnCountBefore) const {
    return std::clamp<int>(static_cast<std::int16_t>(world.turnCount - turnCountBefore), 0,
                           kHistorySize);
}

void Game::layoutTranscript() {
    int i = 0;
    // Past the last line the older exchanges are left out rather than written past it.
    // The lines keep their buffers from one layout to the next.
    auto store = [&](std::string_view prefix, std::string_view line) {
        if (i >= kTranscriptLines) return false;
        transcriptLines[i].assign(prefix).append(line);
        return true;
    };
    // A text wrapped into lines at the wrap width, each line after `prefix`. False when
    // the transcript is full.
    auto storeWrapped = [&](std::string_view rest, std::string_view prefix) {
        for (;;) {
            const std::size_t mark = rest.find("!p");
            std::string_view paragraph = rest.substr(0, mark);
            std::string_view remainder = mark == npos ? std::string_view() : rest.substr(mark + 2);
            if (paragraph.size() > kWrapWidth) {
                const std::size_t blank = paragraph.rfind(' ', kWrapWidth - 1);
                // A blank in the first place would put the same paragraph back for ever.
                if (blank != npos && blank > 0) {
                    // The wrapped part and what followed it; a "!p" that ended the answer
                    // comes along, but it only ever ends the last line.
                    remainder = rest.substr(blank);
                    paragraph = paragraph.substr(0, blank + 1);
                }
            }
            if (!store(prefix, paragraph)) return false;
            if (remainder.empty()) return true;
            ++i;
            rest = remainder;
        }
    };
    for (int j = 0; j < kHistorySize; ++j) {
        const Text& command = world.historyCommands[j];
        if (command.empty()) continue;
        if (!store(">", command)) break;
        ++i;
        if (!storeWrapped(world.historyAnswers[j], {})) break;
        bool full = false;
        for (const Text& advice : historyAdvice[j]) {
            ++i;
            if (!storeWrapped(advice, kAdviceLineMark)) {
                full = true;
                break;
            }
        }
        if (full) break;
        ++i;
        if (!store(">  ", {})) break;
        ++i;
    }
    transcriptLineCount = i;
    for (int k = i; k < kTranscriptLines; ++k) transcriptLines[k].clear();
    commandBox.clear();
    scrollBarVisible = transcriptLineCount >= kTranscriptBoxes;
    scrollBarMaximum = scrollBarVisible ? transcriptLineCount - kTranscriptBoxes : 0;
    transcriptTop = 0;
    renderTranscript();
}

void Game::setTranscriptTop(int top) {
    transcriptTop = std::clamp(top, 0, scrollBarMaximum);
    renderTranscript();
}

void Game::renderTranscript() {
    using Style = StyledRun::Style;
    for (int box = 0; box < kTranscriptBoxes; ++box) {
        // The runs are rewritten in place, so that their texts keep their buffers.
        auto& runs = transcriptBoxes[box];
        const int k = transcriptTop + box;
        if (k >= transcriptLineCount) {
            runs.clear();
            continue;
        }
        Text& line = transcriptLines[k];
        if (!line.empty() && line[0] == '>') {
            runs.resize(1);
            runs[0].style = Style::commandLine;
            runs[0].text.assign(line, 1);
            continue;
        }
        // A highlight cut by the wrap goes on at the start of the next line.
        const std::size_t close = line.find("i!");
        const std::size_t open = line.find("!i");
        if (close != npos && (open == npos || close < open)) {
            const std::size_t at = line.starts_with(kAdviceLineMark) ? kAdviceLineMark.size() : 0;
            line.insert(at, "!i");
        }
        if (line.starts_with(kAdviceLineMark)) {
            renderMarkup(std::string_view(line).substr(kAdviceLineMark.size()), runs);
            for (StyledRun& run : runs) {
                if (run.style == Style::plain) run.style = Style::advice;
                if (run.style == Style::highlighted) run.style = Style::adviceHighlighted;
            }
            continue;
        }
        renderMarkup(line, runs);
    }
}

void Game::appendToLastAnswer(const Text& text) {
    world.historyAnswers[0] += "!p " + text;
    layoutTranscript();
}

}  // namespace marrowick
