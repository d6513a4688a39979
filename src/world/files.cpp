#include "world/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace marrowick {

namespace fs = std::filesystem;

fs::path GameFolder::resolve(std::string_view gamePath) const {
    fs::path current = root_;
    bool existing = true;
    std::size_t start = 0;
    while (start <= gamePath.size()) {
        std::size_t end = gamePath.find_first_of("\\/", start);
        if (end == npos) end = gamePath.size();
        std::string_view part = gamePath.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        fs::path next = current / fs::path(std::string(part));
        if (existing) {
            std::error_code ec;
            if (!fs::exists(next, ec)) {
                bool found = false;
                for (fs::directory_iterator it(current, ec), stop; !ec && it != stop;
                     it.increment(ec)) {
                    if (equalsIgnoreCase(it->path().filename().string(), part)) {
                        next = it->path();
                        found = true;
                        break;
                    }
                }
                existing = found;
            }
        }
        current = next;
    }
    return current;
}

std::vector<Text> splitLines(std::string_view content) {
    std::vector<Text> lines;
    std::size_t start = 0;
    while (start < content.size()) {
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

std::optional<Text> readWholeFile(const fs::path& path) {
    // A folder opens like a file on Linux and only fails on reading; it is no text file.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // The dictionary's letter files run to megabytes: one buffer of the file's size, not
    // a stream that grows it character by character.
    Text content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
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
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return content;
}

std::optional<std::vector<Text>> readLines(const fs::path& path) {
    auto content = readWholeFile(path);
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

bool writeFileReplacing(const fs::path& path, std::string_view content) {
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return false;
        bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(::fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool appendLine(const fs::path& path, std::string_view line) {
    Text bytes;
    bytes.reserve(line.size() + 2);
    bytes.append(line).append("\r\n");
    return appendToFile(path, bytes);
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
    // The log gets a few lines every turn: a stream, its buffer and its locale for
    // each would cost more than the write.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace marrowick
