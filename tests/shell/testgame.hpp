/*
 * Writes a tiny three-room, two-item game into a temporary folder for each test, and can start a
 * Shell on it. TestGame writes every data file the shell reads when it is built: item and room
 * records, command tables holding only "!end", a saved starting state, ini settings, three
 * English–Czech tip pairs, story and help pages, empty save slots, and copies of the two real
 * cursor files. A test can then change parts of it with writeIni, writing through folder, or
 * blockReplacing to make the next replacement of a file fail. TestShell declares its TestGame
 * before the Shell, so the folder exists before the shell opens it and is removed only after the
 * shell is destroyed.
 */
#pragma once
// A small game folder of its own for each test, and a shell on it.

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/frame.hpp"
#include "shell/shell.hpp"
#include "support/temp_folder.hpp"
#include "world/text.hpp"

namespace marrowick::shell::shelltest {

// The values that savedGame writes at the head of initial.dat; by default play starts in room 2
// with no score and no turns.
struct GameState {
    std::string name = "Square";
    int score = 0;
    int room = 2;
    int turns = 0;
};

class TestGame {
  public:
    TestGame() { writeAll(); }

    const std::filesystem::path& root() const { return folder.path(); }

    // Overwrites every file, so a test can call it again with another starting state.
    void writeAll(const GameState& initial = {}) {
        folder.writeLines("Quindles/data/items.dat",
                          {"plain", "nm1:a lamp/nm3:the../loc:2/get:1/nou=lamp/",
                           "nm1:a key/nm3:the../loc:3/get:1/nou=key/", "itm:00"});
        // Room 1 is the title room, rooms 2 and 3 are places, and "rm:00" ends the list.
        folder.writeLines(
            "Quindles/data/rooms.dat",
            {"plain",
             "rm:01/txt:Welcome to the test game./nme:Title/exs:000000000000000000000000/shw:0/",
             "rm:02/txt:I stand in a small square with an !iold welli!./nme:Square/"
             "exs:030000000000000000000000/shw:1/",
             "rm:03/txt:I am in a narrow lane./nme:Lane/exs:000200000000000000000000/shw:1/",
             "rm:00"});
        folder.writeLines("Quindles/data/commands.dat", {"plain", "!end"});
        folder.writeLines("Quindles/data/beforecom.dat", {"plain", "!end"});
        // The starting state is written in saved-game layout, the same as a save slot.
        folder.writeLines("Quindles/data/initial.dat", savedGame(initial));
        // "No" means tips are not shown at start, and "0" means no tip has been shown yet.
        writeIni("No", "0");
        // Game text is Windows-1250.
        std::vector<std::string> tips;
        // tips.dat holds pairs of lines, English then Czech; only the Czech lines need the
        // conversion.
        for (const char* line :
             {"First tip.", "První tip.", "Second tip.", "Druhý tip.", "Third tip.", "Třetí tip."})
            tips.push_back(utf8ToCp1250(line));
        folder.writeLines("Quindles/data/tips.dat", tips);
        folder.write("Quindles/data/Story.dat",
                     "<html><body><p>Once upon a time in <b>Marrowick</b>.</p></body></html>");
        for (const char* page :
             {"About", "ForStudents", "ProStudenty", "HowToPlay", "JakHrat", "Orvaline"})
            folder.write(std::string("Quindles/data/") + page + ".dat",
                         std::string("<p>Page ") + page + "</p>");
        // All four save slots are written as empty.
        for (int slot = 1; slot <= 4; ++slot)
            folder.writeLines("Quindles/saved/saved" + std::to_string(slot) + ".sav",
                              {"<empty>", " 0 "});
        // The cursors are real files from the source tree because tests load and check their
        // images; overwrite_existing lets writeAll run a second time.
        for (const char* cursor : {"point.cur", "nodrop1.cur"}) {
            const auto from =
                std::filesystem::path(MARROWICK_SOURCE_DIR) / "game/Quindles/gfx/icons" / cursor;
            std::filesystem::create_directories(root() / "Quindles/gfx/icons");
            std::filesystem::copy_file(from, root() / "Quindles/gfx/icons" / cursor,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // The saved-game layout for the two items and three rooms of this game.
    static std::vector<std::string> savedGame(const GameState& state) {
        // Each number is padded with a space on both sides; the lines after the four state values
        // are the fixed layout of this game's two items and rooms.
        std::vector<std::string> lines = {state.name,
                                          " " + std::to_string(state.score) + " ",
                                          " " + std::to_string(state.room) + " ",
                                          " " + std::to_string(state.turns) + " ",
                                          " 2 ",
                                          " 2  -1 ",
                                          " 3  -1 "};
        for (int i = 0; i < 40; ++i) lines.push_back("");
        lines.push_back(" 3 ");
        for (int i = 0; i < 4; ++i) lines.push_back(" 0 ");
        for (int i = 0; i < 4; ++i) lines.push_back("");
        lines.push_back("!end");
        return lines;
    }

    // Only the second and third lines (show tips at start, last tip shown) are meant to change;
    // the others are kept so tests can check that a write preserves them.
    void writeIni(const std::string& showTips, const std::string& lastTip) {
        folder.writeLines("Quindles/data/ini.dat",
                          {"Marrowick 1.3", showTips, lastTip, "fourth", "fifth"});
    }

    std::string read(const std::string& relative) const { return folder.read(relative); }

    // Removes the folder blockReplacing made; the name has to match, since both add this process's
    // id after ".tmp".
    void unblockReplacing(const std::string& relative) const {
        std::filesystem::remove_all(
            root() / (relative + ".tmp" + std::to_string(QCoreApplication::applicationPid())));
    }

    // Makes the next replacement of a game file fail: the temporary file that is
    // written first cannot be created where a folder of its name stands.
    void blockReplacing(const std::string& relative) const {
        std::filesystem::create_directories(
            root() / (relative + ".tmp" + std::to_string(QCoreApplication::applicationPid())));
    }

    // Public, so tests can write or blank a single file directly.
    marrowick::testing::TempFolder folder;
};

// The shell on a test game, with its frame shown at a fixed size.
struct TestShell {
    TestGame game;
    std::unique_ptr<Shell> shell;

    // The shell is built on the game's folder, which already holds every file by the time this
    // runs.
    TestShell() : shell(std::make_unique<Shell>(game.root(), true)) {
        shell->frame()->resize(1024, 768);
        shell->frame()->show();
        shell->frame()->activateWindow();
        // Tests send keys and clicks to the frame, so it must be active; when it does not become
        // active, this only warns and the test runs on.
        if (!QTest::qWaitForWindowActive(shell->frame()))
            qWarning("the frame did not become active");
    }
};

}  // namespace marrowick::shell::shelltest
