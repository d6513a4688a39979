#pragma once
// Where an installed game keeps what it writes. An installation holds the programs in
// <prefix>/bin and the game's read-only data in <prefix>/share/marrowick; the player's
// log, saves, notes, settings and lessons go to $XDG_DATA_HOME/marrowick
// (~/.local/share/marrowick), on Windows to %APPDATA%\Marrowick. A program that does
// not find the data beside its own folder runs from a build folder and plays in the
// working folder, which it also writes into.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "world/files.hpp"

namespace marrowick {

// The player's folder's name in the roaming application data folder on Windows.
inline constexpr std::string_view kWindowsPlayerFolderName = "Marrowick";

// The folder of the running program, from /proc/self/exe (on Windows, from the
// program's module name); empty when it cannot be read.
std::filesystem::path programFolder();

// The installed game data: `dataFromPrograms` taken from the programs' folder, when it
// holds the game ("Quindles"); nullopt otherwise.
std::optional<std::filesystem::path> installedDataFolder(
    const std::filesystem::path& programs, const std::filesystem::path& dataFromPrograms);

// $XDG_DATA_HOME/marrowick when the variable holds an absolute path, otherwise
// $HOME/.local/share/marrowick; nullopt when neither can be used.
std::optional<std::filesystem::path> playerFolderPath(const char* xdgDataHome, const char* home);

// The player's folder of this system: playerFolderPath of the environment, and on
// Windows %APPDATA%\Marrowick, the roaming application data folder that the system
// names (SHGetKnownFolderPath). nullopt, with `problem` set, when there is none.
std::optional<std::filesystem::path> systemPlayerFolder(std::string& problem);

// Makes the player's folder ready: the folders, the shipped ini.dat and four empty
// slots copied from the shared data, and the lessons folder. Files that are there
// already are never touched, so a start after the first changes nothing. False, with
// `problem` set, when the folder cannot be made or a file cannot be copied.
bool preparePlayerFolder(const std::filesystem::path& player, const GameFolder& shared,
                         std::string& problem);

// The game folder a program plays in: the player's folder over the installed data
// when `programs` belongs to an installation, the working folder otherwise. nullopt,
// with `problem` set, when the installation's player folder cannot be made.
std::optional<GameFolder> chooseGameFolder(const std::filesystem::path& programs,
                                           const std::filesystem::path& dataFromPrograms,
                                           std::string& problem);

}  // namespace marrowick
