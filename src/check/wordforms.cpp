/*
 * Finds the nouns of the word list whose other number is missing from it. pluralOf builds a
 * lower-cased plural, first from a table of irregular plurals and then from suffix rules.
 * nounsMissingForms reads the list twice: the first pass gathers every "*n" noun and the plurals
 * of all of them; the second reports each noun that has neither its plural listed nor is itself
 * the plural of a listed noun. Capitalised words of item names, found by namesOfPeople, are
 * skipped like the nouns of kNoPlural and words with digits.
 */
#include "check/wordforms.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

#include "world/datafile.hpp"
#include "world/record.hpp"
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

// Checked before any suffix rule, so "foot" gives "feet" and "roof" gives "roofs" rather than
// "rooves"; a word that is its own plural, such as "sheep", passes because its plural is itself in
// the list.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kIrpluralOfs = {{
    {"child", "children"},
    {"foot", "feet"},
    {"tooth", "teeth"},
    {"mouse", "mice"},
    {"goose", "geese"},
    {"person", "people"},
    {"sheep", "sheep"},
    {"fish", "fish"},
    {"deer", "deer"},
    {"roof", "roofs"},
    {"chief", "chiefs"},
    {"potato", "potatoes"},
    {"tomato", "tomatoes"},
    {"hero", "heroes"},
}};

// Words that end in "man" but are no compounds of it.
constexpr std::array<std::string_view, 4> kNotMan = {"human", "german", "roman", "shaman"};

// Nouns a learner never types in the plural: the uncountable ones and the words that
// stand for a pronoun or for the game itself.
constexpr std::array<std::string_view, 22> kNoPlural = {
    "all",      "everything", "nothing",     "something", "anything", "me",    "myself", "you",
    "yourself", "inventory",  "help",        "money",     "bread",    "flour", "hay",    "water",
    "milk",     "advice",     "information", "furniture", "luggage",  "news"};

template <std::size_t N>
bool listed(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

Text pluralOf(std::string_view noun) {
    const Text w = toLower(noun);
    const std::size_t n = w.size();
    if (n == 0) return w;
    for (const auto& [singular, plural] : kIrpluralOfs)
        if (w == singular) return Text(plural);
    // "fisherman" becomes "fishermen", while "human" is in kNotMan and falls through to "humans".
    if (w.ends_with("man") && !listed(w, kNotMan)) return w.substr(0, n - 3) + "men";
    // Tested before the "y" and "f" rules, so "box" gives "boxes".
    if (w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
        w.ends_with("sh"))
        return w + "es";
    // Only a consonant before the "y" changes it: "lady" gives "ladies", but "day" gives "days".
    if (n >= 2 && w.back() == 'y' && !isVowel(w[n - 2])) return w.substr(0, n - 1) + "ies";
    if (w.ends_with("fe")) return w.substr(0, n - 2) + "ves";
    // "shelf" gives "shelves", while "cliff" ends in "ff" and gets "cliffs".
    if (n >= 2 && w.back() == 'f' && w[n - 2] != 'f') return w.substr(0, n - 1) + "ves";
    return w + "s";
}

FaultList nounsMissingForms(const std::vector<Text>& lines, const std::unordered_set<Text>& names) {
    std::unordered_set<Text> nouns;
    Text section;
    for (const Text& line : lines) {
        // Nothing after "*end" is read, in either pass.
        if (equalsIgnoreCase(line, "*end")) break;
        if (!line.empty() && line[0] == '*') {
            section = line;
            continue;
        }
        // A leading "+" marks a further form; it is stripped so further forms count as nouns too.
        if (equalsIgnoreCase(section, "*n"))
            nouns.insert(toLower(!line.empty() && line[0] == '+' ? line.substr(1) : line));
    }
    // A word is the plural of another when that one's regular plural is it.
    std::unordered_set<Text> plurals;
    // The first pass must be complete before any check, since a noun's plural may stand later in
    // the list than the noun.
    for (const Text& w : nouns) plurals.insert(pluralOf(w));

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
        if (word.empty() || hasDigit(word) || listed(word, kNoPlural) || names.count(word))
            continue;
        const Text plural = pluralOf(word);
        if (nouns.count(plural)) continue;  // its plural is listed
        if (plurals.count(word)) continue;  // it is the plural of a listed word
        // The line number is the index plus one, and section lines are counted as well.
        notes.push_back({file, static_cast<int>(i + 1),
                         "the noun \"" + word + "\" has no plural (\"" + plural +
                             "\") or singular in the list"});
    }
    return notes;
}

std::unordered_set<Text> namesOfPeople(const std::vector<Text>& itemRecords) {
    std::unordered_set<Text> names;
    for (const Text& record : itemRecords) {
        const Text name = fieldValue(record, "nm1:");
        std::size_t start = 0;
        // Splitting at single spaces: two spaces in a row give an empty word, which the end >
        // start test skips.
        while (start < name.size()) {
            std::size_t end = name.find(' ', start);
            if (end == Text::npos) end = name.size();
            // Only words starting with an ASCII capital count, so "Old Tom" adds "old" and "tom".
            if (end > start && name[start] >= 'A' && name[start] <= 'Z')
                names.insert(toLower(name.substr(start, end - start)));
            start = end + 1;
        }
    }
    return names;
}

FaultList nounsMissingForms(const GameFolder& folder) {
    auto lines = readLines(folder.resolve(paths::wordList));
    // An unreadable word list gives no notes at all.
    if (!lines) return {};
    // Faults found while loading the item file are not reported by this check.
    FaultList ignored;
    const std::vector<Text> items = loadDataFile(
        folder.resolve(paths::items), {paths::items, "itm:00", false, kMaxItems}, ignored);
    return nounsMissingForms(*lines, namesOfPeople(items));
}

}  // namespace marrowick
