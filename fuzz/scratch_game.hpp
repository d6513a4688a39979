#pragma once
// A copy of the staged game folder that a fuzz target may change: made once per
// process in a fresh temporary folder (in memory where the system has one), with the
// transcript log sent nowhere, and removed when the process ends. Every input starts
// from the same folder: `restore` puts back the files an input may have written.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/play.hpp"
#include "turn/effects.hpp"
#include "turn/game.hpp"
#include "world/files.hpp"

namespace marrowick::fuzz {

// A game in the scratch folder, its requests ignored.
struct QuietGame {
    IgnoredEffects effects;
    Game game;
    // A new game, set up by `setUpGame`.
    explicit QuietGame(const GameFolder& folder) : game(folder, effects) {}
    // A copy of a set-up game, ready for its next turn.
    explicit QuietGame(const Game& from) : game(from, effects) {}
    // Plays the lines while the game goes on.
    void play(const std::vector<Text>& lines);
};

class ScratchGame {
  public:
    // The copy of the game folder, made on first use.
    static ScratchGame& instance();

    const GameFolder& folder() const { return folder_; }
    // Writes bytes over a game file ("Quindles\data\items.dat").
    void put(std::string_view gamePath, std::string_view bytes);
    // Puts the files written since the last restore back as they were staged, and
    // removes the quick save and the notes file.
    void restore();
    // The game saved at `position`: 0 is a new game, 1 to 4 the shipped walkthrough
    // played a quarter, a half, three quarters and all the way through. Played on
    // first use.
    const Text& savedPosition(int position);
    static constexpr int kPositions = 5;
    // The game set up at `position` (see savedPosition), loaded from its quick save as
    // the game screen loads one; set up on first use. An input that changes no data
    // file starts from a copy of it instead of from the files, which costs more than
    // the turns that follow. Its advice's word lists are learnt, and its copies share
    // them rather than learn them again for every input.
    const Game& setUpAt(int position);
    // A new game set up from the staged files, not loaded from a quick save. Without
    // `adviceListsLearnt`, a copy's advisor learns the word lists itself, from the files
    // as they stand at its first advice.
    const Game& newGame(bool adviceListsLearnt = true);
    // Gives a world the tables of the staged game as a game read them, with their
    // readings: set up from there, a game reads the rules again only where an input
    // changed the file, which is most of the cost of a set-up.
    void copyTables(World& into) const;

  private:
    ScratchGame();
    // The file a game path names in the scratch folder. Found once: the folder's
    // entries stay as made, and finding a file that is not there (the quick save
    // after a restore) scans its folder, which costs as much as a short turn.
    const std::filesystem::path& file(std::string_view gamePath);
    GameFolder folder_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::filesystem::path, Text> staged_;
    std::vector<std::filesystem::path> written_;
    std::vector<Text> positions_;
    World tables_;
    std::vector<std::unique_ptr<QuietGame>> setUp_;
};

// The input cut into lines at line feeds, at most `limit` of them.
std::vector<Text> inputLines(std::string_view input, std::size_t limit);

}  // namespace marrowick::fuzz
