/*
 * Checks a game folder's data files and collects every fault found as a file, a line number (0 for
 * the file as a whole) and a message. checkGameData reads the item, room, command-rule and
 * per-turn-rule tables through readTable, which keeps only the records the game keeps, each with
 * its line number. It then gathers the item and room counts and the verb codes of verbs.dat into
 * DataCounts, which every record check uses to judge the numbers a record refers to. The record
 * checks return bare messages, and addAll attaches the file and line to each. Whole-folder checks
 * follow: file kinds, rules that answer from every room, initial.dat and the word and verb lists;
 * no check stops the others.
 */
#include "check/datacheck.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "parser/list_limits.hpp"
#include "parser/verb_codes.hpp"
#include "rules/language.hpp"
#include "rules/lines.hpp"
#include "saves/savedgame.hpp"
#include "world/datafile.hpp"
#include "world/directions.hpp"
#include "world/record.hpp"
#include "world/world.hpp"

namespace marrowick {
namespace {

// Wraps text in double quotes for messages; quotes inside the text are left as they are.
Text inQuotes(std::string_view s) {
    return "\"" + Text(s) + "\"";
}

// Only ASCII 0 to 9 count, and the empty text is not digits, so an empty code or field never
// passes as a number.
bool isDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Trims spaces only, not tabs; empty or all-blank text gives the empty text.
Text trimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == npos) return {};
    return Text(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A whole number with an optional sign, blanks around it allowed; nullopt for anything
// else. The game reads such texts as their leading number, which hides typing errors.
std::optional<int> wholeNumber(std::string_view s) {
    const Text t = trimBlanks(s);
    std::string_view digits = t;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    // A sign alone leaves no digits and fails; six digits at most keep std::stoi inside int range,
    // so "-999999" reads but "1234567" gives nullopt.
    if (!isDigits(digits) || digits.size() > 6) return std::nullopt;
    // std::stoi is given the trimmed text with its sign, which it accepts, including a leading
    // "+".
    return std::stoi(t);
}

// Every field is closed by "/", so a sound record ends with one. The field after the
// last "/" is the one left open.
std::optional<Text> openFieldFault(std::string_view record) {
    const Text trimmed = trimBlanks(record);
    // A record that closes with "/" has no open field; blank records are left to the callers,
    // which report them first.
    if (trimmed.empty() || trimmed.back() == '/') return std::nullopt;
    const std::size_t slash = trimmed.rfind('/');
    // The open field is the text after the last "/", or the whole record when there is none:
    // "loc:3/nm1:key" leaves "nm1:key".
    const std::string_view open = std::string_view(trimmed).substr(slash == npos ? 0 : slash + 1);
    // A fourth character of ":" marks a keyed field, so "nm1:key" gives the message about "nm1:".
    if (open.size() >= 4 && open[3] == ':')
        return "the field " + inQuotes(open.substr(0, 4)) + " has no closing \"/\"";
    // The key "rbtx" has no ":" as its fourth character, so it is recognised by name instead.
    if (open.size() >= 4 && startsWithIgnoreCase(open, "rbtx"))
        return Text("the field \"rbtx\" has no closing \"/\"");
    // Anything else, such as text with no key at all, is quoted whole after the last "/".
    return "the record does not end with \"/\": " + inQuotes(open);
}

Text roomsPast(int room, const DataCounts& counts) {
    // For room 12 of 10 rooms this gives "room 12, past the 10 rooms"; itemsPast below is built
    // the same way for items.
    return "room " + std::to_string(room) + ", past the " + std::to_string(counts.rooms) + " rooms";
}

Text itemsPast(int item, const DataCounts& counts) {
    return "item " + std::to_string(item) + ", past the " + std::to_string(counts.items) + " items";
}

// ---------------------------------------------------------------- exits

void checkExits(std::string_view record, std::string_view key, const DataCounts& counts,
                std::vector<Text>& out) {
    const Text exits = fieldValue(record, key);
    // The length fault does not stop the check: whatever targets exitTargets reads from the field
    // are still judged below.
    if (exits.size() != 24)
        out.push_back(inQuotes(key) + " has " + std::to_string(exits.size()) +
                      " characters instead of 24 (two digits for each of 12 directions)");
    const auto targets = exits::exitTargets(exits);
    // Directions are numbered from 1 to exits::kSlots, and targets is indexed by the same numbers.
    for (int d = 1; d <= exits::kSlots; ++d) {
        const int target = targets[d];
        const Text way(exits::word(static_cast<exits::Direction>(d)));
        // A target of 0 is neither below 0 nor past the count, so it passes; only negative targets
        // and targets above the room count are reported.
        if (target < 0)
            out.push_back(inQuotes(key) + " leads " + way + " to room " + std::to_string(target) +
                          ", which is no room");
        else if (target > counts.rooms)
            out.push_back(inQuotes(key) + " leads " + way + " to " + roomsPast(target, counts));
    }
}

// ---------------------------------------------------------------- rule lines

// The rule lines are read through the rule engine's own reading (rules/lines.hpp and
// rules/language.hpp), so that the checker and the game never differ on what a line
// says. What is checked here on top is what the engine cannot know (the items and rooms
// of the data) and what it reads quietly in its own way (a target that is no number
// reads as 0).

// A code whose verb is no longer in verbs.dat never matches a command, or matches
// another verb's after a verb was inserted before it.
void checkVerbCode(std::string_view code, const DataCounts& counts, std::vector<Text>& out) {
    // Skipped when verbs.dat could not be read (verbCodes is empty) and for codes that do not
    // begin with three digits.
    if (!counts.verbCodes || code.size() < 3 || !isDigits(code.substr(0, 3))) return;
    // The verb code is the first three digits: "301044" gives 301.
    const int verbCode = std::stoi(Text(code.substr(0, 3)));
    // verb::unknown is always accepted, as are codes that verbs.dat gives.
    if (verbCode == verb::unknown || counts.verbCodes->count(verbCode)) return;
    out.push_back("the code " + inQuotes(code) + " has the verb code " + std::to_string(verbCode) +
                  ", which no verb of verbs.dat gives");
}

void checkPattern(std::string_view line, const rules::RuleLine& rule, const DataCounts& counts,
                  std::vector<Text>& out) {
    // The pattern is the text before the first "/", or the whole line when it has none.
    const std::string_view pattern = line.substr(0, line.find('/'));
    if (pattern.empty()) {
        out.push_back("the rule has no command pattern before its first \"/\"");
        return;
    }
    // The engine reads the wildcard words at fixed places of the line, which lie in the
    // first code; a wildcard code anywhere else is compared whole and never matches.
    const bool wildcard =
        rule.firstObject != rules::Wildcard::none || rule.secondObject != rules::Wildcard::none;
    bool first = true;
    for (std::string_view code : rules::splitAtColons(pattern)) {
        // A code of six characters or more that starts with three digits but is not all digits has
        // the shape of a wildcard code.
        const bool looksWildcard =
            code.size() >= 6 && isDigits(code.substr(0, 3)) && !isDigits(code);
        if (code.empty()) {
            out.push_back("an empty code in the command pattern");
        } else if (first && wildcard) {
            if (code.size() < 6 || !isDigits(code.substr(0, 3)))
                out.push_back("the wildcard code " + inQuotes(code) +
                              " does not begin with a verb code of three digits");
        } else if (!first && looksWildcard) {
            out.push_back("the wildcard code " + inQuotes(code) +
                          " is read only as the first code of a pattern");
        } else if (!isDigits(code)) {
            out.push_back(inQuotes(code) + " is neither a command code nor a wildcard code");
        } else if (code.size() != 3 && code.size() != 6 && code.size() != 9 && code.size() != 11 &&
                   code.size() != 12) {
            out.push_back("the command code " + inQuotes(code) + " has " +
                          std::to_string(code.size()) + " digits, which no command gives");
        }
        // The verb code is checked for every code, including one already reported above.
        checkVerbCode(code, counts, out);
        first = false;
    }
}

void checkConditions(std::string_view line, const rules::RuleLine& rule, const DataCounts& counts,
                     std::vector<Text>& out) {
    // hasConditions comes from the engine's reading; without it the "con:" field is not looked at.
    if (!rule.hasConditions) return;
    const Text list = fieldValue(line, "con:");
    for (std::string_view text : rules::splitAtColons(list)) {
        Text fault;
        // readComparison is the engine's reading and fills fault with its own message when the
        // text does not read.
        const auto comparison = rules::readComparison(text, fault);
        if (!comparison) {
            out.push_back(fault);
        } else if (!wholeNumber(rules::splitComparison(text)->target)) {
            out.push_back("the condition " + inQuotes(text) + " has no number before its operator");
        } else if (comparison->target > counts.items) {
            out.push_back("the condition " + inQuotes(text) + " reads " +
                          itemsPast(comparison->target, counts));
        }
    }
}

void checkChanges(std::string_view line, const rules::RuleLine& rule, const DataCounts& counts,
                  std::vector<Text>& out) {
    if (!rule.hasChanges) return;
    const Text list = fieldValue(line, "chg:");
    // An empty "chg:" field gets the engine's own fault text when it gave one, else the generic
    // message.
    if (list.empty()) {
        out.push_back(rule.changes.fault.value_or("the change list is empty"));
        return;
    }
    for (std::string_view text : rules::splitAtColons(list)) {
        Text fault;
        const auto change = rules::readChange(text, fault);
        if (!change) {
            out.push_back(fault);
        } else if (!wholeNumber(rules::splitChange(text)->target)) {
            out.push_back("the change " + inQuotes(text) + " has no number before its \"=\"");
        } else if (change->target == rules::kCurrentRoom ||
                   change->target == rules::kPreviousRoom) {
            const int room = change->number;
            const char* what = change->target == rules::kCurrentRoom
                                   ? " moves the player to "
                                   : " sets the previous room to ";
            // The previous room may be 0, as no room; the player needs a room with a record
            // that the per-room tables hold.
            const bool noRoom = change->target == rules::kCurrentRoom ? room < 1 : room < 0;
            // The upper bound is the lower of the room count and kMaxVisitRoom, so a room that
            // exists but lies past kMaxVisitRoom is still reported.
            if (noRoom || room > std::min(counts.rooms, kMaxVisitRoom))
                out.push_back("the change " + inQuotes(text) + what +
                              (noRoom ? "room " + std::to_string(room) + ", which is no room"
                                      : roomsPast(room, counts)));
        } else if (change->target > counts.items) {
            out.push_back("the change " + inQuotes(text) + " moves " +
                          itemsPast(change->target, counts));
        }
    }
}

void checkVisitTest(const std::optional<int>& room, std::string_view key, const DataCounts& counts,
                    std::vector<Text>& out) {
    // An empty optional means the line has no such test; room 0 passes.
    if (!room) return;
    if (*room < 0 || *room > std::min(counts.rooms, kMaxVisitRoom))
        out.push_back(inQuotes(key) + " tests " +
                      (*room < 0 ? "room " + std::to_string(*room) + ", which is no room"
                                 : roomsPast(*room, counts)));
}

// ---------------------------------------------------------------- table files

struct NumberedLine {
    int lineNumber;  // in the file, the header being line 1
    Text text;
};

struct TableLayout {
    // The folder-relative path, also used as the file name in every fault of the table.
    std::string_view gamePath;
    // Compared without case against each line after descrambling; records after it are not read.
    std::string_view endLine;
    // When set, lines beginning with "*" are skipped and do not count toward the capacity.
    bool dropStarLines;
    // The number of records the game keeps; records past it are reported once and dropped.
    int capacity;
    std::string_view what;  // "items", "room records", ...
};

// The records the game keeps, with their line numbers.
std::vector<NumberedLine> readTable(const GameFolder& folder, const TableLayout& format,
                                    FaultList& faults) {
    std::vector<NumberedLine> records;
    const Text file(format.gamePath);
    ReadProblem problem;
    const auto lines = readLines(folder.resolve(format.gamePath), FileKind::data, &problem);
    if (!lines) {
        faults.push_back({file, 0, "the file cannot be read: " + problem});
        return records;
    }
    if (lines->empty()) {
        faults.push_back({file, 0, "the file is empty: no header line and no end line"});
        return records;
    }
    // The first line is the header only; when it names the scrambled form, every later line is
    // descrambled before it is compared or kept.
    const bool scrambled = equalsIgnoreCase((*lines)[0], kScrambledHeader);
    bool ended = false;
    int kept = 0;
    // Starts at 1 to pass over the header line.
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        Text line = scrambled ? descrambleLine((*lines)[i]) : (*lines)[i];
        // Everything from the end line on is ignored, including text after it.
        if (equalsIgnoreCase(line, format.endLine)) {
            ended = true;
            break;
        }
        if (format.dropStarLines && !line.empty() && line[0] == '*') continue;
        // The fault is given once, at the first line past capacity: with capacity 200 the 201st
        // kept line is reported, and the loop goes on only to find the end line.
        if (++kept == format.capacity + 1)
            faults.push_back({file, lineNumber,
                              "more than " + std::to_string(format.capacity) + " " +
                                  Text(format.what) +
                                  ": the game ignores this line and all after it"});
        if (kept <= format.capacity) records.push_back({lineNumber, std::move(line)});
    }
    if (!ended) faults.push_back({file, 0, "no end line " + inQuotes(format.endLine)});
    return records;
}

void addAll(FaultList& faults, std::string_view file, int lineNumber,
            const std::vector<Text>& messages) {
    // Each message of one record gets that record's file and line.
    for (const Text& m : messages) faults.push_back({Text(file), lineNumber, m});
}

// A record is one line, and so is every field in it; a line feed inside one would
// become a line end wherever the text is written (the log, a saved game's name line).
void checkLineFeeds(const std::vector<NumberedLine>& records, std::string_view file,
                    FaultList& faults) {
    // Checked on the kept records, after descrambling.
    for (const NumberedLine& r : records)
        if (r.text.find('\n') != npos)
            faults.push_back({Text(file), r.lineNumber,
                              "a line feed inside the record: its fields are single lines"});
}

// The game path of a file under the folder, "\" separated.
Text gamePathOf(const std::filesystem::path& file, const std::filesystem::path& root) {
    // generic_string gives "/" separators, which are then turned into "\": "rooms/a.dat" under the
    // root becomes "rooms\a.dat".
    Text path = file.lexically_relative(root).generic_string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A game folder holds folders and regular files only. A link may lead out of the folder
// (the log appended to a file elsewhere), and a pipe or a device never ends.
void checkFileKinds(const GameFolder& folder, FaultList& faults) {
    namespace fs = std::filesystem;
    // One error code serves the whole walk; any error ends it quietly, with no fault.
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(folder.root(), fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // symlink_status judges the link itself rather than what it points to, so a link to a
        // regular file is still reported.
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        const Text path = gamePathOf(it->path(), folder.root());
        if (fs::is_symlink(status)) {
            // A failure to read the link is ignored and gives an empty target in the message.
            std::error_code readEc;
            const fs::path target = fs::read_symlink(it->path(), readEc);
            faults.push_back({path, 0,
                              "is a link (to " + target.string() +
                                  "); the game reads and writes only files of its own folder"});
        } else if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
            faults.push_back(
                {path, 0, "is a special file (a pipe, a device or a socket), not a file"});
        }
    }
}

// ---------------------------------------------------------------- initial.dat

void checkInitial(const GameFolder& folder, const DataCounts& counts, FaultList& faults) {
    ReadProblem problem;
    // initial.dat is read as a saved game, since a new game starts from it.
    const auto lines = readLines(folder.resolve(paths::initial), FileKind::savedGame, &problem);
    const Text file(paths::initial);
    if (!lines) {
        faults.push_back({file, 0, "the file cannot be read: " + problem});
        return;
    }
    World initial;
    // readSavedGame adds its own faults to the same list, before the checks below.
    readSavedGame(*lines, initial, paths::initial, faults);
    // A new game would begin with the critical error.
    if (initial.currentRoom < 1 || initial.currentRoom > counts.rooms)
        faults.push_back(
            {file, 3,
             "the game begins in " +
                 (initial.currentRoom < 1
                      ? "room " + std::to_string(initial.currentRoom) + ", which is no room"
                      : roomsPast(initial.currentRoom, counts))});
    // The item count in initial.dat must equal the number of records kept from items.dat.
    if (initial.itemCount != counts.items)
        faults.push_back({file, 5,
                          "gives " + std::to_string(initial.itemCount) + " items; items.dat has " +
                              std::to_string(counts.items)});
    // The line reported for the room count moves with the item count initial.dat gives.
    if (initial.roomCount != counts.rooms)
        faults.push_back({file, initial.itemCount + 46,
                          "gives " + std::to_string(initial.roomCount) + " rooms; rooms.dat has " +
                              std::to_string(counts.rooms)});
}

// ---------------------------------------------------------------- word and verb lists

// The lines the game keeps: up to and including "*end", with at most `maxLines` before it.
std::optional<std::vector<Text>> readWordList(const GameFolder& folder, std::string_view gamePath,
                                              std::size_t maxLines, FaultList& faults) {
    const Text file(gamePath);
    ReadProblem problem;
    auto lines = readLines(folder.resolve(gamePath), FileKind::data, &problem);
    if (!lines) {
        faults.push_back({file, 0, "the file cannot be read: " + problem});
        return std::nullopt;
    }
    // The first "*end" ends the list, compared without case.
    const auto end = std::find_if(lines->begin(), lines->end(),
                                  [](const Text& l) { return equalsIgnoreCase(l, "*end"); });
    if (end == lines->end()) {
        faults.push_back({file, 0, "no line \"*end\""});
    } else if (static_cast<std::size_t>(end - lines->begin()) > maxLines) {
        const Text limit = std::to_string(maxLines);
        faults.push_back(
            {file, static_cast<int>(end - lines->begin()) + 1,
             "\"*end\" comes after more than " + limit + " lines; the game reads only " + limit});
    } else {
        // The lines after "*end" are dropped and "*end" itself is kept.
        lines->erase(end + 1, lines->end());
        return lines;
    }
    if (lines->size() > maxLines + 1) lines->resize(maxLines + 1);
    return lines;
}

// The group of a "*grp N" line (its sixth character), 0 for any other "*" line.
int groupOf(std::string_view line) {
    // Only one digit is read: "*grp 2" gives 2, and "*grp 12" gives 1.
    return line.size() >= 6 && line[5] >= '0' && line[5] <= '9' ? line[5] - '0' : 0;
}

// A command without a verb has the empty verb phrase, and the continuation of a line
// ("take the apple and the pear") works only when that phrase gives the code 103.
void checkEmptyVerb(const std::vector<Text>& verbs, FaultList& faults) {
    const Text file(paths::verbList);
    // Counted exactly as verbCodesOf counts them, so the code found here agrees with the codes the
    // rules are checked against.
    int group = 0;
    int ordinal = 0;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        const Text& line = verbs[i];
        if (equalsIgnoreCase(line, "*end")) break;
        // A "*" line opens a group and restarts its verb numbers.
        if (!line.empty() && line[0] == '*') {
            group = groupOf(line);
            ordinal = 0;
            continue;
        }
        // A line beginning with "+" takes no number of its own and shares the code of the verb
        // before it; an empty line is a new verb.
        if (line.empty() || line[0] != '+') ++ordinal;
        if (line.empty() || line == "+") {
            // The code is group times 100 plus the verb's place in the group: the third verb of
            // group 1 gives 103.
            const int code = group * 100 + ordinal;
            if (code != 103)
                faults.push_back({file, static_cast<int>(i + 1),
                                  "the first empty verb gives the code " + std::to_string(code) +
                                      "; a command without a verb needs the empty third verb "
                                      "of group 1 (code 103)"});
            // Only the first empty verb is checked; later ones are not looked at.
            return;
        }
    }
    faults.push_back({file, 0,
                      "no empty verb: a command without a verb needs the empty third verb of "
                      "group 1 (code 103)"});
}

}  // namespace

