/*
 * Keeps one copy of the game folder per process for the fuzz targets and brings it back between
 * inputs. The constructor stages the bytes of each data file and save slot, and reads the rule
 * tables through one played game. put records each file it overwrites, and restore writes back the
 * staged bytes and removes the quick save and notes. Games at the walkthrough positions are
 * recorded and set up once, then kept for copying.
 */
#include "scratch_game.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "saves/savedgame.hpp"

namespace marrowick::fuzz {

namespace fs = std::filesystem;

namespace {

void copyTableLines(const World& from, World& into) {
    // Only these four tables are copied, and the rest of the receiving world stays as it was.
    into.itemRecords = from.itemRecords;
    into.roomRecords = from.roomRecords;
    into.commandRules = from.commandRules;
    into.beforeRules = from.beforeRules;
}

fs::path scratchRoot() {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    // The process id in the name keeps fuzzing processes that run side by side in separate
    // folders.
    return base / ("marrowick-fuzz-" + std::to_string(::getpid()));
}

void removeScratch() {
    std::error_code ec;
    fs::remove_all(scratchRoot(), ec);
}

// The commands of the shipped walkthrough that wins the game.
std::vector<Text> walkthroughCommands() {
    std::vector<Text> commands;
    std::ifstream in(MARROWICK_WALKTHROUGH);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("> ")) commands.push_back(line.substr(2));
    return commands;
}

}  // namespace

ScratchGame& ScratchGame::instance() {
    static ScratchGame game;
    return game;
}

ScratchGame::ScratchGame() : folder_(scratchRoot()) {
    const fs::path root = folder_.root();
    fs::remove_all(root);
    fs::copy(MARROWICK_GAME_DIR, root, fs::copy_options::recursive);
    std::atexit(removeScratch);
    const fs::path log = folder_.resolve(paths::log);
    fs::remove(log);
    // Whatever a game writes to its log goes to /dev/null.
    fs::create_symlink("/dev/null", log);
    // These staged bytes are what restore writes back. Links are skipped, and a missing slot file
    // is staged as empty text.
    for (const auto& e : fs::recursive_directory_iterator(root / "Quindles" / "data"))
        if (e.is_regular_file() && !e.is_symlink())
            staged_[e.path()] = readWholeFile(e.path()).value_or("");
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const fs::path file = folder_.resolve(slotPath(slot));
        staged_[file] = readWholeFile(file).value_or("");
    }
    QuietGame staged(folder_);
    setUpGame(staged.game, false);
    staged.play({"examine the table"});  // reads the items for the parser's nouns
    // Taken after the turn, once the item table has been read. restore then removes the quick save
    // and notes this game may have left.
    copyTableLines(staged.game.world, tables_);
    restore();
}

void ScratchGame::copyTables(World& into) const {
    copyTableLines(tables_, into);
}

const Text& ScratchGame::savedPosition(int position) {
    if (positions_.empty()) {
        const std::vector<Text> commands = walkthroughCommands();
        QuietGame play(folder_);
        setUpGame(play.game, false);
        for (int p = 0; p < kPositions; ++p) {
            // Each position plays the next quarter of the walkthrough on the same game. With 100
            // commands, position 0 plays none, position 1 plays commands 0 to 24, position 2 plays
            // 25 to 49, and position 4 plays 75 to 99.
            const std::size_t from = commands.size() * (p == 0 ? 0 : p - 1) / 4;
            const std::size_t to = commands.size() * p / 4;
            play.play(std::vector<Text>(commands.begin() + from, commands.begin() + to));
            play.game.writeQuickSave();
            positions_.push_back(readWholeFile(folder_.resolve(paths::quickSave)).value_or(""));
        }
        restore();
    }
    return positions_[position];
}

const Game& ScratchGame::setUpAt(int position) {
    if (setUp_.empty()) {
        // Positions 0 to 4 loaded, then the new game, and the new game again without
        // the advice's lists.
        for (int p = 0; p <= kPositions + 1; ++p) {
            const bool loading = p < kPositions;
            // p 0 to 4 load their recorded saves, while p 5 and 6 are new games set up from the
            // files. Only p 0 to 5 learn the advice lists, which is why newGame picks index 5 or
            // 6.
            if (loading) put(paths::quickSave, savedPosition(p));
            auto game = std::make_unique<QuietGame>(folder_);
            copyTables(game->game.world);
            setUpGame(game->game, loading);
            if (p <= kPositions) game->game.learnAdviceLists();
            setUp_.push_back(std::move(game));
            restore();
        }
    }
    return setUp_[position]->game;
}

const Game& ScratchGame::newGame(bool adviceListsLearnt) {
    setUpAt(0);
    return setUp_[adviceListsLearnt ? kPositions : kPositions + 1]->game;
}

const fs::path& ScratchGame::file(std::string_view gamePath) {
    auto found = files_.find(gamePath);
    if (found == files_.end())
        found = files_.emplace(std::string(gamePath), folder_.resolve(gamePath)).first;
    return found->second;
}

void ScratchGame::put(std::string_view gamePath, std::string_view bytes) {
    const fs::path& to = file(gamePath);
    // Remembered so restore can write it back. A path with no staged copy keeps the bytes written
    // here.
    written_.push_back(to);
    std::ofstream(to, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ScratchGame::restore() {
    // A game writes only the quick save (before the screens it opens) and the log;
    // every other file changes only through put.
    for (const fs::path& file : written_) {
        const auto staged = staged_.find(file);
        if (staged != staged_.end())
            std::ofstream(file, std::ios::binary | std::ios::trunc) << staged->second;
    }
    written_.clear();
    std::error_code ec;
    fs::remove(file(paths::quickSave), ec);
    fs::remove(file(paths::quickSaveNotes), ec);
}

void QuietGame::play(const std::vector<Text>& lines) {
    for (const Text& line : lines) {
        if (game.gameEnded || game.gameStopped) return;
        runTurn(game, line);
    }
}

std::vector<Text> inputLines(std::string_view input, std::size_t limit) {
    std::vector<Text> lines;
    // A line ends before a line feed, which is dropped. "a", LF, LF, "b" gives "a", "" and "b",
    // and a final line feed adds no empty line.
    while (!input.empty() && lines.size() < limit) {
        const std::size_t end = input.find('\n');
        lines.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace marrowick::fuzz
