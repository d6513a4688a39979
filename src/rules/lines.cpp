/*
 * Reads one rule line into a RuleLine and builds a table's indexes of its lines. A line holds a
 * pattern of command codes before the first "/", followed by keyed fields such as "con:", "chg:",
 * "txt:" and "ret:", each running to the next "/". readRuleLine finds the keys with LineKeys,
 * reads the lists through the rule language, and marks lines that may be faulty, so that faults
 * needing the world are checked only for those. ruleTable indexes the lines by exact code and by
 * wildcard verb, and also by room where a line requires one.
 */
#include "rules/lines.hpp"

#include <algorithm>

#include "rules/rules.hpp"

namespace marrowick::rules {
namespace {

std::string_view slice(std::string_view s, std::size_t from, std::size_t count) {
    // A start at or past the end gives an empty view, where substr would throw on a short line.
    return from < s.size() ? s.substr(from, count) : std::string_view();
}

Wildcard wildcardWord(std::string_view word) {
    if (equalsIgnoreCase(word, "hre")) return Wildcard::here;
    if (equalsIgnoreCase(word, "inv")) return Wildcard::inventory;
    if (equalsIgnoreCase(word, "any")) return Wildcard::any;
    return Wildcard::none;
}

// The record searches of world/record.hpp on one line, made on a lower-cased copy so
// that each is a plain search: keys are found where the case-blind search finds them,
// and values are taken from the line as written.
class LineKeys {
  public:
    // A key is found in the lower-cased copy and its value is cut from the line as written at the
    // same position. This needs toLower to keep every character where it was.
    explicit LineKeys(std::string_view line) : line_(line), lower_(toLower(line)) {}

    // `key` is lower case.
    bool has(std::string_view key) const { return lower_.find(key) != npos; }
    // Example: in "txt:Hello/ret:3" the value of "txt:" is "Hello" and that of "ret:" is "3". An
    // absent key gives an empty view, and only the first occurrence of a key counts.
    std::string_view value(std::string_view key) const {
        std::size_t p = lower_.find(key);
        if (p == npos) return {};
        std::size_t start = p + key.size();
        std::size_t end = line_.find('/', start);
        return line_.substr(start, end == npos ? npos : end - start);
    }
    std::int16_t number(std::string_view key) const { return leadingNumber(value(key)); }
    std::optional<std::int16_t> numberIfAny(std::string_view key) const {
        if (!has(key)) return std::nullopt;
        return number(key);
    }

