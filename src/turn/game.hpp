#pragma once
// One running game: the world, the parser and the transcript of one game screen, and
// the turn that takes a typed line to its answers. Front ends drive it through the
// public operations and read what to show from its members; everything a screen must
// do besides showing text is reported through Effects.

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

class Game {
  public:
    Game(GameFolder folder, Effects& effects, FrontEnd frontEnd = FrontEnd::desktop);
    // A game that goes on from where `other` stands, reporting to its own effects: the
    // same world, parser state, transcript and history, the tables shared. Its turns
    // leave `other` as it is (they share the game folder, and so its files).
    Game(const Game& other, Effects& effects);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameFolder folder;
    Effects& effects;
    const FrontEnd frontEnd;
    World world;
    Parser parser;
    // The command being answered: the turn parses it, the verbs, the rules and the
    // advice read it.
    ParsedCommand command;

    // ---- Set-up: the tables, ini.dat, initial.dat, the word lists, the items, the
    // quick save when loading, the first after-turn pass, the first description and
    // the transcript. Data faults are reported through effects.dataFault.
    void setUp(bool loadingSavedGame);

    // ---- The turn
    // Enter pressed with this text in the command box.
    void runTurn(const Text& commandBoxText);
    // A click on the inventory icon.
    void clickInventory();
    void dispatchCommand();
    void afterTurnPass();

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
    void describeRoom();
    void enterRoom();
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
    void layoutTranscript();
    void renderTranscript();
    void appendToLastAnswer(const Text& text);
    void setTranscriptTop(int top);  // the scroll bar moved
    // How many exchanges the history gained since the turn count read `turnCountBefore`
    // (each turn adds one): the entries 0 (the newest) to that number less one. The
    // count wraps as the 16-bit turn counter does; never more than the history holds.
    int exchangesAddedSince(std::int16_t turnCountBefore) const;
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

  private:
    void reportFaults(const FaultList& faults);
    // What describing the room changes in the game: the things here become known, and
    // those seen for the first time give their points.
    void noticeThingsHere(int room);
    void loadQuickSave(FaultList& faults);
    void pushExchange(Text command, Text answer);

    Advisor advisor_{folder};
    std::vector<Text> commandAdvice_;  // of the command dispatched last

    // Where the log was last appended to, and the game folder it was found in: the
    // folder's entries do not change under a running game, and a directory scan for
    // every line would cost more than the rest of the turn.
    std::filesystem::path logPath_;
    std::filesystem::path logRoot_;
    bool logReachable_ = false;  // no link between the folder and logPath_
    // Held open from turn to turn: opening and closing it cost more than the turn.
    HeldAppendFile logFile_;
    // Lines of the turn under way, appended at its end with one write.
    Text logBuffer_;
    bool holdLog_ = false;
    void flushLog();
    friend class LogHold;
};

}  // namespace marrowick
