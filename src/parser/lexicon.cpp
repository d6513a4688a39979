// The word list and the verb list, and the word-class marks of a line's words.

#include <algorithm>

#include "parser/marks.hpp"
#include "parser/parser.hpp"

namespace marrowick {

namespace {

constexpr std::string_view kAbbreviationMarker = "..";

bool isEndLine(std::string_view line) {
    return equalsIgnoreCase(line, "*end");
}

// The text a list line offers for comparison: a further form without its "+".
std::string_view entryText(std::string_view entry) {
    return !entry.empty() && entry.front() == '+' ? entry.substr(1) : entry;
}

struct ListScan {
    bool endFound = false;
    bool cut = false;  // more than `maxLines` lines stood before "*end"
};

// Gives `visit` the lines of a list file's content from the first one to "*end", cut
// as readLines cuts a file, at most `maxLines` of them, and then "*end" itself: every
// scan stops there, whether the file has it or not. The lines are looked at where
// they stand in the content: the expansion of abbreviations reads the whole list
// for every word it writes out.
template <class Visit>
ListScan scanListLines(std::string_view content, int maxLines, Visit&& visit) {
    ListScan scan;
    int count = 0;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t cr = content.find('\r', start);
        const std::string_view line =
            content.substr(start, cr == std::string_view::npos ? cr : cr - start);
        if (isEndLine(line)) {
            scan.endFound = true;
            break;
        }
        if (count == maxLines) {
            scan.cut = true;
            break;
        }
        visit(line);
        ++count;
        if (cr == std::string_view::npos) break;
        start = cr + 1;
        if (start < content.size() && content[start] == '\n') ++start;
    }
    visit(std::string_view("*end"));
    return scan;
}

}  // namespace

Parser::ListFile Parser::readListFile(std::string_view gamePath, int maxLines) const {
    ListFile file;
    auto content = readWholeFile(folder_->resolve(gamePath));
    if (!content) {
        file.missing = true;
        return file;
    }
    const ListScan scan = scanListLines(
        *content, maxLines, [&](std::string_view line) { file.lines.emplace_back(line); });
    file.endFound = scan.endFound;
    file.cut = scan.cut;
    file.content = std::move(*content);
    return file;
}

void Parser::loadWordLists(FaultList& faults) {
    auto load = [&](std::string_view gamePath, int maxLines) {
        ListFile file = readListFile(gamePath, maxLines);
        if (file.missing) {
            faults.push_back({Text(gamePath), 0, "the file cannot be read"});
            return file;
        }
        if (file.cut)
            faults.push_back({Text(gamePath), maxLines + 1,
                              "more than " + std::to_string(maxLines) +
                                  " lines before \"*end\"; the rest is ignored"});
        else if (!file.endFound)
            faults.push_back({Text(gamePath), 0, "no line \"*end\""});
        return file;
    };
    auto lists = std::make_shared<WordLists>();
    ListFile wordFile = load(paths::wordList, kMaxWordListLines);
    lists->words = std::move(wordFile.lines);
    if (!wordFile.missing) lists->wordFile = std::move(wordFile.content);
    lists->verbs = std::move(load(paths::verbList, kMaxVerbListLines).lines);
    lists->index = indexOf(lists->words);
    lists_ = std::move(lists);
}

std::span<const Text> Parser::wordListLines() const {
    return words();
}

std::span<const Text> Parser::verbListLines() const {
    return verbs();
}

Parser::WordIndex Parser::indexOf(const std::vector<Text>& words) {
    WordIndex index;
    int section = -1;
    int base = -1;
    for (int e = 0; e < static_cast<int>(words.size()); ++e) {
        const Text& entry = words[e];
        const bool mark = !entry.empty() && entry.front() == '*';
        if (mark) {
            section = e;
            base = -1;
        }
        index.section.push_back(section);
        index.base.push_back(base);
        if (!mark && (entry.empty() || entry.front() != '+')) base = e;
        index.lines[toLower(entryText(entry))].push_back(e);
        index.sortedEntries.emplace_back(toLower(entry), e);
    }
    std::sort(index.sortedEntries.begin(), index.sortedEntries.end());
    index.lastSection = section;
    return index;
}

