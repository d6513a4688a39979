/*
 * Tests how the game picks and prepares its data folder. installedDataFolder looks for the game's
 * data at a path relative to the programs' folder. playerFolderPath and systemPlayerFolder name
 * the per-player folder. preparePlayerFolder fills that folder from the installation, and
 * chooseGameFolder joins these into a GameFolder. Within that GameFolder, writes land in the
 * player's folder, while files missing there resolve to the installed data. Installation builds a
 * throwaway prefix laid out as an install, with bin beside share/marrowick, so each test can run
 * these calls against real files.
 */
#include "saves/playerfolder.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <cwchar>
#endif
#include <cstdlib>

#include "saves/savedgame.hpp"
#include "support/temp_folder.hpp"
#include "world/world.hpp"

namespace marrowick {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// An installation as the install rules lay it out, with the shipped settings and slots.
struct Installation {
    TempFolder prefix;
    Installation() {
        fs::create_directories(prefix.path() / "bin");
        prefix.writeLines("share/marrowick/Quindles/data/ini.dat",
                          {"Marrowick", "Yes", "0", "0", "0"});
        // Every shipped slot holds the empty-slot lines, which readSlotLabel later reports as
        // isEmpty.
        for (int slot = 1; slot <= kSlotCount; ++slot)
            prefix.writeLines(
                "share/marrowick/Quindles/saved/saved" + std::to_string(slot) + ".sav",
                {"<empty>", " 0 ", "!end"});
    }
    fs::path bin() const { return prefix.path() / "bin"; }
    fs::path data() const { return prefix.path() / "share/marrowick"; }
};

TEST(PlayerFolder, TheDataBesideTheProgramsMakeAnInstallation) {
    Installation installed;
    // fs::path equality is lexical, so the "../share/marrowick" step must come back already
    // collapsed to prefix/share/marrowick, without a ".." left in it.
    EXPECT_EQ(installedDataFolder(installed.bin(), "../share/marrowick"), installed.data());
    // A build folder: no game beside the programs, or no programs' folder at all.
    TempFolder build;
    build.write("game/Quindles/data/ini.dat", "x");
    // Here the game sits under game/ rather than at src/app/../share/marrowick, so nothing is
    // found.
    EXPECT_FALSE(installedDataFolder(build.path() / "src/app", "../share/marrowick"));
    EXPECT_FALSE(installedDataFolder(fs::path(), "../share/marrowick"));
    // A share/marrowick without the game in it is not the game's data.
    TempFolder empty;
    fs::create_directories(empty.path() / "share/marrowick/Other");
    // The folder exists but holds no Quindles data, so it is rejected.
    EXPECT_FALSE(installedDataFolder(empty.path() / "bin", "../share/marrowick"));
}

#ifndef _WIN32
TEST(PlayerFolder, FollowsTheXdgDataHome) {
    // An absolute XDG data home gets marrowick appended. A null, empty or relative one falls back
    // to home/.local/share/marrowick.
    EXPECT_EQ(playerFolderPath("/x/data", "/home/ann"), fs::path("/x/data/marrowick"));
    EXPECT_EQ(playerFolderPath(nullptr, "/home/ann"), fs::path("/home/ann/.local/share/marrowick"));
    EXPECT_EQ(playerFolderPath("", "/home/ann"), fs::path("/home/ann/.local/share/marrowick"));
    // A relative value would depend on the working folder; it is not used.
    EXPECT_EQ(playerFolderPath("data", "/home/ann"), fs::path("/home/ann/.local/share/marrowick"));
    // With no usable data home and no home, there is no path at all. A relative home is refused
    // the same way as a relative data home.
    EXPECT_FALSE(playerFolderPath(nullptr, nullptr));
    EXPECT_FALSE(playerFolderPath("rel", "also-rel"));
}
#endif

TEST(PlayerFolder, FirstStartCopiesTheSettingsAndEmptySlotsAndLaterStartsKeepThem) {
    Installation installed;
    TempFolder home;
    const fs::path player = home.path() / "data/marrowick";
    std::string problem;
    // The player folder does not exist yet, so this call creates it along with its parent folders
    // and copies the installation's files in.
    ASSERT_TRUE(preparePlayerFolder(player, GameFolder(installed.data()), problem)) << problem;
    EXPECT_EQ(home.read("data/marrowick/Quindles/data/ini.dat"),
              installed.prefix.read("share/marrowick/Quindles/data/ini.dat"));
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto label =
            readSlotLabel(player / "Quindles/saved" / ("saved" + std::to_string(slot) + ".sav"));
        ASSERT_TRUE(label) << slot;
        EXPECT_TRUE(label->isEmpty());
    }
    // The lesson folder is created, but nothing is copied into it.
    EXPECT_TRUE(fs::is_directory(player / "Lexorium/Lessons"));
    EXPECT_TRUE(fs::is_empty(player / "Lexorium/Lessons"));

