// The fuzz targets: every input the game reads, read the way the game reads it. One
// program is built for each target; MARROWICK_FUZZ_TARGET names the one it runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "map/roommap.hpp"
#include "saves/savedgame.hpp"
#include "scratch_game.hpp"
#include "turn/markup.hpp"
#include "world/settings.hpp"

namespace marrowick::fuzz {
namespace {

// A few turns that reach the parser, the rules, movement, carrying and the screens'
// quick save, played after a data file was read.
const std::vector<Text> kProbeTurns = {"look",       "take all", "north", "inventory",
                                       "examine it", "drop all", "map",   "score"};

std::unique_ptr<QuietGame> setUpGame(bool loading) {
    auto g = std::make_unique<QuietGame>(ScratchGame::instance().folder());
    g->game.setUp(loading);
    return g;
}

// A data file replaced by the input, then a new game set up from it and played.
void dataFile(std::string_view gamePath, std::string_view input) {
    ScratchGame::instance().put(gamePath, input);
    setUpGame(false)->play(kProbeTurns);
}

// Typed lines through whole turns. The first byte chooses where the game stands: a new
// game or one of the saved positions along the walkthrough.
void typedLines(std::string_view input) {
    if (input.empty()) return;
    ScratchGame& scratch = ScratchGame::instance();
    const int position = static_cast<unsigned char>(input[0]) % ScratchGame::kPositions;
    scratch.put(paths::quickSave, scratch.savedPosition(position));
    setUpGame(true)->play(inputLines(input.substr(1), 8));
}

void quickSave(std::string_view input) {
    ScratchGame::instance().put(paths::quickSave, input);
    auto g = setUpGame(true);
    g->play(kProbeTurns);
    g->game.writeQuickSave();
}

void slot(std::string_view input) {
    const GameFolder& folder = ScratchGame::instance().folder();
    ScratchGame::instance().put(slotPath(1), input);
    if (auto label = readSlotLabel(folder.resolve(slotPath(1)))) {
        slotLabelText(*label);
        if (label->isEmpty()) return;
    }
    if (!copySlotToQuickSave(folder, 1)) return;
    setUpGame(true)->play(kProbeTurns);
}

void notes(std::string_view input) {
    auto g = setUpGame(false);
    ScratchGame::instance().put(paths::quickSaveNotes, input);
    g->game.reloadNotes();
    g->play({"look"});
    g->game.writeQuickSave();
}

void settings(std::string_view input) {
    const GameFolder& folder = ScratchGame::instance().folder();
    ScratchGame::instance().put(paths::ini, input);
    if (auto values = readSettingsValues(folder.resolve(paths::ini)))
        writeSettingsValues(folder.resolve(paths::ini), *values);
    setUpGame(false)->play({"look"});
}

// The map of a game: the room file or the quick save from the input, the other as
// shipped; then everything the map screen asks of the drawing.
void map(std::string_view gamePath, std::string_view input) {
    ScratchGame& scratch = ScratchGame::instance();
    scratch.put(paths::quickSave, scratch.savedPosition(3));
    scratch.put(gamePath, input);
    RoomMap m(scratch.folder());
    FaultList faults;
    if (!m.drawMap(faults)) return;
    for (int y = 0; y < kMapHeightTwips; y += 400)
        for (int x = 0; x < kMapWidthTwips; x += 400) m.roomAt({x, y});
    for (int room = 0; room <= kMapTableEnd; ++room) {
        if (!m.isShown(room)) continue;
        m.showRoomInfo(room);
        m.selectedRoom = room;
    }
    m.saveNotes("a note\rover two lines");
}

void markup(std::string_view input) {
    renderMarkup(input);
    highlightedList(inputLines(input, 20));
}

// The transcript laid out from a history the input gives: command and answer lines
// in turn, the newest first.
void transcript(std::string_view input) {
    auto g = setUpGame(false);
    const std::vector<Text> lines = inputLines(input, 2 * kHistorySize);
    for (std::size_t i = 0; i < lines.size(); ++i)
        (i % 2 ? g->game.world.historyAnswers : g->game.world.historyCommands)[i / 2] = lines[i];
    g->game.layoutTranscript();
    g->game.renderTranscript();
    for (int top = -1; top <= g->game.scrollBarMaximum + 1; ++top) g->game.setTranscriptTop(top);
    g->game.appendToLastAnswer(lines.empty() ? Text() : lines.back());
}

using Target = std::function<void(std::string_view)>;

Target target(std::string_view name) {
    const auto file = [](std::string_view gamePath) {
        return [gamePath](std::string_view in) { dataFile(gamePath, in); };
    };
    if (name == "turn") return typedLines;
    if (name == "items") return file(paths::items);
    if (name == "rooms") return file(paths::rooms);
    if (name == "commands") return file(paths::commands);
    if (name == "beforecom") return file(paths::beforecom);
    if (name == "wordid") return file(paths::wordList);
    if (name == "verbs") return file(paths::verbList);
    if (name == "otherword") return file(paths::otherWords);
    if (name == "initial") return file(paths::initial);
    if (name == "ini") return settings;
    if (name == "quicksave") return quickSave;
    if (name == "slot") return slot;
    if (name == "notes") return notes;
    if (name == "map_rooms") return [](std::string_view in) { map(paths::rooms, in); };
    if (name == "map_quicksave") return [](std::string_view in) { map(paths::quickSave, in); };
    if (name == "markup") return markup;
    if (name == "transcript") return transcript;
    std::abort();
}

}  // namespace
}  // namespace marrowick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marrowick::fuzz;
    static const Target run = target(MARROWICK_FUZZ_TARGET);
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    static const bool usesFiles = std::string_view(MARROWICK_FUZZ_TARGET) != "markup";
    if (usesFiles) ScratchGame::instance().restore();
    return 0;
}
