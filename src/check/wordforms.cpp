#include "check/wordforms.hpp"

#include <unordered_set>

#include "world/world.hpp"

namespace marrowick {

namespace {

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool hasDigit(std::string_view s) {
    for (char c : s)
        if (c >= '0' && c <= '9') return true;
    return false;
}

}  // namespace

Text regularPlural(std::string_view noun) {
    const Text w = toLower(noun);
    const std::size_t n = w.size();
    if (n == 0) return w;
    if (w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
        w.ends_with("sh"))
        return w + "es";
    if (n >= 2 && w.back() == 'y' && !isVowel(w[n - 2])) return w.substr(0, n - 1) + "ies";
    if (w.ends_with("fe")) return w.substr(0, n - 2) + "ves";
    if (n >= 2 && w.back() == 'f' && w[n - 2] != 'f') return w.substr(0, n - 1) + "ves";
    return w + "s";
}

FaultList nounsMissingForms(const std::vector<Text>& lines) {
    std::unordered_set<Text> nouns;
    Text section;
    for (const Text& line : lines) {
        if (equalsIgnoreCase(line, "*end")) break;
        if (!line.empty() && line[0] == '*') {
            section = line;
            continue;
        }
        if (equalsIgnoreCase(section, "*n"))
            nouns.insert(toLower(!line.empty() && line[0] == '+' ? line.substr(1) : line));
    }
    // A word is the plural of another when that one's regular plural is it.
    std::unordered_set<Text> plurals;
    for (const Text& w : nouns) plurals.insert(regularPlural(w));

    FaultList notes;
    const Text file(paths::wordList);
    section.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text& line = lines[i];
        if (equalsIgnoreCase(line, "*end")) break;
        if (!line.empty() && line[0] == '*') {
            section = line;
            continue;
        }
        if (!equalsIgnoreCase(section, "*n")) continue;
        const Text word = toLower(!line.empty() && line[0] == '+' ? line.substr(1) : line);
        if (word.empty() || hasDigit(word)) continue;
        const Text plural = regularPlural(word);
        if (nouns.count(plural)) continue;  // its plural is listed
        if (plurals.count(word)) continue;  // it is the plural of a listed word
        notes.push_back({file, static_cast<int>(i + 1),
                         "the noun \"" + word + "\" has no plural (\"" + plural +
                             "\") or singular in the list"});
    }
    return notes;
}

FaultList nounsMissingForms(const GameFolder& folder) {
    auto lines = readLines(folder.resolve(paths::wordList));
    return lines ? nounsMissingForms(*lines) : FaultList{};
}

}  // namespace marrowick
