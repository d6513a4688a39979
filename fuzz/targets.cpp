// The fuzz targets: every input the game reads, read the way the game reads it. One
// program is built for each target; MARROWICK_FUZZ_TARGET names the one it runs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

#include "dictionary/lesson.hpp"
#include "dictionary/window.hpp"
#include "map/roommap.hpp"
#include "saves/savedgame.hpp"
#include "scratch_game.hpp"
#include "turn/markup.hpp"
#include "world/settings.hpp"
#include "world/tips.hpp"

namespace marrowick::fuzz {
namespace {

// A few turns that reach the parser, the rules, movement, carrying and the screens'
// quick save, played after a data file was read.
const std::vector<Text> kProbeTurns = {"look",       "take all", "north", "inventory",
                                       "examine it", "drop all", "map",   "score"};

std::unique_ptr<QuietGame> newQuietGame(bool loading) {
    ScratchGame& scratch = ScratchGame::instance();
    auto g = std::make_unique<QuietGame>(scratch.folder());
    scratch.copyTables(g->game.world);
    setUpGame(g->game, loading);
    return g;
}

// A data file replaced by the input, then a new game set up from it and played.
void dataFile(std::string_view gamePath, std::string_view input) {
    ScratchGame::instance().put(gamePath, input);
    newQuietGame(false)->play(kProbeTurns);
}

// The list of scenery words is read by the turns only, so a new game copied from one
// set up before reads it as one set up from the files would: the parser on every turn
// that asks, the advisor when it learns its lists at the first advice.
void sceneryWords(std::string_view input) {
    ScratchGame& scratch = ScratchGame::instance();
    QuietGame game(scratch.newGame(false));
    scratch.put(paths::otherWords, input);
    game.play(kProbeTurns);
}

// Typed lines through whole turns. The first byte chooses where the game stands: a new
// game or one of the saved positions along the walkthrough.
void typedLines(std::string_view input) {
    if (input.empty()) return;
    const int position = static_cast<unsigned char>(input[0]) % ScratchGame::kPositions;
    QuietGame(ScratchGame::instance().setUpAt(position)).play(inputLines(input.substr(1), 8));
}

void quickSave(std::string_view input) {
    ScratchGame::instance().put(paths::quickSave, input);
    auto g = newQuietGame(true);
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
    auto running = newQuietGame(false);
    Text problem;
    if (copySlotToQuickSave(folder, 1, running->game.world, problem) != SlotCopy::copied) return;
    newQuietGame(true)->play(kProbeTurns);
}

// The load dialog's whole path, from a game under way: the slot's label, the check and
// the copy into the quick save, and the game set up from it. Whatever the slot holds,
// the quick save is afterwards the one the running game wrote or a saved game that
// passes the check whole; nothing else may be left there.
void load(std::string_view input) {
    ScratchGame& scratch = ScratchGame::instance();
    const GameFolder& folder = scratch.folder();
    const int position = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 2 + 1;
    const Text old = scratch.savedPosition(position);
    scratch.put(paths::quickSave, old);
    scratch.put(slotPath(1), input);
    auto running = newQuietGame(true);
    if (auto label = readSlotLabel(folder.resolve(slotPath(1)))) slotLabelText(*label);
    Text problem;
    const bool loaded =
        copySlotToQuickSave(folder, 1, running->game.world, problem) == SlotCopy::copied;
    const auto now = readWholeFile(folder.resolve(paths::quickSave), FileKind::savedGame);
    if (!now) std::abort();
    if (!loaded) {
        if (*now != old || problem.empty()) std::abort();
        return;
    }
    if (!savedGameProblem(splitLines(*now, kMaxSavedGameLines), running->game.world).empty())
        std::abort();
    auto loadedGame = newQuietGame(true);
    if (loadedGame->game.gameStopped) std::abort();
    loadedGame->play(kProbeTurns);
}

void notes(std::string_view input) {
    auto g = std::make_unique<QuietGame>(ScratchGame::instance().newGame());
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
    newQuietGame(false)->play({"look"});
}

// The tips as the tips window shows them: from the one after the last shown, through
// every tip both ways, each text as the screen converts it.
void tips(std::string_view input) {
    ScratchGame& scratch = ScratchGame::instance();
    scratch.put(kTipsFile, input);
    TipsOfTheDay tips(scratch.folder());
    const std::vector<Text> firstLine = inputLines(input, 1);
    tips.showAfter(firstLine.empty() ? Text() : firstLine.front());
    for (int i = 0; i <= tips.count(); ++i) {
        if (tips.number() > 0) {
            cp1250ToUtf8(tips.shown().english);
            cp1250ToUtf8(tips.shown().czech);
        }
        tips.next();
    }
    for (int i = 0; i <= tips.count(); ++i) tips.previous();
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
    auto g = std::make_unique<QuietGame>(ScratchGame::instance().newGame());
    const std::vector<Text> lines = inputLines(input, 2 * kHistorySize);
    for (std::size_t i = 0; i < lines.size(); ++i)
        (i % 2 ? g->game.world.historyAnswers : g->game.world.historyCommands)[i / 2] = lines[i];
    g->game.layoutTranscript();
    g->game.renderTranscript();
    for (int top = -1; top <= g->game.scrollBarMaximum + 1; ++top) g->game.setTranscriptTop(top);
    g->game.appendToLastAnswer(lines.empty() ? Text() : lines.back());
}

// A small dictionary: an English and a Czech letter file, both irregular lists and a
// lesson, written afresh for every input, one of them then replaced by the input.
const std::pair<std::string_view, std::string_view> kDictionary[] = {
    {"Dictionary\\Eng\\h.dat",
     "house\r\nn.\r\nd\xF9m\r\na building\r\nhouse.png\r\nhouse.am.wav|'haus\r\n-\r\n"
     "house\r\nv.\r\nubytovat\r\nto give a home\r\n-\r\nhouse.am.wav|'hauz\r\n-\r\n"},
    {"Dictionary\\Eng\\g.dat",
     "go\r\nv. *irr:went, gone*\r\nj\xEDt\r\nto move\r\n<none>\r\ngo.am.wav|g0u\r\n-\r\n"},
    {"Dictionary\\Cze\\d.dat", "d\xF9m\r\nhouse\r\nhouse.am.wav|'haus\r\n-\r\n"},
    {"Dictionary\\irreg.dat", "mouse\r\n+mice\r\n"},
    {"Dictionary\\irregverbs.dat", "go,+went,+gone\r\n\"be\", \"+was\"\r\n"},
    {kLessonFile,
     "My Quindles Vocab/inf:lesson\r\n1\r\nhouse\r\nn.\r\na building\r\n"
     "d\xF9m\r\nhouse.png\r\nhouse.am.wav|'haus\r\n---\r\n"},
};

// The dictionary window's life on that dictionary: English searches (word forms,
// irregular forms, the input's own first word), paging, the results, the lesson, a
// Czech search, and the lesson written when the window closes.
void dictionary(std::string_view gamePath, std::string_view input) {
    ScratchGame& scratch = ScratchGame::instance();
    const GameFolder& folder = scratch.folder();
    std::error_code ec;
    for (std::string_view dir :
         {std::string_view("Dictionary\\Eng"), std::string_view("Dictionary\\Cze"), kLessonFolder})
        std::filesystem::create_directories(folder.resolveWritable(dir), ec);
    for (const auto& [path, bytes] : kDictionary) scratch.put(path, bytes);
    scratch.put(gamePath, input);
    const std::vector<Text> firstLine = inputLines(input, 1);
    const Text own = firstLine.empty() ? Text("house") : firstLine.front().substr(0, 40);

    DictionaryWindow window(folder);
    window.activate();
    for (const Text& word : {Text("Houses!"), Text("went"), Text("mice"), Text("going"), own}) {
        window.setSearchText(word);
        window.search();
        for (int i = 0; i < 9; ++i) window.chooseResult(i);
        window.previous();
        window.next();
        window.uncoverTranslation();
        window.addToLesson();
        window.clickSpeaker();
        window.takeSound();
    }
    window.setDirection(Direction::Czech);
    for (const Text& word : {Text("d\xF9m"), own}) {
        window.setSearchText(word);
        window.search();
        window.addToLesson();
    }
    window.close();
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
    if (name == "otherword") return sceneryWords;
    if (name == "initial") return file(paths::initial);
    if (name == "ini") return settings;
    if (name == "tips") return tips;
    if (name == "quicksave") return quickSave;
    if (name == "slot") return slot;
    if (name == "load") return load;
    if (name == "notes") return notes;
    if (name == "map_rooms") return [](std::string_view in) { map(paths::rooms, in); };
    if (name == "map_quicksave") return [](std::string_view in) { map(paths::quickSave, in); };
    if (name == "markup") return markup;
    if (name == "transcript") return transcript;
    const auto dictionaryFile = [](std::string_view gamePath) {
        return [gamePath](std::string_view in) { dictionary(gamePath, in); };
    };
    if (name == "dict_eng") return dictionaryFile("Dictionary\\Eng\\h.dat");
    if (name == "dict_cze") return dictionaryFile("Dictionary\\Cze\\d.dat");
    if (name == "dict_irreg") return dictionaryFile("Dictionary\\irreg.dat");
    if (name == "dict_irregverbs") return dictionaryFile("Dictionary\\irregverbs.dat");
    if (name == "lesson") return dictionaryFile(kLessonFile);
    std::abort();
}

}  // namespace
}  // namespace marrowick::fuzz

// AddressSanitizer's defaults, unless ASAN_OPTIONS says otherwise. Its own quarantine
// of 256 MB makes almost every allocation touch a page not used for long: a quarter
// to a third of the time of an input went to page faults. Freed memory still waits
// through 32 MB of later frees before it is handed out again, and the stack of an
// allocation keeps the frames that tell where in the engine it was made.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:malloc_context_size=8";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marrowick::fuzz;
    static const Target run = target(MARROWICK_FUZZ_TARGET);
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    static const bool usesFiles = std::string_view(MARROWICK_FUZZ_TARGET) != "markup";
    if (usesFiles) ScratchGame::instance().restore();
    return 0;
}
