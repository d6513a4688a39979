#include "world/files.hpp"

#ifdef _WIN32
#include <process.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace marrowick {

namespace fs = std::filesystem;

namespace {

// A name on the disk as game text: on Windows its Unicode letters in Windows-1250.
Text diskNameToText(const fs::path& name) {
#ifdef _WIN32
    return utf8ToCp1250(name.string());
#else
    return name.string();
#endif
}

// The path under one base folder; `exists` tells whether every part was found.
fs::path resolveUnder(const fs::path& base, std::string_view gamePath, bool& exists) {
    fs::path current = base;
    exists = true;
    std::size_t start = 0;
    while (start <= gamePath.size()) {
        std::size_t end = gamePath.find_first_of("\\/", start);
        if (end == npos) end = gamePath.size();
        std::string_view part = gamePath.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == "." || part == "..") continue;
#ifdef _WIN32
        // A drive ("C:") would take the path to another folder altogether; Windows
        // allows no ":" in a name anyway.
        if (part.find(':') != npos) continue;
        // Windows names files in Unicode: the game path's Windows-1250 letters become theirs.
        fs::path next = current / pathFromUtf8(cp1250ToUtf8(part));
#else
        fs::path next = current / fs::path(std::string(part));
#endif
        if (exists) {
            std::error_code ec;
            // A file system that ignores case finds any spelling; the entry gives the
            // name as it is on the disk, as on other systems.
            if (kFileNamesIgnoreCase || !fs::exists(next, ec)) {
                bool found = false;
                for (fs::directory_iterator it(current, ec), stop; !ec && it != stop;
                     it.increment(ec)) {
                    if (equalsIgnoreCase(diskNameToText(it->path().filename()), part)) {
                        next = it->path();
                        found = true;
                        break;
                    }
                }
                exists = found;
            }
        }
        current = next;
    }
    return current;
}

}  // namespace

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

fs::path GameFolder::resolve(std::string_view gamePath) const {
    bool exists = false;
    fs::path own = resolveUnder(root_, gamePath, exists);
    for (auto it = readOnly_.begin(); !exists && it != readOnly_.end(); ++it) {
        fs::path shared = resolveUnder(*it, gamePath, exists);
        if (exists) return shared;
    }
    return own;
}

fs::path GameFolder::resolveWritable(std::string_view gamePath) const {
    bool exists = false;
    return resolveUnder(root_, gamePath, exists);
}

bool GameFolder::reachableWithoutLinks(const fs::path& path, bool folderWanted) const {
    const fs::path relative = path.lexically_relative(root_);
    if (relative.empty() || *relative.begin() == "..") return false;
    fs::path current = root_;
    std::size_t parts = static_cast<std::size_t>(std::distance(relative.begin(), relative.end()));
    for (const fs::path& part : relative) {
        current /= part;
        --parts;
        // A part that is not there yet is made by the write, inside the folder.
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(current, ec).type();
        if (type == fs::file_type::not_found) return true;
        if (ec || type == fs::file_type::symlink) return false;
        const bool last = parts == 0;
        if (!last && type != fs::file_type::directory) return false;
        if (last) return type == (folderWanted ? fs::file_type::directory : fs::file_type::regular);
    }
    return true;
}

std::uintmax_t fileSizeLimit(FileKind kind) {
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    switch (kind) {
        case FileKind::data:
            return 8 * kMiB;
        case FileKind::savedGame:
            return 8 * kMiB;
        case FileKind::lesson:
            return 8 * kMiB;
        case FileKind::dictionary:
            return 64 * kMiB;
        case FileKind::picture:
            return 32 * kMiB;
    }
    return 0;
}

std::vector<Text> splitLines(std::string_view content, std::size_t maxLines) {
    std::vector<Text> lines;
    std::size_t start = 0;
    while (start < content.size() && lines.size() < maxLines) {
        std::size_t cr = content.find('\r', start);
        if (cr == npos) {
            lines.emplace_back(content.substr(start));
            break;
        }
        lines.emplace_back(content.substr(start, cr - start));
        start = cr + 1;
        if (start < content.size() && content[start] == '\n') ++start;
    }
    return lines;
}

#ifndef _WIN32
// Windows reads, appends and replaces through its own calls (files_win.cpp).
std::optional<Text> readWholeFile(const fs::path& path, FileKind kind, ReadProblem* problem) {
    auto refuse = [&](std::string_view why) -> std::optional<Text> {
        if (problem) *problem = Text(why);
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes. Links are
    // followed here: what matters is what the game reads, which fstat sees.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return refuse(errno == ENOENT ? "the file is missing" : "the file cannot be opened");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > fileSizeLimit(kind)) {
        ::close(fd);
        return refuse("the file is too large (" + std::to_string(info.st_size) +
                      " bytes, at most " + std::to_string(fileSizeLimit(kind)) + ")");
    }
    // The dictionary's letter files run to megabytes: one buffer of the file's size, not
    // a stream that grows it character by character.
    Text content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        content.append(chunk, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (content.size() > fileSizeLimit(kind)) {
            ::close(fd);
            return refuse("the file is too large");
        }
    }
    ::close(fd);
    if (!ok) return refuse("the file cannot be read");
    return content;
}
#endif