std::vector<int> Parser::linesBeginningWith(std::string_view word) const {
    const Text lower = toLower(word);
    const auto& sorted = wordIndex().sortedEntries;
    std::vector<int> lines;
    auto it =
        std::lower_bound(sorted.begin(), sorted.end(), lower,
                         [](const std::pair<Text, int>& e, const Text& w) { return e.first < w; });
    for (; it != sorted.end() && it->first.starts_with(lower); ++it) lines.push_back(it->second);
    std::sort(lines.begin(), lines.end());
    return lines;
}

const std::vector<int>& Parser::wordLines(std::string_view word) const {
    static const std::vector<int> kNone;
    const auto& lines = wordIndex().lines;
    auto found = lines.find(toLower(word));
    return found == lines.end() ? kNone : found->second;
}

const Text& Parser::classOfLine(int e, const Text& carried) const {
    const int section = wordIndex().section[e];
    return section < 0 ? carried : words()[section];
}

const Text& Parser::classAt(int slot) const {
    static const Text kNone;
    if (slot < 0 || slot > lastWordIndex || slot >= kWordSlots) return kNone;
    return lineClasses[slot];
}

template <class Visit>
void Parser::scanLines(const std::vector<int>& lines, Visit&& visit) {
    const Text carried = currentClass_;
    for (int e : lines) {
        currentClass_ = classOfLine(e, carried);
        visit(e);
    }
    // Without a section mark the class stays the one carried in.
    if (wordIndex().lastSection >= 0) currentClass_ = words()[wordIndex().lastSection];
}

void Parser::addClass(int slot) {
    Text& mark = lineClasses[slot];
    mark = mark.empty() ? currentClass_ : "?" + mark + currentClass_;
}

void Parser::lookUpExactly() {
    for (int i = 0; i <= lastWordIndex; ++i) {
        // Each line the word matches adds the class of its section.
        scanLines(wordLines(lineWords[i]), [&](int) { addClass(i); });
        if (lineClasses[i].empty()) lineClasses[i] = "???";
    }
}

void Parser::lookUpAbbreviations() {
    for (int i = 0; i <= lastWordIndex; ++i) {
        Text& word = lineWords[i];
        if (lineClasses[i] != "???" || word.size() <= 2) continue;
        // A whole word the game knows as scenery ("fish", "stamp") is meant as typed,
        // not as the beginning of a longer word ("fisherman", "stamped").
        if (sceneryListHolds(word)) continue;
        // Each line the word begins adds the class of its section.
        const std::vector<int> begun = linesBeginningWith(word);
        if (!begun.empty()) lineClasses[i].clear();
        scanLines(begun, [&](int) { addClass(i); });
        word += kAbbreviationMarker;
    }
}

void Parser::markAdverbs() {
    for (int i = 0; i <= lastWordIndex; ++i) {
        std::string_view word = lineWords[i];
        if (lineClasses[i] != "???") continue;
        if (word.ends_with(kAbbreviationMarker)) word.remove_suffix(kAbbreviationMarker.size());
        if (endsWithIgnoreCase(word, "ly")) lineClasses[i] = "*adv";
    }
}

