// Reading, appending and replacing files on Windows. Paths go to the wide-character
// calls as they are (UTF-16), so that a player folder such as "C:\Users\Jiří\..." works
// whatever the system's ANSI code page is.

#include <windows.h>

#include <algorithm>
#include <chrono>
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

}  // namespace

std::optional<Text> readWholeFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) return std::nullopt;
    Text content;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file.get(), &size) && size.QuadPart > 0)
        content.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &n, nullptr)) return std::nullopt;
        if (n == 0) break;
        content.append(chunk, n);
    }
    return content;
}

bool writeFileReplacing(const fs::path& path, std::string_view content) {
    const fs::path temp = temporaryPathFor(path);
    Handle file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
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
    Handle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    const bool ok = writeAll(file.get(), bytes);
    return file.close() && ok;
}

}  // namespace marrowick