std::optional<std::vector<Text>> readLines(const fs::path& path, FileKind kind,
                                           ReadProblem* problem) {
    auto content = readWholeFile(path, kind, problem);
    if (!content) return std::nullopt;
    return splitLines(*content);
}

Text joinLines(const std::vector<Text>& lines) {
    Text out;
    for (const Text& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

namespace {
constexpr std::string_view kTemporaryMark = ".tmp";
}  // namespace

fs::path temporaryPathFor(const fs::path& path) {
    fs::path temp = path;
#ifdef _WIN32
    temp += Text(kTemporaryMark) + std::to_string(::_getpid());
#else
    temp += Text(kTemporaryMark) + std::to_string(::getpid());
#endif
    return temp;
}

#ifndef _WIN32
namespace {

// A rename is only lasting once the folder that holds the name has reached the disk.
// Until then a crash brings back the old name, whose file is whole.
void syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int openForWriting(const fs::path& path, int flags) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | flags, 0666);
    if (fd < 0) return -1;
    // O_NOFOLLOW refuses a link; a pipe or a device that was there already is refused too.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int blocking = ::fcntl(fd, F_GETFL);
    if (blocking >= 0) ::fcntl(fd, F_SETFL, blocking & ~O_NONBLOCK);
    return fd;
}

bool writeFileReplacing(const fs::path& path, std::string_view content) {
    const fs::path temp = temporaryPathFor(path);
    const int fd = openForWriting(temp, O_CREAT | O_TRUNC);
    if (fd < 0) return false;
    // The content must be on the disk before its name replaces the old file's, or a
    // power cut could leave the name on an empty file.
    bool ok = writeAll(fd, content);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    syncFolderOf(path);
    return true;
}
#endif

void removeLeftoverTemporaries(const fs::path& path) {
    const Text prefix = path.filename().string() + Text(kTemporaryMark);
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), stop;
         !ec && it != stop; it.increment(ec)) {
        const Text name = it->path().filename().string();
        if (name.size() <= prefix.size() || !startsWithIgnoreCase(name, prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            leftovers.push_back(it->path());
    }
    for (const fs::path& p : leftovers) fs::remove(p, ec);
}

bool appendLine(const fs::path& path, std::string_view line) {
    Text bytes;
    bytes.reserve(line.size() + 2);
    bytes.append(line).append("\r\n");
    return appendToFile(path, bytes);
}

#ifndef _WIN32
bool appendToFile(const fs::path& path, std::string_view bytes) {
    // The log gets a few lines every turn: a stream, its buffer and its locale for
    // each would cost more than the write.
    const int fd = openForWriting(path, O_CREAT | O_APPEND);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes);
    return ::close(fd) == 0 && ok;
}

bool HeldAppendFile::append(const fs::path& path, std::string_view bytes) {
    if (fd_ >= 0 && path.native() != path_.native()) close();
    if (fd_ >= 0) {
        // The file held may have been removed, moved away or replaced (by a link among
        // others) since: the bytes go where the path leads now, as a fresh open's would.
        struct stat named = {};
        if (::lstat(path.c_str(), &named) != 0 || named.st_ino != inode_ ||
            named.st_dev != device_)
            close();
    }
    if (fd_ < 0) {
        fd_ = openForWriting(path, O_CREAT | O_APPEND);
        if (fd_ < 0) return false;
        struct stat held = {};
        if (::fstat(fd_, &held) != 0) {
            close();
            return false;
        }
        path_ = path;
        device_ = held.st_dev;
        inode_ = held.st_ino;
    }
    if (writeAll(fd_, bytes)) return true;
    close();
    return false;
}

void HeldAppendFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
#else
// Windows cannot remove a file another program holds open: the file is opened for
// each append, so that the player can still delete the log while the game runs.
bool HeldAppendFile::append(const fs::path& path, std::string_view bytes) {
    return appendToFile(path, bytes);
}

void HeldAppendFile::close() {}
#endif

HeldAppendFile& HeldAppendFile::operator=(const HeldAppendFile& other) {
    if (this != &other) close();
    return *this;
}

HeldAppendFile::~HeldAppendFile() {
    close();
}

bool writeGameFile(const GameFolder& folder, std::string_view gamePath, std::string_view content) {
    const fs::path path = folder.resolveWritable(gamePath);
    return folder.reachableWithoutLinks(path) && writeFileReplacing(path, content);
}

bool appendGameFile(const GameFolder& folder, std::string_view gamePath, std::string_view bytes) {
    const fs::path path = folder.resolveWritable(gamePath);
    return folder.reachableWithoutLinks(path) && appendToFile(path, bytes);
}

}  // namespace marrowick