    // The player's games and settings survive the next start; a lost slot comes back empty.
    home.writeLines("data/marrowick/Quindles/saved/saved2.sav", {"Kitchen", " 40 ", "!end"});
    home.writeLines("data/marrowick/Quindles/data/ini.dat", {"Marrowick", "No", "7", "0", "0"});
    // Deleting a slot checks that the next start puts back an empty copy of only the missing slot.
    fs::remove(player / "Quindles/saved/saved3.sav");
    ASSERT_TRUE(preparePlayerFolder(player, GameFolder(installed.data()), problem)) << problem;
    EXPECT_EQ(readSlotLabel(player / "Quindles/saved/saved2.sav")->name, "Kitchen");
    EXPECT_TRUE(readSlotLabel(player / "Quindles/saved/saved3.sav")->isEmpty());
    // The expected text is exactly what writeLines put there, CRLF endings included, so the second
    // start left the player's settings untouched.
    EXPECT_EQ(home.read("data/marrowick/Quindles/data/ini.dat"),
              "Marrowick\r\nNo\r\n7\r\n0\r\n0\r\n");
}

TEST(PlayerFolder, FailsWithAReasonWhenTheFolderCannotBeMade) {
    Installation installed;
    TempFolder home;
    // A plain file sits where a parent folder is needed, so creating the player's folder fails,
    // and the reason must name that path.
    home.write("taken", "a file where the folder should be");
    std::string problem;
    EXPECT_FALSE(preparePlayerFolder(home.path() / "taken/marrowick", GameFolder(installed.data()),
                                     problem));
    EXPECT_NE(problem.find("taken"), std::string::npos) << problem;

    // An installation without its settings cannot start a player's folder.
    fs::remove(installed.data() / "Quindles/data/ini.dat");
    problem.clear();
    // A fresh folder with no ini.dat to copy fails, and the message names the missing file.
    EXPECT_FALSE(preparePlayerFolder(home.path() / "fresh", GameFolder(installed.data()), problem));
    EXPECT_NE(problem.find("ini.dat"), std::string::npos) << problem;
}

// An installation and a player's folder whose paths hold Czech letters, as under
// "C:\Users\Jiří": found, prepared and played in without any letter lost.
TEST(PlayerFolder, CzechLettersInTheFoldersPathsAreKept) {
    TempFolder top;
    // A u8string keeps the path UTF-8 whatever the platform's narrow encoding is, so the letters
    // reach the filesystem intact.
    const fs::path installed = top.path() / std::u8string(u8"Program Files/Marrowick Ůžasný");
    const fs::path player =
        top.path() / std::u8string(u8"Users/Jiří Šťastný/AppData/Roaming/Marrowick");
    fs::create_directories(installed / "bin");
    for (const auto& [gamePath, lines] : std::vector<std::pair<std::string, std::vector<Text>>>{
             {"Quindles/data/ini.dat", {"Marrowick", "Yes", "0", "0", "0"}},
             {"Quindles/saved/saved1.sav", {"<empty>", " 0 ", "!end"}},
             {"Quindles/saved/saved2.sav", {"<empty>", " 0 ", "!end"}},
             {"Quindles/saved/saved3.sav", {"<empty>", " 0 ", "!end"}},
             {"Quindles/saved/saved4.sav", {"<empty>", " 0 ", "!end"}}}) {
        const fs::path file = installed / "share/marrowick" / gamePath;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(writeFileReplacing(file, joinLines(lines))) << gamePath;
    }
    const auto data = installedDataFolder(installed / "bin", "../share/marrowick");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, installed / "share/marrowick");

    std::string problem;
    ASSERT_TRUE(preparePlayerFolder(player, GameFolder(*data), problem)) << problem;
    // The player's folder is the writable root, and the installed data is its one read-only
    // fallback.
    const GameFolder folder(player, {*data});
    World world;
    world.roomRecords = {"rm:02/nme:Hall/"};
    world.roomCount = 1;
    world.currentRoom = 2;
    ASSERT_EQ(writeQuickSave(world, folder), QuickSaveResult::written);
    ASSERT_TRUE(copyQuickSaveToSlot(folder, 2));
    EXPECT_EQ(readSlotLabel(folder.resolve(slotPath(2)))->name, "Hall");
    // resolveWritable points into the player's folder, where preparePlayerFolder made the lesson
    // folder.
    EXPECT_TRUE(fs::is_directory(folder.resolveWritable(kLessonFolder)));
    // The folder on the disk carries the name given, letter for letter.
    EXPECT_TRUE(fs::is_directory(top.path() / std::u8string(u8"Users/Jiří Šťastný")));
    // Reading the entry name back from the disk proves the letters were stored, not just accepted
    // by the path type.
    EXPECT_EQ(testing::firstEntryName(top.path() / "Users"), "Jiří Šťastný");
}