// Lines before any "*" line are group 0: "*grp 1", "go", "+walk", "take" gives 101 and 102, with
// "walk" sharing 101.
std::set<int> verbCodesOf(const std::vector<Text>& verbList) {
    std::set<int> codes;
    int group = 0;
    int ordinal = 0;
    for (const Text& line : verbList) {
        if (equalsIgnoreCase(line, "*end")) break;
        if (!line.empty() && line[0] == '*') {
            group = groupOf(line);
            ordinal = 0;
        } else if (line.empty() || line[0] != '+') {
            codes.insert(group * 100 + ++ordinal);
        }
    }
    return codes;
}

// A blank line gets only the blank-line message; the other checks need text to read.
std::vector<Text> ruleLineFaults(std::string_view line, RuleFile file, const DataCounts& counts) {
    std::vector<Text> out;
    if (trimBlanks(line).empty()) {
        out.push_back("an empty rule line");
        return out;
    }
    if (auto open = openFieldFault(line)) out.push_back(*open);
    // The engine's own reading of the line, shared by every check below.
    const rules::RuleLine rule = rules::readRuleLine(line);
    // Only command rules carry a command pattern to check; per-turn rules skip it.
    if (file == RuleFile::commands) checkPattern(line, rule, counts, out);
    checkConditions(line, rule, counts, out);
    checkChanges(line, rule, counts, out);
    checkVisitTest(rule.visitedRoom, "rbt:", counts, out);
    checkVisitTest(rule.unvisitedRoom, "rbtx", counts, out);
    // A pronoun item of 0 passes; only negative items and items past the count are reported.
    if (rule.setsPronouns && (rule.pronounItem < 0 || rule.pronounItem > counts.items))
        out.push_back("\"prn:\" names " +
                      (rule.pronounItem < 0
                           ? "item " + std::to_string(rule.pronounItem) + ", which cannot exist"
                           : itemsPast(rule.pronounItem, counts)));
    return out;
}

