#include "dictionary/dictfiles.hpp"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace marrowick {

namespace fs = std::filesystem;

namespace {

// A file name on disk in Windows-1250: UTF-8 names are converted, other bytes are
// taken as they stand.
Text diskNameToCp1250(const std::string& name) {
    Text converted = utf8ToCp1250(name);
    return cp1250ToUtf8(converted) == name ? converted : Text(name);
}

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The line that starts at `pos`: a line ends at a carriage return, and a line feed
// right after it belongs to the line end, as readLines has it. Returns the position of
// the next line.
std::size_t nextLine(std::string_view content, std::size_t pos, std::string_view& line) {
    const void* cr = std::memchr(content.data() + pos, '\r', content.size() - pos);
    if (!cr) {
        line = content.substr(pos);
        return content.size();
    }
    const auto end = static_cast<std::size_t>(static_cast<const char*>(cr) - content.data());
    line = content.substr(pos, end - pos);
    std::size_t next = end + 1;
    if (next < content.size() && content[next] == '\n') ++next;
    return next;
}

// FNV-1a over the case-folded bytes.
std::uint64_t foldedHash(std::string_view s) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : s) {
        h ^= static_cast<unsigned char>(toLowerChar(c));
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of(std::string_view("\\/:\0", 4)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

fs::path FoldedFolder::find(std::string_view name) {
    if (!isPlainFileName(name)) return {};
    // Where the file system ignores letter case (Windows), any spelling finds the file;
    // the listing gives its name as it is on the disk, as on other systems.
    fs::path exact = dir_ / pathFromUtf8(cp1250ToUtf8(name));
    if (!kFileNamesIgnoreCase && isRegularFile(exact)) return exact;
    if (!listed_) {
        listed_ = true;
        std::error_code ec;
        for (fs::directory_iterator it(dir_, ec), stop; !ec && it != stop; it.increment(ec))
            byFoldedName_.emplace(toLower(diskNameToCp1250(it->path().filename().string())),
                                  it->path());
    }
    auto it = byFoldedName_.find(toLower(name));
    if (it == byFoldedName_.end() || !isRegularFile(it->second)) return {};
    return it->second;
}

RecordFile::RecordFile(Text content, std::size_t linesPerRecord)
    : content_(std::move(content)), linesPerRecord_(linesPerRecord) {
    const std::string_view text = content_;
    index_.reserve(text.size() / 128 + 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = static_cast<std::uint32_t>(pos);
        std::string_view headword;
        std::string_view line;
        std::size_t lines = 0;
        for (; lines < linesPerRecord_ && pos < text.size(); ++lines) {
            pos = nextLine(text, pos, line);
            if (lines == 0) headword = line;
        }
        // The separator line is read and ignored, so a last record without it still
        // holds all its fields.
        if (lines + 1 < linesPerRecord_) break;
        index_.emplace_back(foldedHash(headword), start);
    }
    // Records of one hash stay in the order of the file.
    std::sort(index_.begin(), index_.end());
}

std::vector<std::uint32_t> RecordFile::find(std::string_view word) const {
    std::vector<std::uint32_t> starts;
    const std::uint64_t hash = foldedHash(word);
    auto it =
        std::lower_bound(index_.begin(), index_.end(), std::make_pair(hash, std::uint32_t{0}));
    for (; it != index_.end() && it->first == hash; ++it) {
        std::string_view headword;
        nextLine(content_, it->second, headword);
        if (equalsIgnoreCase(headword, word)) starts.push_back(it->second);
    }
    return starts;
}

RecordFile::Record RecordFile::record(std::uint32_t offset) const {
    Record lines{};
    std::size_t pos = offset;
    for (std::size_t k = 0; k < linesPerRecord_ && pos < content_.size(); ++k)
        pos = nextLine(content_, pos, lines[k]);
    return lines;
}

std::vector<Text> irregularItems(std::string_view content) {
    std::vector<Text> items;
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::size_t pos = 0;
    while (pos < content.size()) {
        while (pos < content.size() && (content[pos] == ' ' || content[pos] == '\t')) ++pos;
        if (pos == content.size()) break;
        if (isLineEnd(content[pos])) {
            // An empty line, or the end of a line whose last item ended at a comma.
            if (content[pos] == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n') ++pos;
            ++pos;
            continue;
        }
        Text item;
        if (content[pos] == '"') {
            const std::size_t close = content.find_first_of("\"\r\n", pos + 1);
            const std::size_t end = close == npos ? content.size() : close;
            item = content.substr(pos + 1, end - pos - 1);
            pos = end;
            if (pos < content.size() && content[pos] == '"') ++pos;
            // Anything after the closing quote up to the comma belongs to no item.
            while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos])) ++pos;
        } else {
            const std::size_t end = std::min(content.find_first_of(",\r\n", pos), content.size());
            item = content.substr(pos, end - pos);
            pos = end;
        }
        if (pos < content.size() && content[pos] == ',') ++pos;
        items.push_back(std::move(item));
    }
    return items;
}

IrregularList::IrregularList(std::string_view content) {
    Text base;
    for (Text& item : irregularItems(content)) {
        if (item.empty() || item[0] != '+') {
            base = std::move(item);
            continue;
        }
        baseOfForm_.emplace(toLower(std::string_view(item).substr(1)), base);
    }
}

Text IrregularList::baseOf(std::string_view form) const {
    auto it = baseOfForm_.find(toLower(form));
    return it == baseOfForm_.end() ? Text() : it->second;
}

DictionaryFiles::DictionaryFiles(const GameFolder& folder)
    : english_{FoldedFolder(folder.resolve("Dictionary\\Eng")), 7, {}},
      czech_{FoldedFolder(folder.resolve("Dictionary\\Cze")), 4, {}},
      irregularPaths_{folder.resolve("Dictionary\\irreg.dat"),
                      folder.resolve("Dictionary\\irregverbs.dat")},
      soundBank_(folder.resolve("Dictionary\\SndBank")),
      pictureBank_(folder.resolve("Dictionary\\PicBank")) {}

const RecordFile* DictionaryFiles::letterFile(LetterFiles& files, std::string_view word) {
    if (word.empty()) return nullptr;
    const char first = toLowerChar(word[0]);
    auto it = files.byFirst.find(first);
    if (it == files.byFirst.end()) {
        std::unique_ptr<RecordFile> file;
        const fs::path path = files.folder.find(Text(1, word[0]) + ".dat");
        if (!path.empty()) {
            if (auto content = readWholeFile(path))
                file = std::make_unique<RecordFile>(std::move(*content), files.linesPerRecord);
        }
        it = files.byFirst.emplace(first, std::move(file)).first;
    }
    return it->second.get();
}

const RecordFile* DictionaryFiles::englishFile(std::string_view word) {
    return letterFile(english_, word);
}

const RecordFile* DictionaryFiles::czechFile(std::string_view word) {
    return letterFile(czech_, word);
}

const IrregularList* DictionaryFiles::irregularList(IrregularFile which) {
    const auto k = static_cast<std::size_t>(which);
    if (!irregular_[k]) {
        auto content = readWholeFile(irregularPaths_[k]);
        irregular_[k] = content ? std::make_unique<IrregularList>(*content) : nullptr;
    }
    return irregular_[k]->get();
}

fs::path DictionaryFiles::soundBankFile(std::string_view name) {
    return soundBank_.find(name);
}

fs::path DictionaryFiles::pictureBankFile(std::string_view name) {
    return pictureBank_.find(name);
}

}  // namespace marrowick