void Parser::runContextRules() {
    // Each set sees only the words whose mark is its own when it reaches them; every
    // rule that applies sets the mark, so the last one that applies wins.
    auto runSet = [this](std::string_view setMark, auto&& rules) {
        for (int i = 0; i <= lastWordIndex; ++i) {
            if (!equalsIgnoreCase(lineClasses[i], setMark)) continue;
            const Text& prev = classAt(i - 1);
            const Text& prev2 = classAt(i - 2);
            const Text& next = classAt(i + 1);
            const bool first = i == 0;
            const bool last = i == lastWordIndex;
            const bool firstAfterAdverb = first || (i == 1 && equalsIgnoreCase(prev, "*adv"));
            rules(i, prev, prev2, next, last, firstAfterAdverb);
        }
    };

    // prev2 exists only from slot 2 on; classAt gives "" before slot 0.
    auto afterListedConj = [this](int i, const Text& prev, const Text& prev2, const Text& next,
                                  bool last) {
        return i >= 2 && equalsIgnoreCase(prev, "*conj") && isOneOf(prev2, {"*n", "*conj"}) &&
               (equalsIgnoreCase(next, "*conj") || last);
    };

    runSet("?*vb*n", [&](int i, const Text& prev, const Text& prev2, const Text& next, bool last,
                         bool firstAfterAdverb) {
        Text& mark = lineClasses[i];
        if (isOneOf(next, {"*conj", "*prep"}) || last) mark = "*n";
        if (i >= 1 && isOneOf(prev, {"*det", "*adj", "*prep", "*vb"})) mark = "*n";
        if (i >= 1 && equalsIgnoreCase(prev, "*n")) {
            mark = "*n";
            lineClasses[i - 1] = "*adj";
        }
        if (isOneOf(next, {"*det", "*adj", "*pron", "*n"})) mark = "*vb";
        if (afterListedConj(i, prev, prev2, next, last)) mark = "*n";
        if (firstAfterAdverb) mark = "*vb";
    });

    runSet("?*vb*adj", [&](int i, const Text& prev, const Text& prev2, const Text& next, bool last,
                           bool firstAfterAdverb) {
        Text& mark = lineClasses[i];
        if (i >= 1 && isOneOf(prev, {"*det", "*adj", "*prep", "*vb"})) mark = "*adj";
        if (isOneOf(next, {"*det", "*adj", "*pron"})) mark = "*vb";
        if (afterListedConj(i, prev, prev2, next, last)) mark = "*adj";
        if (firstAfterAdverb) mark = "*vb";
    });

    runSet("?*n*adj", [&](int i, const Text&, const Text&, const Text& next, bool last, bool) {
        Text& mark = lineClasses[i];
        if (isOneOf(next, {"*conj", "*prep"}) || last) mark = "*n";
        if (isOneOf(next, {"*adj", "*n"})) mark = "*adj";
    });

    runSet("???", [&](int i, const Text& prev, const Text&, const Text& next, bool last,
                      bool firstAfterAdverb) {
        Text& mark = lineClasses[i];
        const bool hasPrev = i >= 1;
        if (isOneOf(next, {"*det", "*adj", "*pron", "*n"})) mark = "*vb";
        if (hasPrev && isOneOf(prev, {"*pron", "*n"}) &&
            isOneOf(next, {"*det", "*adj", "*pron", "*n"}))
            mark = "*prep";
        if (isOneOf(next, {"*conj", "*prep"}) || last) mark = "*n";
        if (hasPrev && isOneOf(prev, {"*det", "*adj", "*prep", "*vb"})) mark = "*n";
        if (hasPrev && isOneOf(prev, {"*det", "*vb", "*prep"}) && equalsIgnoreCase(next, "*n"))
            mark = "*adj";
        if (hasPrev && isOneOf(prev, {"*det", "*vb", "*prep"}) && equalsIgnoreCase(next, "*adj"))
            mark = "*adj";
        if (firstAfterAdverb) mark = "*vb";
    });

    // Nouns side by side name one thing: all but the last describe it.
    for (int i = 0; i <= lastWordIndex; ++i)
        if (equalsIgnoreCase(lineClasses[i], "*n") && equalsIgnoreCase(classAt(i + 1), "*n"))
            lineClasses[i] = "*adj";
}

void Parser::expandAbbreviations() {
    for (int i = 0; i <= lastWordIndex; ++i) {
        Text& word = lineWords[i];
        if (!word.ends_with(kAbbreviationMarker)) continue;
        word.resize(word.size() - kAbbreviationMarker.size());
        // The list is read from the disk again for every word written out. Each line of
        // the word's class that begins the word as written out so far writes it out
        // further.
        const auto content = readWholeFile(folder_->resolve(paths::wordList));
        if (!content) continue;
        auto take = [&](std::string_view entry) {
            if (equalsIgnoreCase(currentClass_, lineClasses[i]) &&
                startsWithIgnoreCase(entry, word))
                word = entry;
        };
        if (*content != lists_->wordFile) {
            scanListLines(*content, kMaxWordListLines, [&](std::string_view entry) {
                if (!entry.empty() && entry.front() == '*') currentClass_ = entry;
                take(entry);
            });
            continue;
        }
        // Unchanged since it was read: only the lines the word begins can take it.
        scanLines(linesBeginningWith(word), [&](int e) { take(words()[e]); });
    }
}

void Parser::tagWords() {
    lookUpExactly();
    lookUpAbbreviations();
    markAdverbs();
    runContextRules();
    runContextRules();
    expandAbbreviations();
}

}  // namespace marrowick