  private:
    std::string_view line_;
    Text lower_;
};

std::optional<Text> roomNumberFault(const LineKeys& keys, std::string_view key) {
    if (!keys.has(key)) return std::nullopt;
    int room = keys.number(key);
    if (room >= 0 && room <= kMaxVisitRoom) return std::nullopt;
    return "\"" + Text(key) + "\" names room " + std::to_string(room) +
           ", beyond the rooms whose visits are kept";
}

std::optional<Text> pronounFault(const LineKeys& keys) {
    if (!keys.has("prn:")) return std::nullopt;
    int item = keys.number("prn:");
    if (item >= 0 && item <= kMaxItems) return std::nullopt;
    return "\"prn:\" names item " + std::to_string(item) + ", which cannot exist";
}

// The first of the four numbered flags ("at:1" to "at:4") found anywhere in the line.
std::int16_t variant(const LineKeys& keys, std::string_view prefix) {
    // Flags are tried from 1 upwards, so a line with both "at:3" and "at:2" gets 2; a line with
    // neither gets 0.
    for (int k = 1; k <= 4; ++k)
        if (keys.has(Text(prefix) + static_cast<char>('0' + k))) return k;
    return 0;
}

}  // namespace

RuleLine readRuleLine(std::string_view line) {
    RuleLine r;
    // The codes end at the first "/", or run to the end of a line without one. Each is lower-cased
    // so that matchesCommand can compare it with the lower-cased command code.
    for (std::string_view code : splitAtColons(line.substr(0, line.find('/'))))
        r.codes.push_back(toLower(code));
    // Wildcards are read from fixed places at the start of the line only.
    r.wildcardVerb = leadingNumber(slice(line, 0, 3));
    r.firstObject = wildcardWord(slice(line, 3, 3));
    r.secondObject = wildcardWord(slice(line, 8, 3));

    const LineKeys keys(line);
    // "con:0" stands for no conditions, like a line without "con:".
    r.hasConditions = keys.has("con:") && keys.value("con:") != "0";
    if (r.hasConditions) {
        Text fault;
        // The reading needs no world; any will do.
        static const World kNoWorld;
        if (auto read = readConditions(kNoWorld, keys.value("con:"), fault))
            r.conditions = std::move(*read);
        else
            r.conditionFault = fault;
    }
    r.hasChanges = keys.has("chg:");
    // A "chg:" key with nothing after it is read as an empty list, and so is a fault.
    if (r.hasChanges) r.changes = readChangeList(keys.value("chg:"));
    r.visitOrPronounFault = roomNumberFault(keys, "rbt:");
    if (!r.visitOrPronounFault) r.visitOrPronounFault = roomNumberFault(keys, "rbtx");
    if (!r.visitOrPronounFault) r.visitOrPronounFault = pronounFault(keys);
    // Moves of the player need the world to check their rooms, so such a line is marked for
    // changeListFault to check when it is reached.
    const bool movesPlayer = std::any_of(
        r.changes.changes.begin(), r.changes.changes.end(),
        [](const Change& c) { return c.target == kCurrentRoom || c.target == kPreviousRoom; });
    r.mayBeFaulty = (r.hasConditions && r.conditionFault) ||
                    (r.hasChanges && (r.changes.fault || movesPlayer)) || r.visitOrPronounFault;
    // The room of the first "0=N" condition lets the table file a wildcard line under its verb and
    // that room. A line that may be faulty is filed by its verb alone.
    if (!r.mayBeFaulty)
        for (const Comparison& c : r.conditions)
            if (c.target == kCurrentRoom && c.operand == Operand::number && c.equals) {
                r.onlyInRoom = c.value;
                break;
            }
    if (keys.has("rbt:")) r.visitedRoom = keys.number("rbt:");
    if (keys.has("rbtx")) r.unvisitedRoom = keys.number("rbtx");

    r.text = keys.value("txt:");
    r.addition = keys.value("ext:");
    r.extra = keys.value("adt:");
    r.roomTextVariant = variant(keys, "at:");
    r.exitsVariant = variant(keys, "ae:");
    r.moveTakeableTo = keys.numberIfAny("mit:");
    r.moveAllTo = keys.numberIfAny("mal:");
    r.scoreAdded = keys.numberIfAny("sco:");
    r.result = keys.has("ret:") ? Text(keys.value("ret:")) : Text(kPlainResult);
    r.setsPronouns = keys.has("prn:");
    if (r.setsPronouns) {
        std::string_view value = keys.value("prn:");
        // A value starting with "+" lets setPronouns change "it" even while more commands of the
        // typed line still wait.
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
                // Each list holds line indexes in table order. Checking only the last entry is
                // enough, because i is the newest index any list can hold.
                std::vector<int>& rules = t.byCode[code];
                // A pattern may give the same code twice.
                if (rules.empty() || rules.back() != i) rules.push_back(i);
            }
            // A line without wildcard words can match only by its codes, since wildcardsAccept
            // rejects it, so it stays out of the wildcard indexes.
            if (r.firstObject == Wildcard::none && r.secondObject == Wildcard::none) continue;
            if (r.onlyInRoom)
                t.byWildcardVerbInRoom[RuleTable::verbInRoom(r.wildcardVerb, *r.onlyInRoom)]
                    .push_back(i);
            else
                t.byWildcardVerb[r.wildcardVerb].push_back(i);
        }
        return t;
    });
}

}  // namespace marrowick::rules
