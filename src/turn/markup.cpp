/*
 * Turns the markup of answers into styled runs and builds highlighted name lists. renderMarkup
 * splits the text at each "!p" into paragraphs, splits each paragraph at "!i" and "i!" into plain
 * and highlighted runs, and closes each paragraph with a paragraphEnd run. The list helpers wrap
 * each name in the highlight marks and join the names with commas and a final "and".
 */
#include "turn/markup.hpp"

namespace marrowick {

// The marks are matched exactly: a shouted "HI!" in a text must not close a highlight.
std::vector<StyledRun> renderMarkup(std::string_view text) {
    std::vector<StyledRun> runs;
    renderMarkup(text, runs);
    return runs;
}

void renderMarkup(std::string_view text, std::vector<StyledRun>& runs) {
    using Style = StyledRun::Style;
    std::size_t used = 0;
    // Overwrites the run at `used` where one exists, so its text keeps its buffer, and appends
    // otherwise; the resize at the end drops runs left over from a longer earlier text.
    auto put = [&runs, &used](Style style, std::string_view t) {
        if (used < runs.size()) {
            runs[used].style = style;
            runs[used].text.assign(t);
        } else {
            runs.push_back({style, Text(t)});
        }
        ++used;
    };
    auto add = [&put](Style style, std::string_view t) {
        if (!t.empty()) put(style, t);
    };
    std::string_view rest = text;
    // A do-while, so an empty text still gives one paragraphEnd; a text ending in "!p", such as
    // "a!p", gives plain "a" and one paragraphEnd, with no empty paragraph after it.
    do {
        std::size_t mark = rest.find("!p");
        std::string_view paragraph = rest.substr(0, mark);
        rest = mark == npos ? std::string_view() : rest.substr(mark + 2);
        std::size_t open;
        while ((open = paragraph.find("!i")) != npos) {
            add(Style::plain, paragraph.substr(0, open));
            paragraph = paragraph.substr(open + 2);
            // A highlight with no "i!" runs to the end of its paragraph: "x !iy" gives plain "x "
            // and highlighted "y".
            std::size_t close = paragraph.find("i!");
            add(Style::highlighted, paragraph.substr(0, close));
            paragraph = close == npos ? std::string_view() : paragraph.substr(close + 2);
        }
        add(Style::plain, paragraph);
        put(Style::paragraphEnd, {});
    } while (!rest.empty());
    runs.resize(used);
}

Text highlightedList(const std::vector<Text>& names) {
    std::vector<std::string_view> views(names.begin(), names.end());
    Text out;
    appendHighlightedList(out, views);
    return out;
}

void appendHighlightedList(Text& out, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names give "!ia i!", ", !ib i!", " and !ic i!"; only the last gap takes " and ".
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out.append("!i").append(names[i]).append("i!");
    }
}

}  // namespace marrowick