#ifdef _WIN32
TEST(PlayerFolder, OnWindowsItIsMarrowickInTheRoamingApplicationData) {
    std::string problem;
    const auto player = systemPlayerFolder(problem);
    ASSERT_TRUE(player) << problem;
    // The system's known folder, which the environment names too.
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    // The environment's APPDATA is compared against what the system's known folder gives.
    EXPECT_EQ(*player, fs::path(appData) / "Marrowick");
}
#else
TEST(PlayerFolder, AnInstalledGameWritesOnlyIntoThePlayersFolder) {
    Installation installed;
    installed.prefix.writeLines("share/marrowick/Quindles/data/tips.dat", {"Tip", "Rada"});
    TempFolder home;
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    std::string problem;
    // XDG_DATA_HOME is set only around this call. It is unset again before any ASSERT can leave
    // the test early, so no later test sees it.
    const auto folder = chooseGameFolder(installed.bin(), "../share/marrowick", problem);
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(folder) << problem;
    EXPECT_EQ(folder->root(), home.path() / "marrowick");
    // tips.dat exists only in the installation. Given in its backslash game form, it resolves to
    // the installed copy.
    EXPECT_EQ(folder->resolve("Quindles\\data\\tips.dat"),
              installed.data() / "Quindles/data/tips.dat");
    // Slots resolve into the player's folder even though the installation also ships them.
    EXPECT_EQ(folder->resolve(slotPath(1)), home.path() / "marrowick/Quindles/saved/saved1.sav");

    // The quick save, a slot and the notes all land in the player's folder.
    World world;
    world.roomRecords = {"rm:02/nme:Hall/"};
    world.roomCount = 1;
    world.currentRoom = 2;
    ASSERT_EQ(writeQuickSave(world, *folder), QuickSaveResult::written);
    ASSERT_TRUE(copyQuickSaveToSlot(*folder, 3));
    ASSERT_TRUE(writeNotesFile(world, *folder));
    EXPECT_EQ(readSlotLabel(home.path() / "marrowick/Quindles/saved/saved3.sav")->name, "Hall");
    EXPECT_TRUE(fs::exists(home.path() / "marrowick/Quindles/data/quicksave.dat"));
    EXPECT_TRUE(fs::exists(home.path() / "marrowick/Quindles/data/quicksavenotes.dat"));
    // The installed slot and data folder stay as shipped, so nothing was written into the
    // installation.
    EXPECT_TRUE(readSlotLabel(installed.data() / "Quindles/saved/saved3.sav")->isEmpty());
    EXPECT_FALSE(fs::exists(installed.data() / "Quindles/data/quicksave.dat"));
}
#endif

TEST(PlayerFolder, OutsideAnInstallationTheWorkingFolderIsTheGameFolder) {
    TempFolder build;
    std::string problem;
    const auto folder = chooseGameFolder(build.path() / "src/app", "../share/marrowick", problem);
    ASSERT_TRUE(folder);
    // Without an installation, the root is the working folder and there are no read-only
    // fallbacks.
    EXPECT_EQ(folder->root(), fs::path("."));
    EXPECT_TRUE(folder->readOnly().empty());
}

}  // namespace
}  // namespace marrowick
