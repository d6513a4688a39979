#pragma once
// The game folder is the working folder of the game. Game paths are written the way
// the data writes them ("Quindles\data\items.dat"): "\" separates, and the letter
// case of folders and files does not matter, even on a case-sensitive file system.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "world/text.hpp"

namespace marrowick {

// Whether the file system takes names in any letter case (Windows).
#ifdef _WIN32
inline constexpr bool kFileNamesIgnoreCase = true;
#else
inline constexpr bool kFileNamesIgnoreCase = false;
#endif

// A path from UTF-8 text. (On Windows a narrow string would be read in a code page.)
std::filesystem::path pathFromUtf8(std::string_view utf8);

class GameFolder {
  public:
    explicit GameFolder(std::filesystem::path root = ".") : root_(std::move(root)) {}
    // An installed game: what it writes goes to `root` (the player's own folder), and a
    // game path that names no file there is looked up in `readOnly`, folder by folder.
    GameFolder(std::filesystem::path root, std::vector<std::filesystem::path> readOnly)
        : root_(std::move(root)), readOnly_(std::move(readOnly)) {}

    // The folder that files are written into; searched first.
    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::filesystem::path>& readOnly() const { return readOnly_; }

    // The file that a game path names. Each part is matched against the folder's
    // entries ignoring case; a part that does not exist yet keeps the spelling given,
    // so new files can be created at the returned path. The first folder that holds
    // the whole path wins; when none does, the path lies under root(). Empty, "." and
    // ".." parts are skipped, so a game path never leads out of the folders.
    std::filesystem::path resolve(std::string_view gamePath) const;

    // A file that the game writes, and reads back what it wrote: always under root(),
    // even while a read-only folder holds a file of that name.
    std::filesystem::path resolveWritable(std::string_view gamePath) const;

  private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> readOnly_;
};

// Whole lines of a text file. A line ends only at a carriage return (a line feed
// right after it belongs to the line end); a lone line feed stays inside the line.
// A last line without a line end is still a line. nullopt when the file cannot be read.
std::optional<std::vector<Text>> readLines(const std::filesystem::path& path);

// Splits text the same way readLines splits a file.
std::vector<Text> splitLines(std::string_view content);

// Lines joined with CR LF after every line, the last one included.
Text joinLines(const std::vector<Text>& lines);

// Replaces the file through a temporary file in the same folder ("<name>.tmp" and the
// process number), synced to the disk before the rename and the folder synced after it,
// so that a failure, a kill or a power cut at any point leaves the old file or the new
// one, whole. Returns false on any failure (a full disk among them); the temporary
// file is then removed.
bool writeFileReplacing(const std::filesystem::path& path, std::string_view content);

// The temporary file through which this process replaces `path`: "<name>.tmp" and the
// process number, so that two programs replacing the same file never share one.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// On Windows another program (a virus scanner, an editor) may hold the file open so
// that it cannot be replaced; writeFileReplacing tries again for this long, then fails
// and leaves the old file as it was.
inline constexpr int kReplaceRetryMilliseconds = 1000;

// Removes the temporary files that writeFileReplacing left beside the file when a
// program was killed in the middle of a write: "<name>.tmp" and digits, the name's
// letter case ignored. Nothing else is touched.
void removeLeftoverTemporaries(const std::filesystem::path& path);

// Appends one line and CR LF, creating the file when missing.
bool appendLine(const std::filesystem::path& path, std::string_view line);
// Appends the bytes as they are, creating the file when missing.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

std::optional<Text> readWholeFile(const std::filesystem::path& path);

}  // namespace marrowick
