#include "dictionary/lesson.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "dictionary/transcription.hpp"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

// The line at `pos`; returns where the next one starts. The lesson file is the
// trainer's and may pass through editors and other systems, so a line ends at CR LF,
// at a lone LF or at a lone CR alike (no field holds a line break: see appendEntry).
std::size_t takeLine(std::string_view content, std::size_t pos, Text* line) {
    std::size_t end = content.find_first_of("\r\n", pos);
    if (end == npos) end = content.size();
    if (line) *line = content.substr(pos, end - pos);
    std::size_t next = end + 1;
    if (end < content.size() && content[end] == '\r' && next < content.size() &&
        content[next] == '\n')
        ++next;
    return std::min(next, content.size());
}

constexpr std::string_view kEntrySeparator = "---";

// Reads entries of six lines and a dropped seventh until the end or until `limit`
// entries are in `out`. A last entry cut short keeps the lines it has, unless it has
// nothing but empty lines. Returns where reading stopped.
std::size_t readEntries(std::string_view content, std::size_t pos, std::size_t limit,
                        std::vector<LessonEntry>& out) {
    while (pos < content.size() && out.size() < limit) {
        std::array<Text, 6> fields;
        bool anyText = false;
        std::size_t k = 0;
        for (; k < fields.size() && pos < content.size(); ++k) {
            pos = takeLine(content, pos, &fields[k]);
            anyText = anyText || !fields[k].empty();
        }
        if (pos < content.size()) pos = takeLine(content, pos, nullptr);
        if (k < fields.size() && !anyText) break;
        out.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                       std::move(fields[3]), std::move(fields[4]), std::move(fields[5])});
    }
    return pos;
}

void appendEntry(Text& out, const LessonEntry& e) {
    // A line break inside a field would shift every entry after it.
    for (const Text* field :
         {&e.english, &e.grammarNote, &e.definition, &e.czech, &e.pictureName, &e.soundField})
        out.append(typedLine(*field)).append("\r\n");
    out += "---\r\n";
}

// After the two header lines.
std::size_t firstEntryAt(std::string_view content) {
    std::size_t pos = takeLine(content, 0, nullptr);
    if (pos < content.size()) pos = takeLine(content, pos, nullptr);
    return pos;
}

// One field of the flashcard file: no tab or line break inside, quoted when it holds a
// double quote so that the import does not take the quote for one of its own.
Text flashcardField(Text text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    if (text.find('"') == npos) return text;
    Text quoted = "\"";
    for (char c : text) quoted += c == '"' ? Text("\"\"") : Text(1, c);
    return quoted + "\"";
}

}  // namespace

bool understoodLesson(std::string_view content) {
    std::size_t pos = firstEntryAt(content);
    while (pos < content.size()) {
        std::size_t k = 0;
        for (; k < 6 && pos < content.size(); ++k) pos = takeLine(content, pos, nullptr);
        if (pos >= content.size()) return true;  // a last entry cut short keeps its lines
        Text separator;
        pos = takeLine(content, pos, &separator);
        if (separator != kEntrySeparator) return false;
    }
    return true;
}

std::size_t lessonEntryCount(std::string_view content) {
    std::vector<LessonEntry> entries;
    readEntries(content, firstEntryAt(content), npos, entries);
    return entries.size();
}

std::string keptAsideName(const std::string& fileName, std::time_t when) {
    char stamp[32];
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    std::strftime(stamp, sizeof stamp, ".unreadable-%Y%m%d-%H%M%S", &local);
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return fileName + stamp;
    return fileName.substr(0, dot) + stamp + fileName.substr(dot);
}

LessonEntry lessonEntryOf(const DictionaryEntry& entry, Direction direction) {
    if (direction == Direction::English)
        return {entry.headword,    entry.grammarNote, entry.definition,
                entry.translation, entry.pictureName, entry.soundField};
    return {entry.translation, {}, {}, entry.headword, "<none>", entry.soundField};
}

void Lesson::loadLesson() {
    entries_.clear();
    tailBytes_.clear();
    tailEntries_.clear();
    countAtOpen_ = 0;
    keepAside_ = false;
    // A write killed before its rename leaves its temporary file; the next window to
    // open the lesson clears it away.
    for (std::string_view file : {kLessonFile, kFlashcardFile})
        removeLeftoverTemporaries(folder_.resolveWritable(file));
    const fs::path file = folder_.resolve(kLessonFile);
    std::error_code ec;
    const bool exists = fs::symlink_status(file, ec).type() != fs::file_type::not_found;
    const auto content = readWholeFile(file, FileKind::lesson);
    // What cannot be read or understood is the player's all the same: it starts an
    // empty list and is kept aside, whole, before the lesson is written.
    keepAside_ = exists && (!content || !understoodLesson(*content));
    if (content && !keepAside_) {
        std::size_t pos = readEntries(*content, firstEntryAt(*content), kReadAtOpen, entries_);
        if (pos < content->size()) {
            tailBytes_ = content->substr(pos);
            readEntries(tailBytes_, 0, npos, tailEntries_);
        }
    }
    countAtOpen_ = lessonCount();
}

