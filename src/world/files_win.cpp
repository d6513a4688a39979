// Reading, appending and replacing files on Windows. Paths go to the wide-character
// calls as they are (UTF-16), so that a player folder such as "C:\Users\Jiří\..." works
// whatever the system's ANSI code page is.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "world/files.hpp"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

// Closes the handle when it goes out of scope.
class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool close() {
        if (!valid()) return true;
        const bool ok = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

// The game's own reads and appends let others read, write and replace the file, so
// that they never stand in the way of a save.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// What a program holding the file open (without letting it be deleted) makes
// MoveFileExW fail with; it passes when that program lets go.
bool heldByAnother(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

// Puts `temp` in the place of `path` for good: the old file stays whole until the new
// name reaches the disk (MOVEFILE_WRITE_THROUGH). While another program holds the old
// file, tries again for a short while.
bool replaceWithRetry(const fs::path& temp, const fs::path& path) {
    using namespace std::chrono;
    constexpr auto kPause = milliseconds(50);
    const auto giveUp = steady_clock::now() + milliseconds(kReplaceRetryMilliseconds);
    for (;;) {
        if (::MoveFileExW(temp.c_str(), path.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (!heldByAnother(::GetLastError()) || steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(kPause);
    }
}

// A plain file on a disk: not a pipe, a console or another device, not a folder.
bool isRegularFile(HANDLE file) {
    if (::GetFileType(file) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(file, &info) &&
           !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

// Opens a file for writing without following a link (a symbolic link or a junction
// opens as itself and is refused), and refuses a folder or a device in its place.
HANDLE openForWriting(const fs::path& path, DWORD access, DWORD share, DWORD disposition) {
    HANDLE file = ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file;
    if (!isRegularFile(file)) {
        ::CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

}  // namespace

std::optional<Text> readWholeFile(const fs::path& path, FileKind kind, ReadProblem* problem) {
    auto refuse = [&](std::string_view why) -> std::optional<Text> {
        if (problem) *problem = Text(why);
        return std::nullopt;
    };
    // Links are followed, as on other systems: what matters is what the game reads.
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        // A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS.
        std::error_code ec;
        if (fs::is_directory(path, ec)) return refuse("it is not a regular file");
        return refuse(missing ? "the file is missing" : "the file cannot be opened");
    }
    if (!isRegularFile(file.get())) return refuse("it is not a regular file");
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) return refuse("the file cannot be read");
    if (static_cast<std::uintmax_t>(size.QuadPart) > fileSizeLimit(kind))
        return refuse("the file is too large (" + std::to_string(size.QuadPart) +
                      " bytes, at most " + std::to_string(fileSizeLimit(kind)) + ")");
    Text content;
    content.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &n, nullptr))
            return refuse("the file cannot be read");
        if (n == 0) break;
        content.append(chunk, n);
        // A file that grows while it is read is held to the same limit.
        if (content.size() > fileSizeLimit(kind)) return refuse("the file is too large");
    }
    return content;
}

bool writeFileReplacing(const fs::path& path, std::string_view content) {
    const fs::path temp = temporaryPathFor(path);
    Handle file(openForWriting(temp, GENERIC_WRITE, 0, CREATE_ALWAYS));
    if (!file.valid()) return false;
    // The content must be on the disk before its name replaces the old file's.
    bool ok = writeAll(file.get(), content);
    ok = ok && ::FlushFileBuffers(file.get());
    ok = file.close() && ok;
    if (!ok || !replaceWithRetry(temp, path)) {
        ::DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
    Handle file(openForWriting(path, FILE_APPEND_DATA, kShareAll, OPEN_ALWAYS));
    if (!file.valid()) return false;
    const bool ok = writeAll(file.get(), bytes);
    return file.close() && ok;
}

}  // namespace marrowick
