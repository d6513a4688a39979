// marrowick-cli: the game in a terminal, or driven line by line as JSON Lines.
//   marrowick-cli [--root DIR] [--json] [--load N] [--no-advice]
// Every input line is Enter pressed with that text in the command box; lines that begin
// with "@" are the game screen's other actions: "@inventory", "@save N", "@load N".
// Without --root it plays where the desktop program does: in the player's own folder
// over the installed data, or, run from a build folder, in the working folder.

#ifndef _WIN32
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/cli/console.hpp"
#include "app/cli/render.hpp"
#include "app/cli/session.hpp"
#include "map/roommap.hpp"
#include "saves/playerfolder.hpp"
#include "saves/playerlock.hpp"
#include "saves/savedgame.hpp"
#include "turn/closing_story.hpp"
#include "world/record.hpp"

using namespace marrowick;
using namespace marrowick::cli;

namespace {

// Command-line settings; `load`, when present, already holds a checked slot number.
struct Options {
    std::optional<std::filesystem::path> root;  // the installation's folders when not given
    bool json = false;
    std::optional<int> load;
    bool advice = true;  // advice after the answers; --no-advice turns it off
};

// Exit status 2 for bad arguments, the same status main uses for a --root that is not a folder.
int usage() {
    std::fprintf(stderr, "usage: marrowick-cli [--root DIR] [--json] [--load N] [--no-advice]\n");
    return 2;
}

// Accepts exactly one digit from 1 to kSlotCount: "3" gives 3, while "0", "12", " 3" and "" give
// nullopt.
std::optional<int> slotNumber(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kSlotCount) return std::nullopt;
    return text[0] - '0';
}