bool Lesson::canAddToLesson(const DictionaryEntry& entry, Direction layout) const {
    // The not-found entry has no headword; it is no word to learn.
    if (entry.headword.empty() || lessonCount() >= kCapacity) return false;
    return std::none_of(entries_.begin(), entries_.end(), [&](const LessonEntry& e) {
        if (layout == Direction::English)
            return equalsIgnoreCase(e.english, entry.headword) &&
                   equalsIgnoreCase(e.czech, entry.translation) &&
                   equalsIgnoreCase(e.definition, entry.definition);
        return equalsIgnoreCase(e.czech, entry.headword) &&
               equalsIgnoreCase(e.english, entry.translation);
    });
}

void Lesson::addToLesson(const DictionaryEntry& entry, Direction direction) {
    if (lessonCount() >= kCapacity) return;
    entries_.push_back(lessonEntryOf(entry, direction));
}

Text lessonFileContent(const std::vector<LessonEntry>& entries, std::string_view tailBytes,
                       const std::vector<LessonEntry>& added) {
    Text out;
    out.append(kLessonHeader).append("\r\n3\r\n");
    for (const LessonEntry& e : entries) appendEntry(out, e);
    out += tailBytes;
    if (!added.empty() && !tailBytes.empty() && tailBytes.back() != '\r' &&
        tailBytes.back() != '\n')
        out += "\r\n";
    for (const LessonEntry& e : added) appendEntry(out, e);
    return out;
}

Text flashcardFileContent(const std::vector<LessonEntry>& entries) {
    Text out =
        "#separator:tab\r\n#html:false\r\n"
        "#columns:English\tCzech\tIPA\tGrammar note\tDefinition\r\n";
    for (const LessonEntry& e : entries) {
        const Text ipa =
            transcriptionIpa(convertTranscription(splitSoundField(e.soundField).transcription));
        out.append(flashcardField(cp1250ToUtf8(e.english))).append("\t");
        out.append(flashcardField(cp1250ToUtf8(e.czech))).append("\t");
        out.append(flashcardField(ipa)).append("\t");
        out.append(flashcardField(cp1250ToUtf8(e.grammarNote))).append("\t");
        out.append(flashcardField(cp1250ToUtf8(e.definition))).append("\r\n");
    }
    return out;
}

LessonSaveResult Lesson::saveLesson() {
    LessonSaveResult result;
    if (lessonCount() <= countAtOpen_) return result;
    std::error_code ec;
    const fs::path folder = folder_.resolveWritable(kLessonFolder);
    if (folder_.reachableWithoutLinks(folder.parent_path(), true))
        fs::create_directories(folder, ec);
    const std::vector<LessonEntry> opened(entries_.begin(), entries_.begin() + countAtOpen_);
    const std::vector<LessonEntry> added(entries_.begin() + countAtOpen_, entries_.end());
    const Text content = lessonFileContent(opened, tailBytes_, added);
    const fs::path file = folder_.resolveWritable(kLessonFile);
    auto failed = [&] {
        result.written = false;
        result.error = "The words added to the lesson could not be saved in " +
                       cp1250ToUtf8(kLessonFile) + ".";
        return result;
    };
    // The rewrite holds every entry read and every one added, or it is not written.
    if (lessonEntryCount(content) < static_cast<std::size_t>(lessonCount()) + tailEntries_.size())
        return failed();
    if (keepAside_) {
        const fs::path aside =
            file.parent_path() / keptAsideName(file.filename().string(), std::time(nullptr));
        if (!folder_.reachableWithoutLinks(file.parent_path(), true) || fs::exists(aside, ec))
            return failed();
        fs::rename(file, aside, ec);
        if (ec) return failed();
        keepAside_ = false;
        result.notice = "The lesson file " + cp1250ToUtf8(kLessonFile) +
                        " could not be read, so it was kept as " + aside.filename().string() +
                        " and a new lesson was started.";
    }
    if (!writeGameFile(folder_, kLessonFile, content)) return failed();
    std::vector<LessonEntry> all = opened;
    all.insert(all.end(), tailEntries_.begin(), tailEntries_.end());
    all.insert(all.end(), added.begin(), added.end());
    if (!writeGameFile(folder_, kFlashcardFile, flashcardFileContent(all))) {
        result.written = false;
        result.error = "The flashcard copy of the lesson could not be saved in " +
                       cp1250ToUtf8(kFlashcardFile) + ".";
    }
    return result;
}

}  // namespace marrowick
