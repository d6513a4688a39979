#pragma once
// One program at a time plays in a player's folder: two copies saving through the one
// quick save would hand each other's games to the slots, and a starting copy would
// remove the temporary files of a running one. The lock is the file "marrowick.lock"
// in the folder, taken the way the desktop program's toolkit takes its lock files
// (QLockFile), so the desktop program, the text front end and the dictionary tool
// exclude one another:
//   - the file is created exclusively and held with flock() and an fcntl() write lock
//     for as long as the program runs;
//   - it holds the process number, the program's name, the host name, the machine id
//     and the boot id, one a line;
//   - a lock file left by a program that ended without removing it is taken over once
//     its locks can be had (a running holder keeps them), under "marrowick.lock.rmlock"
//     so that two programs never remove each other's fresh lock.
// On Windows (playerlock_win.cpp) the file is held open, shared for reading only, as
// the toolkit does there; a lock file that can be deleted is left over and taken over.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace marrowick {

inline constexpr std::string_view kLockFileName = "marrowick.lock";
inline constexpr std::string_view kAlreadyRunning = "The game is already running for this player.";

class PlayerLock {
  public:
    PlayerLock() = default;
    PlayerLock(const PlayerLock&) = delete;
    PlayerLock& operator=(const PlayerLock&) = delete;
    PlayerLock(PlayerLock&& other) noexcept
        : file_(std::move(other.file_)), fd_(std::exchange(other.fd_, -1)) {}
    PlayerLock& operator=(PlayerLock&& other) noexcept {
        if (this != &other) {
            unlock();
            file_ = std::move(other.file_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~PlayerLock() { unlock(); }

    // Takes the lock file at `file`; false when another program holds it or it cannot
    // be made.
    bool tryLock(const std::filesystem::path& file);
    // Removes the lock file and lets it go.
    void unlock();
    bool locked() const { return fd_ >= 0; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
};

// The lock file of a game folder whose writable root is `root`.
inline std::filesystem::path lockFilePath(const std::filesystem::path& root) {
    return root / std::filesystem::path(std::string(kLockFileName));
}

}  // namespace marrowick