std::vector<Text> itemRecordFaults(std::string_view record, const DataCounts& counts) {
    std::vector<Text> out;
    if (trimBlanks(record).empty()) {
        out.push_back("an empty item record");
        return out;
    }
    if (auto open = openFieldFault(record)) out.push_back(*open);
    // These three keys must be present; their contents are not checked here.
    for (std::string_view key : {"loc:", "nm1:", "nm3:"})
        if (!hasKey(record, key)) out.push_back("no " + inQuotes(key) + " field");
    if (hasKey(record, "gtl:")) {
        const int room = numberValue(record, "gtl:");
        // A "gtl:" room must lie from 1 up to the room count.
        if (room < 1 || room > counts.rooms)
            out.push_back("\"gtl:\" leads to " +
                          (room < 1 ? "room " + std::to_string(room) + ", which is no room"
                                    : roomsPast(room, counts)));
    }
    return out;
}

std::vector<Text> roomRecordFaults(std::string_view record, int room, const DataCounts& counts) {
    std::vector<Text> out;
    if (trimBlanks(record).empty()) {
        out.push_back("an empty room record");
        return out;
    }
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // The record must open as "rm:", two digits, "/", three letters and ":", such as "rm:07/hal:",
    // and so be at least 10 characters long.
    if (record.size() < 10 || !startsWithIgnoreCase(record, "rm:") ||
        !isDigits(record.substr(3, 2)) || record[5] != '/' || !isLetter(record[6]) ||
        !isLetter(record[7]) || !isLetter(record[8]) || record[9] != ':') {
        out.push_back(
            "the record does not begin as a room record must: \"rm:\", two digits, \"/\", a "
            "key of three letters and \":\" before the room's text");
    } else if (const int number = std::stoi(Text(record.substr(3, 2))); number != room) {
        out.push_back("the record is room " + std::to_string(room) +
                      " of the file but says \"rm:" + Text(record.substr(3, 2)) + "\"");
    }
    if (auto open = openFieldFault(record)) out.push_back(*open);
    for (std::string_view key : {"exs:", "shw:", "nme:"})
        if (!hasKey(record, key)) out.push_back("no " + inQuotes(key) + " field");
    // The exits are checked only when "exs:" is present; its absence is reported above.
    if (hasKey(record, "exs:")) checkExits(record, "exs:", counts, out);
    // The three optional exit fields are checked the same way as "exs:" when present.
    for (std::string_view key : {"ae1:", "ae2:", "ae3:"})
        if (hasKey(record, key)) checkExits(record, key, counts, out);
    if (fieldValue(record, "nme:").find(',') != npos)
        out.push_back("the name in \"nme:\" holds a comma, which a saved game cannot keep");
    return out;
}

