#include "rules/lines.hpp"

#include "world/record.hpp"

namespace marrowick::rules {
namespace {

std::string_view slice(std::string_view s, std::size_t from, std::size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string_view();
}

Wildcard wildcardWord(std::string_view word) {
    if (equalsIgnoreCase(word, "hre")) return Wildcard::here;
    if (equalsIgnoreCase(word, "inv")) return Wildcard::inventory;
    if (equalsIgnoreCase(word, "any")) return Wildcard::any;
    return Wildcard::none;
}

std::optional<Text> roomNumberFault(std::string_view line, std::string_view key) {
    if (!hasKey(line, key)) return std::nullopt;
    int room = numberValue(line, key);
    if (room >= 0 && room <= kMaxVisitRoom) return std::nullopt;
    return "\"" + Text(key) + "\" names room " + std::to_string(room) +
           ", beyond the rooms whose visits are kept";
}

std::optional<Text> pronounFault(std::string_view line) {
    if (!hasKey(line, "prn:")) return std::nullopt;
    int item = numberValue(line, "prn:");
    if (item >= 0 && item <= kMaxItems) return std::nullopt;
    return "\"prn:\" names item " + std::to_string(item) + ", which cannot exist";
}

std::optional<std::int16_t> numberOf(std::string_view line, std::string_view key) {
    if (!hasKey(line, key)) return std::nullopt;
    return numberValue(line, key);
}

// The first of the four numbered flags ("at:1" to "at:4") found anywhere in the line.
std::int16_t variant(std::string_view line, std::string_view prefix) {
    for (int k = 1; k <= 4; ++k)
        if (containsIgnoreCase(line, Text(prefix) + std::to_string(k))) return k;
    return 0;
}

}  // namespace

RuleLine readRuleLine(std::string_view line) {
    RuleLine r;
    for (std::string_view code : splitAtColons(line.substr(0, line.find('/'))))
        r.codes.push_back(toLower(code));
    // Wildcards are read from fixed places at the start of the line only.
    r.wildcardVerb = leadingNumber(slice(line, 0, 3));
    r.firstObject = wildcardWord(slice(line, 3, 3));
    r.secondObject = wildcardWord(slice(line, 8, 3));

    r.hasConditions = hasKey(line, "con:") && fieldValue(line, "con:") != "0";
    if (r.hasConditions) {
        Text fault;
        // The reading needs no world; any will do.
        static const World kNoWorld;
        if (auto read = readConditions(kNoWorld, fieldValue(line, "con:"), fault))
            r.conditions = std::move(*read);
        else
            r.conditionFault = fault;
    }
    r.hasChanges = hasKey(line, "chg:");
    if (r.hasChanges) r.changes = readChangeList(fieldValue(line, "chg:"));
    r.visitOrPronounFault = roomNumberFault(line, "rbt:");
    if (!r.visitOrPronounFault) r.visitOrPronounFault = roomNumberFault(line, "rbtx");
    if (!r.visitOrPronounFault) r.visitOrPronounFault = pronounFault(line);
    if (hasKey(line, "rbt:")) r.visitedRoom = numberValue(line, "rbt:");
    if (hasKey(line, "rbtx")) r.unvisitedRoom = numberValue(line, "rbtx");

    r.text = fieldValue(line, "txt:");
    r.addition = fieldValue(line, "ext:");
    r.extra = fieldValue(line, "adt:");
    r.roomTextVariant = variant(line, "at:");
    r.exitsVariant = variant(line, "ae:");
    r.moveTakeableTo = numberOf(line, "mit:");
    r.moveAllTo = numberOf(line, "mal:");
    r.scoreAdded = numberOf(line, "sco:");
    r.result = hasKey(line, "ret:") ? fieldValue(line, "ret:") : Text("1");
    r.setsPronouns = hasKey(line, "prn:");
    if (r.setsPronouns) {
        Text value = fieldValue(line, "prn:");
        r.pronounsWhileCommandsWait = value.starts_with('+');
        r.pronounItem = leadingNumber(value);
    }
    return r;
}

const RuleTable& ruleTable(const TableLines& table) {
    return table.derived<RuleTable>([](const std::vector<Text>& lines) {
        RuleTable t;
        t.lines.reserve(lines.size());
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const RuleLine& r = t.lines.emplace_back(readRuleLine(lines[i]));
            for (const Text& code : r.codes) {
                std::vector<int>& rules = t.byCode[code];
                // A pattern may give the same code twice.
                if (rules.empty() || rules.back() != i) rules.push_back(i);
            }
            if (r.firstObject != Wildcard::none || r.secondObject != Wildcard::none)
                t.byWildcardVerb[r.wildcardVerb].push_back(i);
        }
        return t;
    });
}

}  // namespace marrowick::rules
