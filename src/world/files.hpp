#pragma once
// The game folder is the working folder of the game. Game paths are written the way
// the data writes them ("Quindles\data\items.dat"): "\" separates, and the letter
// case of folders and files does not matter, even on a case-sensitive file system.

#include <cstdint>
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

// The folder of the vocabulary lesson that the dictionary writes; a new player's folder
// is made with it.
inline constexpr std::string_view kLessonFolder = "Lexorium\\Lessons";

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

    // Whether a path under root() reaches its place through real folders only: no part
    // between root() and the file is a link or anything but a folder, and the file is
    // missing, a regular file, or (for `folderWanted`) a folder. A link planted in a
    // player's folder must not carry a write outside it.
    bool reachableWithoutLinks(const std::filesystem::path& path, bool folderWanted = false) const;

  private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> readOnly_;
};

// What a file holds decides how large it may sanely be. A file beyond its limit is
// refused before a byte is read, so that a huge or endless file (a link to /dev/zero)
// cannot exhaust the memory.
enum class FileKind {
    data,        // the game's data files, word lists, help pages, tips, ini.dat
    savedGame,   // the quick save, the slots, initial.dat, the notes file
    lesson,      // the vocabulary lesson files
    dictionary,  // the dictionary's letter files and word lists
    picture,     // pictures and cursors
};
std::uintmax_t fileSizeLimit(FileKind kind);

// Why a file could not be read, in words for the player; empty when it was read.
using ReadProblem = Text;

// The bytes of a file. Only a regular file within the size limit of its kind is read;
// a folder, a device, a pipe or a socket in its place is refused without waiting on
// it. nullopt, with `problem` set when given, when the file cannot be read.
std::optional<Text> readWholeFile(const std::filesystem::path& path, FileKind kind = FileKind::data,
                                  ReadProblem* problem = nullptr);

// Whole lines of a text file. A line ends only at a carriage return (a line feed
// right after it belongs to the line end); a lone line feed stays inside the line.
// A last line without a line end is still a line. nullopt when the file cannot be read.
std::optional<std::vector<Text>> readLines(const std::filesystem::path& path,
                                           FileKind kind = FileKind::data,
                                           ReadProblem* problem = nullptr);

// Splits text the same way readLines splits a file; at most `maxLines` lines (the
// rest of the text is dropped), so that a file of line ends cannot become millions
// of strings.
std::vector<Text> splitLines(std::string_view content, std::size_t maxLines = npos);

// Lines joined with CR LF after every line, the last one included.
Text joinLines(const std::vector<Text>& lines);

#ifndef _WIN32
// Opens a file for writing without following a link: a link, a folder or a special
// file at the path makes it fail. `flags` add to O_WRONLY | O_CLOEXEC | O_NOFOLLOW.
// The file descriptor, or -1. (Windows opens with FILE_FLAG_OPEN_REPARSE_POINT and
// refuses the same in files_win.cpp.)
int openForWriting(const std::filesystem::path& path, int flags);
#endif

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
// Appends the bytes as they are, creating the file when missing. A link or a special
// file in the file's place is not written through.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

// A file appended to again and again (the transcript log, every turn): opened as
// appendToFile opens it, but held open from one append to the next. When the path no
// longer leads to the file held (removed, moved away or replaced since), the path is
// opened afresh, as appendToFile would. Copies hold nothing open.
class HeldAppendFile {
  public:
    HeldAppendFile() = default;
    HeldAppendFile(const HeldAppendFile&) {}
    HeldAppendFile& operator=(const HeldAppendFile& other);
    ~HeldAppendFile();

    // Appends the bytes to the file at `path`; false when they could not be written.
    bool append(const std::filesystem::path& path, std::string_view bytes);
    void close();

  private:
#ifndef _WIN32
    std::filesystem::path path_;  // of the file held open
    int fd_ = -1;
    // The file held, as the system names it: a file keeps these while it is open.
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
#endif
};

// The same for a file of the game folder's own (root()), which must be reached without
// a link on the way: a player's folder whose "data" or lessons folder was made a link
// to somewhere else gets nothing written there.
bool writeGameFile(const GameFolder& folder, std::string_view gamePath, std::string_view content);
bool appendGameFile(const GameFolder& folder, std::string_view gamePath, std::string_view bytes);

}  // namespace marrowick