// The things that stay in one room: items whose "loc:" is a room, which cannot be taken
// and which no rule moves; room number by item.
std::map<int, int> thingsThatStay(const std::vector<NumberedLine>& items,
                                  const std::vector<NumberedLine>& commands,
                                  const std::vector<NumberedLine>& perTurn) {
    std::map<int, int> staying;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view record = items[i].text;
        // Item numbers are places in items.dat counted from 1; a positive "loc:" means the item
        // lies in that room.
        const int room = numberValue(record, "loc:");
        if (room > 0 && !hasFlag(record, "get:1")) staying[static_cast<int>(i + 1)] = room;
    }
    // A change that targets an item in either rule table removes it, whatever the change sets, so
    // the map holds only items no rule moves.
    for (const auto* table : {&commands, &perTurn})
        for (const NumberedLine& r : *table) {
            const Text changes = fieldValue(r.text, "chg:");
            for (std::string_view text : rules::splitAtColons(changes)) {
                Text fault;
                if (const auto change = rules::readChange(text, fault))
                    staying.erase(change->target);
            }
        }
    return staying;
}

// The items a command code names: "301044" the doormat, "11204303055" the rope and the
// bucket.
std::vector<int> itemsOfCode(std::string_view code) {
    // The item numbers are three-digit fields at fixed places for each code length: "11204303055"
    // has 11 characters, so the fields at 3 and 8 give items 43 and 55.
    std::vector<std::size_t> at;
    if (code.size() == 6) at = {3};
    if (code.size() == 9) at = {3, 6};
    if (code.size() == 11) at = {3, 8};
    if (code.size() == 12) at = {3, 6, 9};
    std::vector<int> items;
    // A code of any other length, or with a non-digit such as a wildcard, names no items.
    if (!isDigits(code)) return items;
    for (std::size_t i : at) items.push_back(std::stoi(Text(code.substr(i, 3))));
    return items;
}

