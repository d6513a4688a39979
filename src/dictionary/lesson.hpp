#pragma once
// The vocabulary lesson that the player fills from the dictionary: read when the
// window opens, written when it closes if something was added. The lesson file
// belongs to the vocabulary trainer; a copy for flashcard programs is written beside it.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/entry.hpp"
#include "world/files.hpp"
#include "world/text.hpp"

namespace marrowick {

struct LessonEntry {
    Text english;
    Text grammarNote;
    Text definition;
    Text czech;
    Text pictureName;
    Text soundField;

    bool operator==(const LessonEntry&) const = default;
};

inline constexpr std::string_view kLessonFile = "Lexorium\\Lessons\\My Quindles Vcb.txt";
inline constexpr std::string_view kFlashcardFile = "Lexorium\\Lessons\\My Quindles Vcb.anki.txt";
inline constexpr std::string_view kLessonHeader =
    "My Quindles Vocab/inf:Slov\xED\xE8ka ulo\x9E"
    "en\xE1 ve h\xF8"
    "e Marrowick";

// The lesson entry that "Add to Lesson" makes of a dictionary entry, by the direction
// chosen at the time.
LessonEntry lessonEntryOf(const DictionaryEntry& entry, Direction direction);

struct LessonSaveResult {
    bool written = true;  // false: the player's words could not be written
    std::string error;    // what failed, UTF-8, for the player
    std::string notice;   // what the player must know although the words were written
};

class Lesson {
  public:
    static constexpr int kCapacity = 999;  // entries held in the list
    static constexpr int kReadAtOpen = 998;

    explicit Lesson(GameFolder folder) : folder_(std::move(folder)) {}

    void loadLesson();
    // Whether "Add to Lesson" may add the entry shown in that layout.
    bool canAddToLesson(const DictionaryEntry& entry, Direction layout) const;
    void addToLesson(const DictionaryEntry& entry, Direction direction);
    // Writes the lesson file and the flashcard file if entries were added since the
    // lesson was loaded; nothing otherwise.
    LessonSaveResult saveLesson();

    const std::vector<LessonEntry>& entries() const { return entries_; }
    int lessonCount() const { return static_cast<int>(entries_.size()); }
    int lessonCountAtOpen() const { return countAtOpen_; }

  private:
    GameFolder folder_;
    std::vector<LessonEntry> entries_;
    int countAtOpen_ = 0;
    // The entries after the 998th, exactly as the file held them, and read for the
    // flashcard file: the list does not hold them, but the player's words are kept.
    Text tailBytes_;
    std::vector<LessonEntry> tailEntries_;
    // The file at open could not be read or understood: before a rewrite it is kept
    // aside under a dated name, never written over.
    bool keepAside_ = false;
};

// Whether lesson file content is one the lesson can read and write back whole: every
// whole entry ends with its "---" line (lines end with CR LF, LF or CR).
bool understoodLesson(std::string_view content);
// The entries a lesson file holds, all of them, for the count a rewrite must keep.
std::size_t lessonEntryCount(std::string_view content);
// The name a lesson file that cannot be understood is kept under:
// "My Quindles Vcb.txt" becomes "My Quindles Vcb.unreadable-20261214-012233.txt".
std::string keptAsideName(const std::string& fileName, std::time_t when);

// The lesson file's bytes for the entries.
Text lessonFileContent(const std::vector<LessonEntry>& entries, std::string_view tailBytes,
                       const std::vector<LessonEntry>& added);
// The flashcard file: UTF-8, tab-separated, with the header lines of a plain import.
Text flashcardFileContent(const std::vector<LessonEntry>& entries);

}  // namespace marrowick
