#pragma once
// The English command parser: one typed line becomes a first clause with a verb code,
// up to three resolved objects and a numeric command code, and the rest of the line
// waits for the next turn of the same line. One parser belongs to one game and keeps
// its state between commands (pronouns, the class of the list section last scanned).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "parser/command.hpp"
#include "parser/list_limits.hpp"
#include "world/files.hpp"
#include "world/world.hpp"

namespace marrowick {

inline constexpr int kWordSlots = 31;  // slots 0 to 30
inline constexpr int kMaxNouns = 5;    // nouns 1 to 5
inline constexpr int kMaxCandidates = 20;
inline constexpr int kMaxMatches = 16;

class Parser {
  public:
    Parser(World& world, const GameFolder& folder);
    // A copy parses on where the original stands; `bind` gives it the world and the
    // folder of the game that owns the copy.
    Parser(const Parser&) = default;
    Parser& operator=(const Parser&) = default;
    void bind(World& world, const GameFolder& folder);

    // Reads WordID.dat and verbs.dat; faults go to the list (missing file, no "*end",
    // too many lines). The lists are read by nothing else, and indexed here for the
    // look-ups of every command.
    void loadWordLists(FaultList& faults);
    // The lines of each list from the first to "*end" as loaded; none before loading.
    std::span<const Text> wordListLines() const;
    std::span<const Text> verbListLines() const;

    // A new typed line begins: the direct speech of the line before is forgotten (the
    // further commands of one line share theirs).
    void resetLineState();
    // The first clause of `line`, parsed; the rest of the line is its `pending`.
    ParsedCommand parse(const Text& line);
    // The places of the objects last an answered command only: the two parses of a
    // further command of a line share them, the next command starts without.
    void forgetPlaces();

    // "it", "him", "her" and "them" refer to the objects of the last command (slots 1
    // and 2 are tried); a rule may make both refer to one item.
    void referPronounsTo(int item);
    int pronounItem(int slot) const { return pronounItems[slot]; }

    // The answer to a command nothing else answered (reads otherword.dat); marks the
    // command answeredByReplies, and may shorten an object's phrase it quotes.
    void replyToUnhandledCommand(ParsedCommand& command, Text& answer);

  private:
    // --- Input normalisation and sentence splitting
    Text commandLine;
    Text directSpeech;
    std::array<Text, kWordSlots> lineWords;
    std::array<Text, kWordSlots> lineClasses;
    int lastWordIndex = 0;

    void extractDirectSpeech();
    void splitLine();

    // --- Lexicon and tagging
    // The word list by lower-cased entry text (a further form without its "+"), so that
    // a look-up finds the lines a scan of the whole list would stop at, in list order.
    struct WordIndex {
        std::unordered_map<Text, std::vector<int>> lines;
        // Every line's whole entry (a further form with its "+"), lower-cased, with the
        // line, in sorted order: the lines an abbreviation begins are side by side.
        std::vector<std::pair<Text, int>> sortedEntries;
        std::vector<int> section;  // per line: the last section mark up to it, -1 for none
        std::vector<int> base;     // per line: the last base line of its section before it
        int lastSection = -1;
    };
    // The two lists from the first line to "*end" (kept as the last line), and the word
    // list's index. They never change once read, so the copies of a game share them.
    struct WordLists {
        std::vector<Text> words;
        std::vector<Text> verbs;
        WordIndex index;
        // The word list file as read, if it could be: while it is unchanged on the
        // disk, a new reading of it holds the lines above.
        std::optional<Text> wordFile;
    };
    std::shared_ptr<const WordLists> lists_ = std::make_shared<const WordLists>();
    const std::vector<Text>& words() const { return lists_->words; }
    const std::vector<Text>& verbs() const { return lists_->verbs; }
    const WordIndex& wordIndex() const { return lists_->index; }

    void tagWords();
    void splitAndTagLine();

    // --- Parse driver and command code
    std::array<Text, kWordSlots> clauseWords;
    std::array<Text, kWordSlots> clauseClasses;
    int clauseLastIndex = 0;
    Text clauseText;
    Text pendingCommand;
    int verbIndex = 0;
    Text verbWord;
    Text particleText;
    Text verbPhrase;
    int verbCode = 0;
    int prepNumber = 0;
    Text commandCode;
    Text parseLine;