// A command rule about a thing that stays in one room, with no condition on the room
// or on the thing, answers for it from every room: the parser names the thing even
// where it is not, and the rule comes before the built-in "not here" replies. A
// player in bed could find the coin under the garden's doormat.
std::optional<Text> answersFromEveryRoom(std::string_view line, const std::map<int, int>& staying,
                                         const std::vector<NumberedLine>& items) {
    // Collects every number a condition tests, items and room markers alike.
    std::set<int> tested;
    const Text conditions = fieldValue(line, "con:");
    for (std::string_view text : rules::splitAtColons(conditions))
        if (const auto operation = rules::splitComparison(text))
            if (const auto target = wholeNumber(operation->target)) tested.insert(*target);
    // A rule that tests the current room is bound to a room, so no item of it can answer from
    // every room.
    if (tested.count(rules::kCurrentRoom)) return std::nullopt;
    for (std::string_view code : rules::splitAtColons(line.substr(0, line.find('/'))))
        for (int item : itemsOfCode(code)) {
            const auto stays = staying.find(item);
            // An item that moves, or that the rule tests itself, is passed over.
            if (stays == staying.end() || tested.count(item)) continue;
            const Text room = std::to_string(stays->second);
            // Only the first such item of the rule is reported; staying holds only places from
            // items.dat, so item - 1 indexes that table.
            return "the rule answers for item " + std::to_string(item) + " (" +
                   fieldValue(items[static_cast<std::size_t>(item - 1)].text, "nm1:") +
                   "), which stays in room " + room + ", in every room; give it the condition " +
                   inQuotes("0=" + room) +
                   " (a rule for things in several rooms is written once for each room)";
        }
    return std::nullopt;
}

