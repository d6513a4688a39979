#pragma once
// One running game: the world, the parser and the transcript of one game screen. Front
// ends drive it through the turn cycle (play/) and read what to show from its members;
// everything a screen must do besides showing text is reported through Effects.

#include <array>
#include <cstdint>
#include <vector>

#include "parser/parser.hpp"
#include "turn/advice.hpp"
#include "turn/effects.hpp"
#include "turn/front_end.hpp"
#include "turn/markup.hpp"
#include "world/directions.hpp"
#include "world/files.hpp"
#include "world/world.hpp"

namespace marrowick {

inline constexpr int kTranscriptLines = 101;  // lines 0 to 100
inline constexpr int kTranscriptBoxes = 10;
// Indexed by exits::Direction: 1..12 from "exs:", 13 "back".
inline constexpr int kDirections = exits::kCount;

// What a game is at one moment, apart from the folder it reads, the screens it reports
// to and the parser bound to its world: plain values, so that a copy goes on from the
// same place.
struct GameState {
    World world;
    // The command being answered: the turn parses it, the verbs, the rules and the
    // advice read it.
    ParsedCommand command;
    Text answer;
    Text previousVerbPhrase;

    // ---- Advice for the learner, after the answers (on unless the player turned it off)
    bool adviceEnabled = true;
    // The advice of each history exchange (entry 0 the newest), shifted with the history;
    // advice is not saved, so a loaded game's exchanges have none.
    std::array<std::vector<Text>, kHistorySize> historyAdvice;
    // The advice of the line entered last, in order.
    std::vector<Text> lineAdvice;
    bool showParseLine = false;
    Text commandBox;  // emptied by layoutTranscript

    // ---- Room description
    Text roomText;
    std::array<std::int16_t, kDirections + 1> exitTarget{};
    std::array<Text, kDirections + 1> directionName;
    Text exitsSentence;
    Text itemsSentence;
    std::int16_t showExits = 0;
    Text description;     // the description as last composed, with its markup
    int roomPicture = 0;  // the room whose picture is shown, 0 for none
    // The scene the room record names for the text on show ("pi1:" with "at1:" and so
    // on), so that the picture shows what the text tells; empty for the room's own.
    Text roomScene;

    // ---- Transcript
    std::array<Text, kTranscriptLines> transcriptLines;
    int transcriptLineCount = 0;
    int transcriptTop = 0;
    bool scrollBarVisible = false;
    int scrollBarMaximum = 0;
    static constexpr int scrollBarPageStep = 9;
    // What the ten line boxes show after renderTranscript.
    std::array<std::vector<StyledRun>, kTranscriptBoxes> transcriptBoxes;

    // ---- Carrying
    bool carryWarned = false;

    // ---- State of the game as a whole
    bool gameEnded = false;    // the end screen has replaced the game
    bool gameStopped = false;  // a critical error ended it
};

// The turn cycle that drives a game (setUpGame, runTurn) is one layer up, in play/.
class Game : public GameState {
  public:
    Game(GameFolder folder, Effects& effects, FrontEnd frontEnd = FrontEnd::desktop);
    // A game that goes on from where `other` stands, reporting to its own effects: the
    // same state, parser state and log, the tables and the advice's word lists shared.
    // Its turns leave `other` as it is (they share the game folder, and so its files).
    Game(const Game& other, Effects& effects);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameFolder folder;
    Effects& effects;
    const FrontEnd frontEnd;
    Parser parser;

    // ---- Set-up: the tables, ini.dat, initial.dat, the word lists, the items and the
    // quick save when loading. Data faults are reported through effects.dataFault.
    void readGameFolder(bool loadingSavedGame);

    // ---- The turn's steps that belong to the game itself
    // The advice on the command just dispatched, from the world as it stood before.
    std::vector<Text> advise(const WorldSnapshot& before);
    // Learns the word lists the advice needs now, not at the first advice, so that the
    // games copied from this one share them.
    void learnAdviceLists();
    // A command and its answer as shown, with their advice, become the newest exchange.
    void pushExchange(Text command, Text shownAnswer, std::vector<Text> advice);

    // ---- Room description
    void describeRoom();
    void enterRoom();

    // ---- Transcript
    void layoutTranscript();
    void renderTranscript();
    void appendToLastAnswer(const Text& text);
    void setTranscriptTop(int top);  // the scroll bar moved
    // How many exchanges the history gained since the turn count read `turnCountBefore`
    // (each turn adds one): the entries 0 (the newest) to that number less one. The
    // count wraps as the 16-bit turn counter does; never more than the history holds.
    int exchangesAddedSince(std::int16_t turnCountBefore) const;

    // ---- State of the game as a whole
    void endGame();
    void criticalError();

    // Writes the quick save before another screen opens; a missing room record is the
    // critical error. False when the save could not be written.
    bool writeQuickSave();
    // The map changed the notes: read them back (and delete the notes file).
    void reloadNotes();

    // The transcript log "Quindles\data\log.txt"; failures to append are ignored,
    // the log only serves the reader. Within a turn the lines are gathered and
    // appended together when the turn ends.
    void log(std::string_view line);

    // Holds the log lines of one turn and appends them when the turn is left, by
    // whichever way it is left.
    class LogHold {
      public:
        explicit LogHold(Game& game) : game_(game) { game_.log_.held = true; }
        ~LogHold() {
            game_.log_.held = false;
            game_.flushLog();
        }
        LogHold(const LogHold&) = delete;
        LogHold& operator=(const LogHold&) = delete;

      private:
        Game& game_;
    };

  private:
    void reportFaults(const FaultList& faults);
    // What describing the room changes in the game: the things here become known, and
    // those seen for the first time give their points.
    void noticeThingsHere(int room);
    void loadQuickSave(FaultList& faults);

    // The advisor learns the word lists and reads the dictionary when first asked. What
    // it keeps are readings of files, not state of the game: a copy shares the lists
    // learnt so far and reads the dictionary afresh.
    Advisor advisor_{folder};

    struct TranscriptLog {
        // Where the log was last appended to, and the game folder it was found in: the
        // folder's entries do not change under a running game, and a directory scan for
        // every line would cost more than the rest of the turn.
        std::filesystem::path path;
        std::filesystem::path root;
        bool reachable = false;  // no link between the folder and path
        // Held open from turn to turn: opening and closing it cost more than the turn.
        HeldAppendFile file;
        // Lines of the turn under way, appended at its end with one write.
        Text buffer;
        bool held = false;
    } log_;
    void flushLog();
};

}  // namespace marrowick