    void parseCommand();
    void splitClause();
    void findVerb();
    void lookUpVerbCode();
    void numberPreposition();
    void buildCommandCode();
    // The command as the parse left it.
    ParsedCommand command() const;

    // --- Object resolution and pronouns (index 0 of the per-noun and per-object
    // arrays is unused so that the numbers read as in the rules: object 1 is [1])
    int nounCount = 0;
    std::array<int, kMaxNouns + 1> nounWordIndex{};
    std::array<Text, kMaxNouns + 1> nounWords;
    int objectCount = 0;
    std::array<ParsedObject, kMaxObjects + 1> objects;
    std::array<int, kMaxObjects + 1> objectPhraseStart{};
    std::array<int, kMaxObjects + 1> objectHeadIndex{};
    int prepIndex = 0;
    Text prepWord;
    std::array<int, kMaxObjects + 1> pronounItems{};

    void buildObjectPhrases();
    void resolveObjects();

    // --- Codes and use phrases
    void rewriteUsePhrase();
    // The code or word typed with the command, which the rules' "cde:" tests read.
    Text findTypedCode() const;

    // Lines of a word or verb list file from the first one to "*end" (which is kept as
    // the last line), at most `maxLines` before it. Without "*end" in the file one is
    // supplied after the lines kept.
    struct ListFile {
        std::vector<Text> lines;
        Text content;  // the whole file
        bool missing = false;
        bool endFound = false;
        bool cut = false;  // more than `maxLines` lines stood before "*end"
    };
    ListFile readListFile(std::string_view gamePath, int maxLines) const;

    // Tagging steps.
    void addClass(int slot);
    void lookUpExactly();
    void lookUpAbbreviations();
    void markAdverbs();
    void runContextRules();
    void expandAbbreviations();
    const Text& classAt(int slot) const;

    // Base word of a word in the sections of one class; "" and false when not listed.
    bool findBase(std::string_view word, std::string_view sectionMark, Text& base);
    bool resolvePronoun(int k);
    void decidePlace(int k);

    static WordIndex indexOf(const std::vector<Text>& words);
    // The lines of the word list whose whole entry begins with `word`, case ignored, in
    // list order.
    std::vector<int> linesBeginningWith(std::string_view word) const;
    const std::vector<int>& wordLines(std::string_view word) const;
    // The class that a scan that began with `carried` has at line e.
    const Text& classOfLine(int e, const Text& carried) const;
    // Gives `visit` the lines (in list order) as a scan of the whole list meets them:
    // currentClass_ is the class of each line's section, and the scan ends in the last.
    template <class Visit>
    void scanLines(const std::vector<int>& lines, Visit&& visit);

    // The class of the list section being scanned; it carries over from one scan to the
    // next, as the scans share it.
    Text currentClass_;
    std::vector<int> candidateItems_;
    std::vector<bool> candidateValid_;
    std::vector<int> matchedItems_;

    // Whether otherword.dat, the list of scenery words, holds the word (ignoring case).
    bool sceneryListHolds(std::string_view word);
    // otherword.dat is read at every command nothing answered, but found in the game
    // folder once: its entries do not change under a running game, and finding a
    // missing file means a directory scan that costs more than the whole turn.
    std::filesystem::path otherWordsPath_;
    std::filesystem::path otherWordsRoot_;
    // The words of otherword.dat as last read, lower-cased, with the bytes they were
    // read from: while the file stays as it was they need not be picked out again.
    struct SceneryWords {
        Text file;
        std::unordered_set<Text> words;
    };
    std::shared_ptr<const SceneryWords> scenery_;

    World* world_;
    const GameFolder* folder_;
};

// Empties every text of an array; the texts keep their buffers, and nothing is copied.
template <std::size_t N>
void clearTexts(std::array<Text, N>& texts) {
    for (Text& text : texts) text.clear();
}

// Whether a rule line's "cde:" test lets it fire for the command.
bool codeTestHolds(const ParsedCommand& command, std::string_view ruleLine);

}  // namespace marrowick