FaultList checkGameData(const GameFolder& folder) {
    FaultList faults;
    // Items and rooms end with their own end lines and keep star lines, while the rule tables drop
    // them and end with "!end".
    const auto items =
        readTable(folder, {paths::items, "itm:00", false, kMaxItems, "items"}, faults);
    const auto rooms =
        readTable(folder, {paths::rooms, "rm:00", false, kMaxRoomRecords, "room records"}, faults);
    const auto commands = readTable(
        folder, {paths::commands, "!end", true, kMaxCommandRules, "command rules"}, faults);
    const auto perTurn = readTable(
        folder, {paths::beforecom, "!end", true, kMaxBeforeRules, "per-turn rules"}, faults);
    // The counts are of kept records only, so records past a table's capacity count as missing for
    // every reference check.
    DataCounts counts{static_cast<int>(items.size()), static_cast<int>(rooms.size()), {}};
    // Read quietly here for the codes; the list's own faults are reported below.
    if (auto verbs = readLines(folder.resolve(paths::verbList), FileKind::data))
        counts.verbCodes = verbCodesOf(*verbs);

    checkFileKinds(folder, faults);
    checkLineFeeds(items, paths::items, faults);
    checkLineFeeds(rooms, paths::rooms, faults);
    checkLineFeeds(commands, paths::commands, faults);
    checkLineFeeds(perTurn, paths::beforecom, faults);
    for (const NumberedLine& r : items)
        addAll(faults, paths::items, r.lineNumber, itemRecordFaults(r.text, counts));
    for (std::size_t i = 0; i < rooms.size(); ++i)
        addAll(faults, paths::rooms, rooms[i].lineNumber,
               roomRecordFaults(rooms[i].text, static_cast<int>(i + 1), counts));
    for (const NumberedLine& r : commands)
        addAll(faults, paths::commands, r.lineNumber,
               ruleLineFaults(r.text, RuleFile::commands, counts));
    // Built only after all four tables are read, since both rule tables decide which items move.
    const std::map<int, int> staying = thingsThatStay(items, commands, perTurn);
    for (const NumberedLine& r : commands)
        if (auto fault = answersFromEveryRoom(r.text, staying, items))
            faults.push_back({Text(paths::commands), r.lineNumber, *fault});
    for (const NumberedLine& r : perTurn)
        addAll(faults, paths::beforecom, r.lineNumber,
               ruleLineFaults(r.text, RuleFile::perTurn, counts));

    checkInitial(folder, counts, faults);
    // The word list is checked for its "*end" line and for the number of lines before it.
    readWordList(folder, paths::wordList, kMaxWordListLines, faults);
    // The empty-verb check runs only on a verb list that could be read, cut to what the game
    // keeps.
    if (auto verbs = readWordList(folder, paths::verbList, kMaxVerbListLines, faults))
        checkEmptyVerb(*verbs, faults);
    return faults;
}

}  // namespace marrowick
