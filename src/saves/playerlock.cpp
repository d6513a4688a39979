#include "saves/playerlock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace marrowick {

namespace fs = std::filesystem;

namespace {

// A lock file older than this whose holder cannot be told apart from a dead one is
// taken for left over, as the toolkit does; a live holder still keeps its locks.
constexpr auto kStaleAge = std::chrono::seconds(30);

std::string firstLineOf(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
    return line;
}

std::string machineId() {
    std::string id = firstLineOf("/etc/machine-id");
    if (id.empty()) id = firstLineOf("/var/lib/dbus/machine-id");
    return id.substr(0, 32);
}

std::string bootId() {
    return firstLineOf("/proc/sys/kernel/random/boot_id");
}

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::string processName(long pid) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

// The toolkit holds its lock files with both kinds of lock: flock for processes on
// this machine, fcntl for network file systems.
bool takeNativeLocks(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == -1) return false;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &whole) != -1;
}

struct LockInfo {
    long pid = 0;
    std::string program, host, machine, boot;
};

bool readLockInfo(const fs::path& file, LockInfo& info) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) return false;
    std::vector<std::string> lines(5);
    std::size_t k = 0;
    for (ssize_t i = 0; i < n && k < lines.size(); ++i) {
        if (buffer[i] == '\n')
            ++k;
        else
            lines[k] += buffer[i];
    }
    if (lines[0].empty() || lines[0].size() > 18) return false;
    for (char c : lines[0])
        if (c < '0' || c > '9') return false;
    info.pid = std::stol(lines[0]);
    info.program = lines[1];
    info.host = lines[2];
    info.machine = lines[3];
    info.boot = lines[4];
    return info.pid > 0;
}

bool processRunning(long pid, const std::string& program) {
    if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) return false;
    const std::string name = processName(pid);
    return name.empty() || program.empty() || name == program;
}

bool apparentlyStale(const fs::path& file) {
    LockInfo info;
    if (readLockInfo(file, info)) {
        bool sameHost = info.host.empty() || info.host == hostName();
        if (!info.machine.empty()) sameHost = info.machine == machineId();
        if (sameHost) {
            if (!info.boot.empty() && info.boot != bootId()) return true;
            if (!processRunning(info.pid, info.program)) return true;
        }
    }
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return false;
    const auto age =
        std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime);
    return age > kStaleAge || age < -kStaleAge;
}

// A left-over lock file goes only when its locks can be had: a live holder keeps them.
bool removeStaleLock(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool removed = takeNativeLocks(fd) && ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

bool PlayerLock::tryLock(const fs::path& file) {
    if (locked()) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_EXCL never follows a link: a link in the lock's place is no lock of ours.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (!takeNativeLocks(fd)) {
                ::close(fd);
                return false;
            }
            const std::string content = std::to_string(::getpid()) + "\n" +
                                        processName(::getpid()) + "\n" + hostName() + "\n" +
                                        machineId() + "\n" + bootId() + "\n";
            if (::write(fd, content.data(), content.size()) !=
                static_cast<ssize_t>(content.size())) {
                ::unlink(file.c_str());
                ::close(fd);
                return false;
            }
            ::fsync(fd);
            file_ = file;
            fd_ = fd;
            return true;
        }
        if (errno != EEXIST || !apparentlyStale(file)) return false;
        // Two programs finding the same left-over file must not remove each other's new one.
        fs::path guardFile = file;
        guardFile += ".rmlock";
        PlayerLock guard;
        if (!guard.tryLock(guardFile) || !apparentlyStale(file) || !removeStaleLock(file))
            return false;
    }
    return false;
}

void PlayerLock::unlock() {
    if (fd_ < 0) return;
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace marrowick