// An unknown argument, a --root or --load with nothing after it, or a --load value that is not a
// slot fails the whole parse, so main prints the usage. A repeated option keeps its last value.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--no-advice") {
            options.advice = false;
        } else if (arg == "--root" && i + 1 < argc) {
            options.root = pathFromUtf8(argv[++i]);
        } else if (arg == "--load" && i + 1 < argc) {
            options.load = slotNumber(argv[++i]);
            if (!options.load) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// ---------------------------------------------------------------- "@" actions

struct LineAction {
    // The default kind is command, so `return {}` in parseAction means an ordinary typed line.
    enum class Kind { command, inventory, save, load, unknown } kind = Kind::command;
    int slot = 0;
};

// The "@" actions: a name, and a slot number after it or nothing.
struct ActionRow {
    std::string_view name;
    LineAction::Kind kind;
    bool takesSlot;
};
// Scanned in order by parseAction; a new action also needs its case in the switches of runJson and
// Terminal::run.
constexpr ActionRow kActions[] = {
    {"inventory", LineAction::Kind::inventory, false},
    {"save", LineAction::Kind::save, true},
    {"load", LineAction::Kind::load, true},
};

// Only a line whose first byte is '@' is an action. "@save   2  " loses its trailing blanks,
// splits into name "save" and, after the leading blanks are skipped, argument "2": save with slot
// 2. "@save", "@save 9" and "@inventory x" all come out unknown.
LineAction parseAction(std::string_view line) {
    if (line.empty() || line[0] != '@') return {};
    std::string_view rest = line.substr(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    const std::size_t blank = rest.find(' ');
    const std::string_view name = rest.substr(0, blank);
    std::string_view argument = blank == npos ? std::string_view() : rest.substr(blank + 1);
    while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
    for (const ActionRow& action : kActions) {
        if (action.name != name) continue;
        if (!action.takesSlot) {
            if (argument.empty()) return {action.kind};
        } else if (const auto slot = slotNumber(argument)) {
            return {action.kind, *slot};
        }
    }
    return {LineAction::Kind::unknown};
}

// Draining the session's faults means each one is printed once. The file's line number is shown
// only when it is positive, and the message goes through terminalSafe because it can quote data
// files.
void reportFaults(Session& session) {
    for (const DataFault& f : session.takeFaults()) {
        const std::string message = terminalSafe(cp1250ToUtf8(f.message));
        if (f.line > 0)
            std::fprintf(stderr, "marrowick-cli: %s:%d: %s\n", f.file.c_str(), f.line,
                         message.c_str());
        else
            std::fprintf(stderr, "marrowick-cli: %s: %s\n", f.file.c_str(), message.c_str());
    }
}

// An empty string means there is nothing to tell: for done, and for gameStopped, which
// criticalError reports.
std::string slotProblem(SlotResult result, const Session& session) {
    switch (result) {
        case SlotResult::done:
        case SlotResult::gameStopped:
            return {};
        case SlotResult::refused:
            return terminalSafe(cp1250ToUtf8(session.refusal()));
        case SlotResult::emptySlot:
            return "the slot is empty";
        case SlotResult::unreadable:
            return "the slot cannot be read";
        case SlotResult::failed:
            return "a saved-game file cannot be written";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// stdout is flushed first so everything already printed appears before the message on stderr; the
// exit status is 1.
int criticalError() {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", kCriticalErrorMessage.data());
    return 1;
}

// ---------------------------------------------------------------- JSON Lines

int runJson(Session& session, const Options& options) {
    // Without --load, start returns done, so the slot number below is read only when a slot was
    // asked for.
    const SlotResult started = session.start(options.load);
    reportFaults(session);
    // An empty slot is passed over in silence, as the load dialog does.
    if (const std::string problem = slotProblem(started, session);
        !problem.empty() && started != SlotResult::emptySlot)
        std::fprintf(stderr, "marrowick-cli: slot %d not loaded: %s\n", *options.load,
                     problem.c_str());
    // The first object has a null input: the state before any line was read.
    std::cout << stateJson(session.game(), std::nullopt, session.takeEvents()) << '\n'
              << std::flush;
    // A stopped game is checked before an ended one, so the critical error wins when both are set.
    if (session.stopped()) return criticalError();
    if (session.ended()) return 0;

    std::string line;
    while (std::getline(std::cin, line)) {
        // Drops the carriage return of a CRLF line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const LineAction action = parseAction(line);
        SlotResult result = SlotResult::done;
        switch (action.kind) {
            case LineAction::Kind::command:
                // The game takes Windows-1250, so the UTF-8 line is converted first.
                session.enterLine(utf8ToCp1250(line));
                break;
            case LineAction::Kind::inventory:
                session.clickInventory();
                break;
            case LineAction::Kind::save:
                result = session.saveToSlot(action.slot);
                break;
            case LineAction::Kind::load:
                result = session.loadFromSlot(action.slot);
                break;
            case LineAction::Kind::unknown:
                // Even an unknown action falls through to the output below.
                std::fprintf(stderr, "marrowick-cli: unknown action \"%s\"\n", line.c_str());
                break;
        }
        reportFaults(session);
        // Choosing an empty slot in the load dialog does nothing, as the contract says.
        if (const std::string problem = slotProblem(result, session);
            !problem.empty() && result != SlotResult::emptySlot)
            std::fprintf(stderr, "marrowick-cli: %s: %s\n", line.c_str(), problem.c_str());
        // Each input line gets exactly one object, flushed before the next line is read, so a
        // driver can wait for it.
        std::cout << stateJson(session.game(), line, session.takeEvents()) << '\n' << std::flush;
        if (session.stopped()) return criticalError();
        if (session.ended()) return 0;
    }
    // The end of the input ends the run normally.
    return 0;
}

// ---------------------------------------------------------------- terminal

class LineReader {
  public:
    // Interactive input goes through the line editor (readline, or the console on Windows);
    // otherwise lines come plainly from stdin.
    explicit LineReader(bool interactive) : interactive_(interactive) {}
    bool interactive() const { return interactive_; }

    // One line without its end, or nullopt at the end of the input.
    std::optional<std::string> read(const std::string& prompt, bool remember) {
#ifdef _WIN32
        (void)remember;
        if (interactive_) {
            std::cout << prompt << std::flush;
            // The prompt is written and flushed by hand before the console is read.
            return readConsoleLine();
        }
#else
        if (interactive_) {
            // Null from readline means end of input; the returned buffer is released with free
            // once it is copied.
            char* raw = readline(prompt.c_str());
            if (!raw) return std::nullopt;
            std::string line = raw;
            std::free(raw);
            // With `remember` false, dialog answers such as slot numbers and yes/no stay out of
            // the history; empty lines never enter it.
            if (remember && !line.empty()) add_history(line.c_str());
            return line;
        }
#endif
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without a terminal the answers are not echoed; show them after their question.
        if (!prompt.empty()) std::cout << prompt << line << '\n';
        return line;
    }

  private:
    bool interactive_;
};

// The terminal front end. After each action it prints only what differs from its last snapshot
// (turn count, newest answer, generation, description), then works through the events the game
// reported.
class Terminal {
  public:
    Terminal(Session& session, LineReader& reader, bool bold)
        : session_(session), reader_(reader), bold_(bold) {}

    int run(std::optional<int> loadSlot) {
        const SlotResult started = session_.start(loadSlot);
        reportFaults(session_);
        showStart();
        // start has already set up a new game when the slot fails, so the message only reports it;
        // loadSlot is set whenever there is a problem.
        if (const std::string problem = slotProblem(started, session_); !problem.empty())
            say(std::string("Slot ") + std::to_string(*loadSlot) + " was not loaded (" + problem +
                "); a new game begins.");
        // Events reported by start are handled before the first prompt; a value is the exit
        // status.
        if (auto exit = handleEvents(session_.takeEvents())) return *exit;

        // The prompt appears only on a terminal, and typed lines go into the history.
        while (auto line = reader_.read(reader_.interactive() ? "> " : "", true)) {
            const LineAction action = parseAction(*line);
            switch (action.kind) {
                case LineAction::Kind::command:
                    session_.enterLine(utf8ToCp1250(*line));
                    break;
                case LineAction::Kind::inventory:
                    session_.clickInventory();
                    break;
                case LineAction::Kind::save:
                    save(action.slot);
                    break;
                case LineAction::Kind::load:
                    load(action.slot);
                    break;
                case LineAction::Kind::unknown:
                    // An unknown action only shows this help; the game is not touched.
                    say("The actions are @inventory, @save N and @load N (N from 1 to 4).");
                    break;
            }
            reportFaults(session_);
            showChanges();
            if (auto exit = handleEvents(session_.takeEvents())) return *exit;
            // Checked again after the events, since a typed line can stop the game without
            // reporting criticalError.
            if (session_.stopped()) return criticalError();
        }
        // After the end of input, the shell's prompt starts on a fresh line.
        std::cout << '\n';
        return 0;
    }

  private:
    // Names, notes and commands come from files a player may have been given.
    void say(std::string_view utf8) { std::cout << terminalSafe(utf8) << '\n'; }

    // Wraps one column narrower than terminalWidth reports.
    void print(std::string_view markup) {
        for (const std::string& l : renderForTerminal(markup, terminalWidth() - 1, bold_))
            std::cout << l << '\n';
    }

    // Empty history entries are skipped. An answer of only blanks prints nothing, and each advice
    // line of the entry follows with "Tip: ".
    void printExchange(int entry, bool echo) {
        const World& world = session_.game().world;
        if (world.historyCommands[entry].empty()) return;
        if (echo) say("> " + cp1250ToUtf8(world.historyCommands[entry]));
        const Text& answer = world.historyAnswers[entry];
        if (answer.find_first_not_of(' ') != npos) print(answer);
        for (const Text& advice : session_.game().historyAdvice[entry]) print("Tip: " + advice);
    }

    // The shown description is kept so showChanges repeats it only when it differs.
    void printDescription() {
        const Text& description = session_.game().description;
        std::cout << '\n';
        print(description);
        std::cout << '\n';
        shownDescription_ = description;
    }

    // The snapshot showChanges compares against: the turn count, the answer at entry 0 and the
    // game's generation.
    void remember() {
        const World& world = session_.game().world;
        shownTurnCount_ = world.turnCount;
        shownNewestAnswer_ = world.historyAnswers[0];
        shownGeneration_ = session_.generation();
    }

    // Entries go from the last index down to 0, so entry 0 is printed last, with every command
    // echoed.
    void showStart() {
        for (int entry = kHistorySize - 1; entry >= 0; --entry) printExchange(entry, true);
        printDescription();
        remember();
    }

    // What the last action added: new exchanges, a paragraph added to the newest answer
    // (rule texts, the carry warning), and the description when it changed.
    void showChanges() {
        const Game& game = session_.game();
        const World& world = game.world;
        // A loaded game's transcript belongs to the past; its room is what matters now.
        if (session_.generation() != shownGeneration_) {
            printDescription();
            remember();
            return;
        }
        // After `added` new exchanges, the answer that was entry 0 now sits at index `added`. With
        // one new exchange, if entry 1 grew from "It is locked." to "It is locked." plus a new
        // paragraph, only the new paragraph is printed. When `added` reaches kHistorySize the old
        // entry is gone and nothing is compared.
        const int added = game.exchangesAddedSince(shownTurnCount_);
        if (added < kHistorySize) {
            const Text& older = world.historyAnswers[added];
            if (older.size() > shownNewestAnswer_.size() && older.starts_with(shownNewestAnswer_))
                print(older.substr(shownNewestAnswer_.size()));
        }
        // On a terminal a single exchange is not echoed, since the player's typed line is already
        // on screen; several exchanges, or piped input, echo every command.
        const bool echo = added > 1 || !reader_.interactive();
        for (int entry = added - 1; entry >= 0; --entry) printExchange(entry, echo);
        // After the game ends or stops, the description is not shown again.
        if (!game.gameEnded && !game.gameStopped && game.description != shownDescription_)
            printDescription();
        remember();
    }

    // Slot labels are read from the files each time, so the list shows what is on disk now.
    void listSlots() {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const auto label = readSlotLabel(session_.folder().resolve(slotPath(slot)));
            say(" " + std::to_string(slot) + ": " +
                (label ? cp1250ToUtf8(slotLabelText(*label)) : std::string("(cannot be read)")));
        }
    }

    // Anything but a single slot digit, Enter and the end of input included, cancels.
    std::optional<int> askSlot(const std::string& question) {
        listSlots();
        const auto answer = reader_.read(question, false);
        const auto slot = answer ? slotNumber(*answer) : std::nullopt;
        if (!slot) say("Cancelled.");
        return slot;
    }

    // gameStopped gives an empty problem, so nothing is said here; run's stopped check reports it.
    void save(int slot) {
        const SlotResult result = session_.saveToSlot(slot);
        if (result == SlotResult::done)
            say("Game Saved Successfully!");
        else if (const std::string problem = slotProblem(result, session_); !problem.empty())
            say("The game was not saved: " + problem + ".");
    }

    void load(int slot) {
        const SlotResult result = session_.loadFromSlot(slot);
        if (result == SlotResult::done)
            say("Game Loaded Successfully!");
        else if (const std::string problem = slotProblem(result, session_); !problem.empty())
            say(result == SlotResult::refused ? problem : "No game was loaded: " + problem + ".");
    }

    void showMap() {
        const World& world = session_.game().world;
        say("The rooms I have visited:");
        // Lists visited rooms from 1 to the smaller of roomCount and kMaxNoteRoom, marking the
        // current one.
        for (int room = 1; room <= world.roomCount && room <= kMaxNoteRoom; ++room) {
            if (world.visitOf(room) == 0) continue;
            std::string line = "  " + cp1250ToUtf8(fieldValue(world.roomRecord(room), "nme:"));
            if (room == world.currentRoom) line += "  (I am here)";
            say(line);
            // The note's lines as the map's notes box shows them.
            const Text note = noteToBoxText(world.roomNotes[room]);
            // Splits the note at CR, LF or CRLF, a CRLF counting as one break: "a\r\nb" gives "a"
            // and "b", and "a\n\nb" gives "a", "" and "b".
            std::size_t start = 0;
            while (start < note.size()) {
                std::size_t end = note.find_first_of("\r\n", start);
                if (end == npos) end = note.size();
                say("      " + cp1250ToUtf8(note.substr(start, end - start)));
                start = end + (note.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            }
        }
    }

    // ---- The screens the game asks for, as a terminal shows them. A value is the exit
    // status when the program ends; what a loaded game asks for joins the queue.
    using Events = std::deque<std::string>;

    // Ends the program with status 1.
    std::optional<int> stopGame(Events&) { return criticalError(); }

    // The closing story is printed and the program ends with status 0.
    std::optional<int> endGame(Events&) {
        std::cout << '\n';
        print(kClosingStory);
        return 0;
    }

    std::optional<int> openMap(Events&) {
        showMap();
        return std::nullopt;
    }

    std::optional<int> openDictionary(Events&) {
        say("(The dictionary opens in the desktop version of the game. In a terminal, the "
            "dictionary tool marrowick-dict looks up a word.)");
        return std::nullopt;
    }

    // End of input, "yes" or "y" in any case quits with status 0; any other answer goes back to
    // the game.
    std::optional<int> confirmQuit(Events&) {
        const auto answer = reader_.read("Do you really want to quit? (yes/no) ", false);
        if (!answer || equalsIgnoreCase(*answer, "yes") || equalsIgnoreCase(*answer, "y")) return 0;
        return std::nullopt;
    }

    std::optional<int> saveDialog(Events&) {
        if (auto slot = askSlot("Save as which slot (1-4, Enter to cancel)? ")) save(*slot);
        return std::nullopt;
    }

    // A loaded game's changes are shown at once, and its events join the queue so this same loop
    // handles them.
    std::optional<int> loadDialog(Events& events) {
        if (auto slot = askSlot("Load which slot (1-4, Enter to cancel)? ")) {
            load(*slot);
            reportFaults(session_);
            showChanges();
            for (std::string& e : session_.takeEvents()) events.push_back(std::move(e));
        }
        return std::nullopt;
    }

    // Events are handled first in, first out; a handler may add more, and the first handler that
    // returns a status ends the program. The stopped check after each event catches a game stopped
    // by a dialog's save or load.
    std::optional<int> handleEvents(std::vector<std::string> reported) {
        using Handler = std::optional<int> (Terminal::*)(Events&);
        struct EventRow {
            std::string_view event;
            Handler handle;
        };
        // Events not named here (a figurine) show nothing in a terminal.
        static constexpr EventRow kEventHandlers[] = {
            {"criticalError", &Terminal::stopGame},
            {"endGame", &Terminal::endGame},
            {"map", &Terminal::openMap},
            {"dictionary", &Terminal::openDictionary},
            {"quit", &Terminal::confirmQuit},
            {"save", &Terminal::saveDialog},
            {"load", &Terminal::loadDialog},
        };
        Events events(reported.begin(), reported.end());
        while (!events.empty()) {
            // Copied before pop_front, because a reference to the front would dangle.
            const std::string event = events.front();
            events.pop_front();
            for (const EventRow& row : kEventHandlers)
                if (row.event == event) {
                    if (auto exit = (this->*row.handle)(events)) return exit;
                    break;
                }
            if (session_.stopped()) return criticalError();
        }
        return std::nullopt;
    }

    Session& session_;
    LineReader& reader_;
    bool bold_;
    Text shownDescription_;
    Text shownNewestAnswer_;
    std::int16_t shownTurnCount_ = 0;
    int shownGeneration_ = 0;
};

}  // namespace

// Arguments, then the game folder, then the lock, then leftovers, then the session; each failure
// before the session ends the program with a message on stderr.
int main(int argc, char** argv) {
    Utf8Arguments arguments(argc, argv);
    prepareUtf8Console();
    const auto options = parseOptions(arguments.count(), arguments.values());
    if (!options) return usage();
    std::optional<GameFolder> folder;
    if (options->root) {
        std::error_code ec;
        // The error_code form does not throw; a folder that cannot be checked counts as not a
        // folder.
        if (!std::filesystem::is_directory(*options->root, ec)) {
            std::fprintf(stderr, "marrowick-cli: %s: not a folder\n",
                         options->root->string().c_str());
            return 2;
        }
        folder = GameFolder(*options->root);
    } else {
        std::string problem;
        folder = chooseGameFolder(programFolder(), MARROWICK_DATA_FROM_BIN, problem);
        if (!folder) {
            std::fprintf(stderr, "marrowick-cli: %s\n", problem.c_str());
            return 1;
        }
    }
    // Two programs on one player's folder would save through one quick save; and only
    // the program that holds the lock may take another's temporary files for leftovers.
    PlayerLock lock;
    // A lock held by another program ends this one before any file in the folder is touched.
    if (!lock.tryLock(lockFilePath(folder->root()))) {
        std::fprintf(stderr, "marrowick-cli: %s\n", kAlreadyRunning.data());
        return 1;
    }
    removeWriteLeftovers(*folder);
    // JSON Lines stand for the game screen, whose box shows the room at all times.
    Session session{std::move(*folder), options->json ? FrontEnd::desktop : FrontEnd::terminal,
                    options->advice};
    // JSON mode skips the locale and the terminal checks below.
    if (options->json) return runJson(session, *options);

    // Takes the locale from the environment before the line editor or console reads input.
    std::setlocale(LC_ALL, "");
    // Interactive only when both ends are a terminal; otherwise input is read plainly and answers
    // are echoed.
    const bool terminal = inputIsTerminal() && outputIsTerminal();
    const char* term = std::getenv("TERM");
    // Bold needs a terminal on stdout whose TERM is not "dumb"; an unset TERM still gets bold.
    const bool bold = outputIsTerminal() && !(term && std::strcmp(term, "dumb") == 0);
    LineReader reader(terminal);
    return Terminal(session, reader, bold).run(options->load);
}
