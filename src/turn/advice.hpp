#pragma once
// Advice for the learner: when a command was not understood, or did nothing for a
// reason that the parse can name, a short line in simple English says what was wrong
// and shows the corrected command highlighted. The game's own answer stays as it is;
// advice is a channel of its own that every front end shows after the answer.
//
// Advice corrects language, never solves: it names only words the game knows, and a
// thing only when the player has read about it (the room's text, the answers on
// screen, the things already noticed).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/files.hpp"
#include "world/text.hpp"
#include "world/world.hpp"

namespace marrowick {

class Game;
class DictionaryFiles;

// What a command changed; a command that changed something was understood well enough.
struct WorldSnapshot {
    std::int16_t room = 0;
    std::int16_t score = 0;
    std::array<std::int16_t, kMaxItems + 1> itemLocation{};

    static WorldSnapshot of(const World& world);
    bool operator==(const WorldSnapshot&) const = default;
};

// Damerau-Levenshtein distance (optimal string alignment: a swap of two neighbours is
// one edit), case ignored; stops early and gives limit + 1 once it is over `limit`.
int editDistance(std::string_view a, std::string_view b, int limit);

// Windows-1250 Czech letters without their diacritics, lower case.
Text foldCzech(std::string_view word);

// The English of a Czech command word as learners type it ("vezmi", "otevri", "sever"):
// a short list of its own, as the dictionary holds the infinitives.
std::optional<Text> czechCommand(std::string_view word);

// The command rules that put one thing "in" or "on" another, by verb code and second
// thing (verb code * 1000 + item): each rule's line in the table and its preposition.
using PlaceRules = std::unordered_map<int, std::vector<std::pair<std::size_t, int>>>;

class Advisor {
  public:
    explicit Advisor(const GameFolder& folder);
    // The advisor of a copied game (see Game's copy): the lists `other` learnt are
    // shared, as they are readings of the same files; the dictionary is read afresh.
    Advisor(const Advisor& other, const GameFolder& folder);
    ~Advisor();
    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;

    // Learns the word lists now unless it has: the first advice does otherwise.
    void learnLists(const Game& game);

    // The advice for the command just dispatched (game.command), `before` the world
    // before it. Empty when there is nothing to say.
    std::vector<Text> advise(const Game& game, const WorldSnapshot& before);

  private:
    struct Known {
        bool noun = false;  // noun or adjective: named only when seen
        bool verb = false;  // first word of a verb phrase
    };
    struct Candidate {
        Text word;
        int distance = 99;
        int rank = 99;  // lower is better: in this room, then seen, then elsewhere
    };

    // Words the player has read: the room's text, the answers on screen, the names and
    // nouns of the things noticed so far.
    std::unordered_set<Text> seenWords(const Game& game) const;

    std::optional<Text> czechToEnglish(std::string_view word);
    bool isEnglish(std::string_view word);
    // A word of English itself or a form of one, not only an abbreviation ("EST").
    bool isRealWord(std::string_view word);
    std::optional<Text> baseForm(std::string_view lower);
    // The words the player has read, worked out only when a candidate needs them.
    using WordSet = std::function<const std::unordered_set<Text>&()>;
    // After a determiner ("the", "my") the word names a thing: no verb is near it.
    std::optional<Candidate> closest(std::string_view lower, bool verbSlot, bool afterDeterminer,
                                     std::string_view next, const WordSet& seen,
                                     const WordSet& here) const;

    // Read from the command rules when a line first needs it; they do not change.
    std::optional<PlaceRules> placeRules_;

    const GameFolder& folder_;
    std::unique_ptr<DictionaryFiles> dictionary_;

    // What learnLists learns; never changed once learnt, so copies share it.
    struct Lists {
        std::unordered_map<Text, Known> known;  // every word of the two lists, lower case
        // The entries of `known` by the length of their word, for the search of a near
        // word: only words as long as the typed one give or take the edits allowed can be
        // near. Each has the set of letters it holds: a word with more letters that the
        // other lacks than edits allowed is not near either.
        struct NearCandidate {
            const std::pair<const Text, Known>* entry;
            std::uint32_t letters;
        };
        std::vector<std::vector<NearCandidate>> knownByLength;
        std::unordered_set<Text> verbPhrases;                     // every verb phrase, lower case
        std::unordered_map<Text, std::vector<Text>> particlesOf;  // verb word: its particles
    };
    std::shared_ptr<const Lists> lists_;
    // Czech words folded to plain letters: the first English word of their records.
    std::unordered_map<char, std::unordered_map<Text, Text>> foldedCzech_;
    const std::unordered_map<Text, Text>& foldedCzechFor(char first);
};

}  // namespace marrowick
