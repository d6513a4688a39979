#include "saves/savedgame.hpp"

#include "world/record.hpp"

namespace marrowick {
namespace {

// The numbers of a line: tokens separated by blanks or commas.
std::vector<std::int16_t> numbersOf(std::string_view line) {
    std::vector<std::int16_t> numbers;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != ',' && line[i] != '\t') ++i;
        if (i > start) numbers.push_back(leadingNumber(line.substr(start, i - start)));
    }
    return numbers;
}

std::int16_t firstNumber(std::string_view line) {
    auto n = numbersOf(line);
    return n.empty() ? 0 : n[0];
}

Text trimBlanks(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return Text(s.substr(a, b - a + 1));
}

Text nameOf(std::string_view line) {
    return trimBlanks(line.substr(0, line.find(',')));
}

}  // namespace

Text slotPath(int slot) {
    return "Quindles\\saved\\saved" + std::to_string(slot) + ".sav";
}

Text layoutNumber(int n) {
    return signedNumber(n) + " ";
}

std::vector<Text> savedGameLines(const World& world) {
    std::vector<Text> lines;
    lines.push_back(world.saveName);
    lines.push_back(layoutNumber(world.score));
    lines.push_back(layoutNumber(world.currentRoom));
    lines.push_back(layoutNumber(world.turnCount));
    lines.push_back(layoutNumber(world.itemCount));
    for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n)
        lines.push_back(layoutNumber(world.itemLocation[n]) + layoutNumber(world.itemKnown[n]));
    for (int i = 0; i < kHistorySize; ++i) {
        lines.push_back(world.historyCommands[i]);
        lines.push_back(world.historyAnswers[i]);
    }
    lines.push_back(layoutNumber(world.roomCount));
    for (int r = 0; r <= world.roomCount && r <= kMaxVisitRoom; ++r)
        lines.push_back(layoutNumber(world.roomVisit[r]));
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        lines.push_back(world.roomNotes[r]);
    lines.push_back("!end");
    return lines;
}

void readSavedGame(const std::vector<Text>& lines, World& world, std::string_view gamePath,
                   FaultList& faults) {
    std::size_t next = 0;
    bool shortReported = false;
    auto line = [&](const char* what) -> const Text* {
        if (next < lines.size()) return &lines[next++];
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
    std::int16_t items = world.itemCount;
    number("the item count", items);
    if (items < 0 || items > kMaxItems) {
        faults.push_back({Text(gamePath), static_cast<int>(next),
                          "item count " + std::to_string(items) + " is outside 0 to " +
                              std::to_string(kMaxItems)});
        items = items < 0 ? 0 : kMaxItems;
    }
    world.itemCount = items;
    for (int n = 1; n <= items; ++n) {
        const Text* l = line("the item lines");
        if (!l) break;
        auto values = numbersOf(*l);
        if (values.size() > 0) world.itemLocation[n] = values[0];
        if (values.size() > 1) world.itemKnown[n] = values[1];
    }
    for (int i = 0; i < kHistorySize; ++i) {
        const Text* command = line("the history");
        const Text* answer = line("the history");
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
    world.saveName = fieldValue(*record, "nme:");
    bool ok = writeFileReplacing(folder.resolveWritable(paths::quickSave),
                                 joinLines(savedGameLines(world)));
    return ok ? QuickSaveResult::written : QuickSaveResult::writeFailed;
}

bool readQuickSave(World& world, const GameFolder& folder, FaultList& faults) {
    auto lines = readLines(folder.resolveWritable(paths::quickSave));
    if (!lines) {
        faults.push_back({Text(paths::quickSave), 0, "the file cannot be read"});
        return false;
    }
    readSavedGame(*lines, world, paths::quickSave, faults);
    return true;
}

bool copySavedGame(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto lines = readLines(from);
    if (!lines) return false;
    std::vector<Text> copied;
    for (Text& l : *lines) {
        copied.push_back(std::move(l));
        if (copied.back() == "!end") break;
    }
    return writeFileReplacing(to, joinLines(copied));
}

bool copyQuickSaveToSlot(const GameFolder& folder, int slot) {
    return copySavedGame(folder.resolveWritable(paths::quickSave),
                         folder.resolveWritable(slotPath(slot)));
}

bool copySlotToQuickSave(const GameFolder& folder, int slot) {
    return copySavedGame(folder.resolve(slotPath(slot)), folder.resolveWritable(paths::quickSave));
}

std::optional<SlotLabel> readSlotLabel(const std::filesystem::path& file) {
    auto lines = readLines(file);
    if (!lines) return std::nullopt;
    SlotLabel label;
    if (!lines->empty()) label.name = nameOf((*lines)[0]);
    if (lines->size() > 1) label.score = firstNumber((*lines)[1]);
    return label;
}

Text slotLabelText(const SlotLabel& label) {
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
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        lines.push_back(world.roomNotes[r]);
    return writeFileReplacing(folder.resolveWritable(paths::quickSaveNotes), joinLines(lines));
}

bool reloadNotes(World& world, const GameFolder& folder) {
    auto file = folder.resolveWritable(paths::quickSaveNotes);
    auto lines = readLines(file);
    if (!lines) return false;
    for (int r = 0; r <= world.roomCount && r <= kMaxNoteRoom; ++r)
        world.roomNotes[r] = r < static_cast<int>(lines->size()) ? (*lines)[r] : Text();
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return true;
}

}  // namespace marrowick
