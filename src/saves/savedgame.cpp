/*
 * Reads, writes, checks and copies the saved-game layout: name, score, room, turn count, item
 * count, one line per item (place and known state), the command and answer lines of the history,
 * the room count, then a visit line and a note line for each room from 0, and "!end".
 * savedGameLines and readSavedGame carry a World out to lines and back. readSavedGame reads
 * numbers loosely through leadingNumber and fills what it can, while layoutLength and
 * savedGameProblem read them strictly through wholeNumber and refuse the file. The quick save is
 * the working copy: slots are filled from it, and a slot is loaded by checking it against the game
 * and copying it over the quick save, each copy cut to the length its own counts give.
 */
#include "saves/savedgame.hpp"

#include <cstdint>

#include "world/record.hpp"

namespace marrowick {
namespace {

// The tokens of a line as the readers take numbers: separated by blanks or commas.
std::vector<std::string_view> tokensOf(std::string_view line) {
    std::vector<std::string_view> tokens;
    // Runs of blanks, commas or tabs count as one separator and give no empty tokens, so " 3, -1 "
    // yields "3" and "-1" and an empty line yields nothing.
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != ',' && line[i] != '\t') ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// The numbers of a line, each token read as its leading number.
std::vector<std::int16_t> numbersOf(std::string_view line) {
    std::vector<std::int16_t> numbers;
    // This is the loose reading used by readSavedGame and readSlotLabel; the strict one is
    // wholeNumber.
    for (std::string_view token : tokensOf(line)) numbers.push_back(leadingNumber(token));
    return numbers;
}

std::int16_t firstNumber(std::string_view line) {
    auto n = numbersOf(line);
    // A line without tokens reads as 0.
    return n.empty() ? 0 : n[0];
}

Text trimBlanks(std::string_view s) {
    // Only spaces are trimmed, not tabs; a line of nothing but spaces gives an empty text.
    std::size_t a = s.find_first_not_of(' ');
    if (a == npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return Text(s.substr(a, b - a + 1));
}

Text nameOf(std::string_view line) {
    // The part before the first comma, or the whole line when it has none.
    return trimBlanks(line.substr(0, line.find(',')));
}

// A whole number as the layout writes it, within 16 bits; nullopt for anything else.
std::optional<int> wholeNumber(std::string_view token) {
    // A sign is taken only when more follows, so a lone "-" reaches the digit loop and is refused
    // there.
    std::size_t i = token.size() > 1 && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    // An empty token, or more than six digits, is refused before summing; six digits cannot
    // overflow a long.
    if (i == token.size() || token.size() - i > 6) return std::nullopt;
    long value = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return std::nullopt;
        value = value * 10 + (token[i] - '0');
    }
    if (token[0] == '-') value = -value;
    // "-32768" passes; "32768" and "999999" are refused as outside 16 bits.
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// The n-th number (from 0) of a line.
std::optional<int> numberAt(std::string_view line, std::size_t n) {
    const auto tokens = tokensOf(line);
    // nullopt when the line has fewer than n + 1 tokens or that token is no whole number.
    return n < tokens.size() ? wholeNumber(tokens[n]) : std::nullopt;
}

// Where the parts of the layout stand, from the counts the file gives.
constexpr std::size_t kItemCountLine = 4;  // from 0
constexpr std::size_t kFirstItemLine = 5;
std::size_t roomCountLine(int items) {
    // Each history entry takes two lines, so with 3 items the room count stands at 8 + 2 *
    // kHistorySize, counted from 0.
    return kFirstItemLine + static_cast<std::size_t>(items) + 2 * kHistorySize;
}

}  // namespace

std::optional<std::vector<Text>> readSavedGameFile(const std::filesystem::path& file,
                                                   ReadProblem* problem) {
    auto content = readWholeFile(file, FileKind::savedGame, problem);
    if (!content) return std::nullopt;
    return splitLines(*content, kMaxSavedGameLines);
}

std::optional<std::size_t> layoutLength(const std::vector<Text>& lines) {
    if (lines.size() <= kItemCountLine) return std::nullopt;
    const auto items = numberAt(lines[kItemCountLine], 0);
    // A count outside the item table would put the room count line out of reach, so the layout is
    // refused.
    if (!items || *items < 0 || *items > kMaxItems) return std::nullopt;
    const std::size_t roomLine = roomCountLine(*items);
    if (lines.size() <= roomLine) return std::nullopt;
    const auto rooms = numberAt(lines[roomLine], 0);
    if (!rooms || *rooms < 0 || *rooms > kMaxVisitRoom) return std::nullopt;
    // With 2 items and 3 rooms the room count stands at 7 + 2 * kHistorySize and the length is
    // that plus 9: its own line, 4 visit lines, 4 note lines.
    const std::size_t length = roomLine + 1 + 2 * static_cast<std::size_t>(*rooms + 1);
    // Longer files pass; layoutContent drops what follows the layout, so resize there only ever
    // shortens.
    if (lines.size() < length) return std::nullopt;
    return length;
}

Text savedGameProblem(const std::vector<Text>& lines, const World& game) {
    // Lines are counted from 0 here and named from 1 to the player.
    auto at = [](std::size_t line) { return " (line " + std::to_string(line + 1) + ")"; };
    auto shortFile = [&](std::size_t line) {
        return "the file ends before line " + std::to_string(line + 1);
    };
    // The name is whatever the room's record gave, an empty one too.
    // A number line: the value when it is a whole number within the range given.
    std::optional<int> value;
    Text problem;
    // On failure `problem` holds the player's message and the caller returns it at once, so only
    // the first problem is reported.
    auto number = [&](std::size_t line, std::size_t n, const char* what, int low, int high) {
        if (line >= lines.size()) {
            problem = shortFile(line);
            return false;
        }
        value = numberAt(lines[line], n);
        if (!value) {
            problem = Text(what) + " is not a number" + at(line);
            return false;
        }
        if (*value < low || *value > high) {
            problem = Text(what) + " " + std::to_string(*value) + " is outside " +
                      std::to_string(low) + " to " + std::to_string(high) + at(line);
            return false;
        }
        return true;
    };
    // The name line is not checked: any text serves as a name.
    if (!number(1, 0, "the score", INT16_MIN, INT16_MAX)) return problem;
    if (!number(2, 0, "the room number", INT16_MIN, INT16_MAX)) return problem;
    const int room = *value;
    // The room must be within this game and the visit table, and its room record must not be
    // empty.
    if (room < 1 || room > game.roomCount || room > kMaxVisitRoom || game.roomRecord(room).empty())
        return "the room number " + std::to_string(room) + " is not a room of this game" + at(2);
    if (!number(3, 0, "the turn count", 0, INT16_MAX)) return problem;
    // Low and high are both this game's count, so only an exact match passes.
    if (!number(kItemCountLine, 0, "the item count", game.itemCount, game.itemCount)) {
        if (value)
            return "the item count " + std::to_string(*value) + " is not this game's " +
                   std::to_string(game.itemCount) + at(kItemCountLine);
        return problem;
    }
    for (int item = 1; item <= game.itemCount; ++item) {
        // Item 1 stands on the first item line; its first token is the place, the second the known
        // state.
        const std::size_t line = kFirstItemLine + static_cast<std::size_t>(item) - 1;
        if (!number(line, 0, "an item's place", INT16_MIN, INT16_MAX)) return problem;
        if (!number(line, 1, "an item's known state", -1, 1)) return problem;
    }
    const std::size_t roomLine = roomCountLine(game.itemCount);
    if (!number(roomLine, 0, "the room count", game.roomCount, game.roomCount)) {
        if (value)
            return "the room count " + std::to_string(*value) + " is not this game's " +
                   std::to_string(game.roomCount) + at(roomLine);
        return problem;
    }
    // One visit line per room from 0, right after the room count.
    for (int r = 0; r <= game.roomCount; ++r)
        if (!number(roomLine + 1 + static_cast<std::size_t>(r), 0, "a room's visit state", 0, 2))
            return problem;
    const std::size_t length = roomLine + 1 + 2 * static_cast<std::size_t>(game.roomCount + 1);
    if (lines.size() < length) return shortFile(lines.size());
    return {};
}

Text cannotLoadMessage(std::string_view problem) {
    return "This saved game cannot be loaded: " + Text(problem);
}

Text slotPath(int slot) {
    // Slot 2 gives "Quindles\saved\saved2.sav".
    return "Quindles\\saved\\saved" + std::to_string(slot) + ".sav";
}

Text layoutNumber(int n) {
    // The trailing blank keeps two numbers on an item line apart for tokensOf.
    return signedNumber(n) + " ";
}

std::vector<Text> savedGameLines(const World& world) {
    std::vector<Text> lines;
    lines.push_back(world.saveName);
    lines.push_back(layoutNumber(world.score));
    lines.push_back(layoutNumber(world.currentRoom));
    lines.push_back(layoutNumber(world.turnCount));
    lines.push_back(layoutNumber(world.itemCount));
    // Items are numbered from 1, so index 0 of the item tables is not written here.
    for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n)
        lines.push_back(layoutNumber(world.itemLocation[n]) + layoutNumber(world.itemKnown[n]));
    for (int i = 0; i < kHistorySize; ++i) {
        lines.push_back(world.historyCommands[i]);
        lines.push_back(world.historyAnswers[i]);
    }
    lines.push_back(layoutNumber(world.roomCount));
    // Visits and notes start at room 0: roomCount rooms give roomCount + 1 lines each.
    for (int r = 0; r <= world.roomCount && r <= kMaxVisitRoom; ++r)
        lines.push_back(layoutNumber(world.roomVisit[r]));
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        lines.push_back(world.roomNotes[r]);
    lines.push_back("!end");
    return lines;
}

void readSavedGame(const std::vector<Text>& lines, World& world, std::string_view gamePath,
                   FaultList& faults) {
    // `next` walks the lines once, in layout order; each read advances it.
    std::size_t next = 0;
    bool shortReported = false;
    auto line = [&](const char* what) -> const Text* {
        if (next < lines.size()) return &lines[next++];
        // Only the first shortage is reported, with the missing line's number from 1; later reads
        // yield null and leave the world's values as they were.
        if (!shortReported)
            faults.push_back({Text(gamePath), static_cast<int>(next + 1),
                              std::string("the file ends before ") + what});
        shortReported = true;
        return nullptr;
    };
    auto number = [&](const char* what, std::int16_t& into) {
        if (const Text* l = line(what)) into = firstNumber(*l);
    };

    if (const Text* l = line("the name")) world.saveName = nameOf(*l);
    number("the score", world.score);
    number("the room", world.currentRoom);
    number("the turn count", world.turnCount);
    // Starting from the world's count means a file that ends here keeps that count.
    std::int16_t items = world.itemCount;
    number("the item count", items);
    if (items < 0 || items > kMaxItems) {
        // `next` already points past the count line, so it is that line's number from 1.
        faults.push_back({Text(gamePath), static_cast<int>(next),
                          "item count " + std::to_string(items) + " is outside 0 to " +
                              std::to_string(kMaxItems)});
        // A negative count becomes 0, one above kMaxItems becomes kMaxItems, and only that many
        // item lines are read.
        items = items < 0 ? 0 : kMaxItems;
    }
    world.itemCount = items;
    for (int n = 1; n <= items; ++n) {
        const Text* l = line("the item lines");
        if (!l) break;
        auto values = numbersOf(*l);
        // A line with one number sets only the place; an empty line changes nothing.
        if (values.size() > 0) world.itemLocation[n] = values[0];
        if (values.size() > 1) world.itemKnown[n] = values[1];
    }
    for (int i = 0; i < kHistorySize; ++i) {
        const Text* command = line("the history");
        const Text* answer = line("the history");
        // Both lines are read before either is stored, so an entry cut off by the file's end keeps
        // its old texts.
        if (!answer) break;
        world.historyCommands[i] = *command;
        world.historyAnswers[i] = *answer;
    }
    std::int16_t rooms = world.roomCount;
    number("the room count", rooms);
    if (rooms < 0 || rooms > kMaxVisitRoom) {
        faults.push_back({Text(gamePath), static_cast<int>(next),
                          "room count " + std::to_string(rooms) + " is outside 0 to " +
                              std::to_string(kMaxVisitRoom)});
        rooms = rooms < 0 ? 0 : kMaxVisitRoom;
    }
    world.roomCount = rooms;
    for (int r = 0; r <= rooms; ++r) number("the visits", world.roomVisit[r]);
    for (int r = 0; r <= rooms; ++r)
        if (const Text* l = line("the notes")) world.roomNotes[r] = *l;
}

QuickSaveResult writeQuickSave(World& world, const GameFolder& folder) {
    const Text* record = nullptr;
    for (const Text& r : world.roomRecords)
        if (r.size() >= 5 && leadingNumber(r.substr(3, 2)) == world.currentRoom) {
            record = &r;
            break;
        }
    if (!record) return QuickSaveResult::noRoomRecord;
    // saveName is set before the lines are built, and stays set even when the write fails.
    world.saveName = fieldValue(*record, "nme:");
    bool ok = writeGameFile(folder, paths::quickSave, joinLines(savedGameLines(world)));
    return ok ? QuickSaveResult::written : QuickSaveResult::writeFailed;
}

bool readQuickSave(World& world, const GameFolder& folder, FaultList& faults) {
    ReadProblem problem;
    auto lines = readSavedGameFile(folder.resolveWritable(paths::quickSave), &problem);
    if (!lines) {
        faults.push_back({Text(paths::quickSave), 0, problem});
        return false;
    }
    readSavedGame(*lines, world, paths::quickSave, faults);
    return true;
}

namespace {

// The layout's lines and "!end": a line that merely reads "!end" (a typed command, a
// note) lies inside the layout and does not end the copy.
Text layoutContent(std::vector<Text> lines, std::size_t length) {
    lines.resize(length);
    lines.push_back("!end");
    return joinLines(lines);
}

}  // namespace

bool copySavedGame(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto lines = readSavedGameFile(from);
    if (!lines) return false;
    const auto length = layoutLength(*lines);
    // A source with damaged counts or missing lines is not copied, and the target keeps what it
    // had.
    if (!length) return false;
    return writeFileReplacing(to, layoutContent(std::move(*lines), *length));
}

bool copyQuickSaveToSlot(const GameFolder& folder, int slot) {
    const auto target = folder.resolveWritable(slotPath(slot));
    // The target is checked before the quick save is read; a target reached through links is
    // refused.
    return folder.reachableWithoutLinks(target) &&
           copySavedGame(folder.resolveWritable(paths::quickSave), target);
}

SlotCopy copySlotToQuickSave(const GameFolder& folder, int slot, const World& game, Text& problem) {
    ReadProblem readProblem;
    auto lines = readSavedGameFile(folder.resolve(slotPath(slot)), &readProblem);
    if (!lines) {
        problem = readProblem;
        return SlotCopy::refused;
    }
    // Nothing is written until the read and the whole check pass, so a refused slot leaves the
    // quick save untouched.
    problem = savedGameProblem(*lines, game);
    if (!problem.empty()) return SlotCopy::refused;
    const std::size_t length = *layoutLength(*lines);
    if (!writeGameFile(folder, paths::quickSave, layoutContent(std::move(*lines), length))) {
        problem = "the quick save file cannot be written";
        return SlotCopy::notWritten;
    }
    return SlotCopy::copied;
}

std::optional<SlotLabel> readSlotLabel(const std::filesystem::path& file) {
    auto lines = readSavedGameFile(file);
    if (!lines) return std::nullopt;
    SlotLabel label;
    // An empty file gives an empty name and score 0; the score is read loosely from the second
    // line.
    if (!lines->empty()) label.name = nameOf((*lines)[0]);
    if (lines->size() > 1) label.score = firstNumber((*lines)[1]);
    return label;
}

Text slotLabelText(const SlotLabel& label) {
    // A name of "<empty>" is shown alone, without a score.
    if (label.isEmpty()) return label.name;
    return label.name + " (" + signedNumber(label.score) + "%)";
}

void removeWriteLeftovers(const GameFolder& folder) {
    for (std::string_view file : {paths::quickSave, paths::quickSaveNotes, paths::ini})
        removeLeftoverTemporaries(folder.resolveWritable(file));
    for (int slot = 1; slot <= kSlotCount; ++slot)
        removeLeftoverTemporaries(folder.resolveWritable(slotPath(slot)));
}

bool writeNotesFile(const World& world, const GameFolder& folder) {
    std::vector<Text> lines;
    // Rooms past kMaxNoteRoom are not written, so the file has min(roomCount, kMaxNoteRoom) + 1
    // lines.
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        lines.push_back(world.roomNotes[r]);
    return writeGameFile(folder, paths::quickSaveNotes, joinLines(lines));
}

bool reloadNotes(World& world, const GameFolder& folder) {
    auto file = folder.resolveWritable(paths::quickSaveNotes);
    auto lines = readSavedGameFile(file);
    if (!lines) return false;
    // Line r is room r's note; rooms past the file's end get empty notes and extra lines are
    // ignored.
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        world.roomNotes[r] = r < static_cast<int>(lines->size()) ? (*lines)[r] : Text();
    std::error_code ec;
    // A failed deletion is swallowed by the error code; the notes were read, so true is still
    // returned.
    std::filesystem::remove(file, ec);
    return true;
}

}  // namespace marrowick
