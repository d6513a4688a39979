/*
 * Decides where the game reads and writes. chooseGameFolder runs the other functions in order:
 * installedDataFolder looks for the game data relative to the program's folder, and only when it
 * is found does systemPlayerFolder name the player's folder. preparePlayerFolder then fills that
 * folder from the data, and the resulting GameFolder puts the player's folder over the data. A
 * failing step sets the shared problem string, and the choice then ends with nullopt.
 */
#include "saves/playerfolder.hpp"

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif

#include <cstdlib>
#include <system_error>

#include "saves/savedgame.hpp"
#include "world/world.hpp"

namespace marrowick {

namespace fs = std::filesystem;

fs::path programFolder() {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // GetModuleFileNameW returns the full buffer size when the name was cut short, so only a
        // shorter result is whole; otherwise the buffer doubles and the call repeats (MAX_PATH,
        // then twice that, and so on).
        const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        // A zero count means the call failed; the empty path then makes installedDataFolder report
        // no installation.
        if (n == 0) return fs::path();
        if (n < name.size()) {
            name.resize(n);
            return fs::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
#else
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which is taken as no installation.
    return ec ? fs::path() : program.parent_path();
#endif
}

std::optional<fs::path> installedDataFolder(const fs::path& programs,
                                            const fs::path& dataFromPrograms) {
    if (programs.empty()) return std::nullopt;
    // lexically_normal folds "..", so <prefix>/bin with "../share/marrowick" becomes
    // <prefix>/share/marrowick.
    const fs::path data = (programs / dataFromPrograms).lexically_normal();
    // The game's own folder is matched as any game path is, ignoring case.
    std::error_code ec;
    if (!fs::is_directory(GameFolder(data).resolve("Quindles"), ec)) return std::nullopt;
    return data;
}

std::optional<fs::path> playerFolderPath(const char* xdgDataHome, const char* home) {
    // Relative values are to be ignored: they would depend on the working folder.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "marrowick";
    // HOME is used only when XDG_DATA_HOME is unset or relative.
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/marrowick";
    return std::nullopt;
}

#ifdef _WIN32
std::optional<fs::path> systemPlayerFolder(std::string& problem) {
    PWSTR appData = nullptr;
    const HRESULT found =
        ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &appData);
    std::optional<fs::path> player;
    // The folder is kept only when the call succeeded and gave a path; the returned string is
    // freed either way.
    if (SUCCEEDED(found) && appData) player = fs::path(appData) / kWindowsPlayerFolderName;
    ::CoTaskMemFree(appData);
    if (!player) problem = "Windows names no application data folder for the saved games";
    return player;
}
#else
std::optional<fs::path> systemPlayerFolder(std::string& problem) {
    auto player = playerFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!player) problem = "neither XDG_DATA_HOME nor HOME names a folder for the saved games";
    return player;
}
#endif

bool preparePlayerFolder(const fs::path& player, const GameFolder& shared, std::string& problem) {
    const GameFolder own(player);
    std::error_code ec;
    // Creating the lesson folder also creates the player's folder above it, so this step comes
    // before any file is copied.
    fs::create_directories(own.resolveWritable(kLessonFolder), ec);
    if (ec) {
        problem = own.resolveWritable(kLessonFolder).string() + ": " + ec.message();
        return false;
    }
    std::vector<Text> seeds = {Text(paths::ini)};
    // Each slot from 1 to kSlotCount gets its own copy, alongside ini.dat.
    for (int slot = 1; slot <= kSlotCount; ++slot) seeds.push_back(slotPath(slot));
    for (const Text& gamePath : seeds) {
        const fs::path target = own.resolve(gamePath);
        if (fs::exists(target, ec)) continue;
        const fs::path source = shared.resolve(gamePath);
        const auto content = readWholeFile(source);
        // A seed missing from the installed data stops the preparation, and any files already
        // copied stay.
        if (!content) {
            problem = source.string() + ": the installed game is incomplete";
            return false;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec || !writeFileReplacing(target, *content)) {
            problem = target.string() + ": cannot be written";
            return false;
        }
    }
    return true;
}

std::optional<GameFolder> chooseGameFolder(const fs::path& programs,
                                           const fs::path& dataFromPrograms, std::string& problem) {
    const auto data = installedDataFolder(programs, dataFromPrograms);
    // Without installed data the program plays in the working folder, so no player folder is made
    // and problem is left untouched.
    if (!data) return GameFolder(".");
    const auto player = systemPlayerFolder(problem);
    if (!player) return std::nullopt;
    if (!preparePlayerFolder(*player, GameFolder(*data), problem)) return std::nullopt;
    // The player's folder comes first as the writable root, with the installed data passed after
    // it.
    return GameFolder(*player, {*data});
}

}  // namespace marrowick
