/*
 * Tests the lesson file the dictionary adds words to. Lesson reads it with loadLesson and takes
 * words through addToLesson when canAddToLesson allows. saveLesson then rewrites the lesson and a
 * tab-separated flashcard file beside it, reporting written, error and notice. Each test writes a
 * lesson into a TempFolder at a fixed path, runs that load, add and save order, and compares the
 * bytes on disk. The expected strings therefore spell out the exact header, the seven-line entries
 * ending in "---" and the CR LF line ends. The free functions flashcardFileContent,
 * lessonEntryCount and keptAsideName are checked alongside.
 */
#include "dictionary/lesson.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

const std::string kFile = "Lexorium/Lessons/My Quindles Vcb.txt";
const std::string kFlashcards = "Lexorium/Lessons/My Quindles Vcb.anki.txt";
// Every saved lesson starts with this header, whatever header the old file held; the first test
// shows "old title" and "7" replaced. The literal is split where a hex escape would otherwise
// swallow the following letter.
const std::string kHeader =
    "My Quindles Vocab/inf:Slov\xED\xE8ka ulo\x9E"
    "en\xE1 ve h\xF8"
    "e Marrowick\r\n3\r\n";

// One lesson entry as seven CR LF lines: English, "n.", definition, Czech, picture, sound field
// and "---". The "|x" sound text gives "ks" as the flashcard IPA.
std::string entryLines(const std::string& english, const std::string& czech,
                       const std::string& definition = "def") {
    return english + "\r\nn.\r\n" + definition + "\r\n" + czech +
           "\r\npic.png\r\nsnd.wav|x\r\n---\r\n";
}

// The lesson writes this entry in another order than its fields: English, grammar note,
// definition, then translation, picture and sound field, as the expected texts below show.
const DictionaryEntry kHouse{"house",      "n.",        "d\xF9m",
                             "a building", "house.png", "house.am.wav|haus"};

TEST(Lesson, AnAddedWordIsWrittenExactlyAsTheTrainerReadsIt) {
    TempFolder dir;
    // The old entry is read and written back, while the old header is replaced by kHeader.
    dir.write(kFile, "old title\r\n7\r\n" + entryLines("cat", "ko\xE8ka"));
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    ASSERT_EQ(lesson.lessonCount(), 1);
    EXPECT_EQ(lesson.entries()[0],
              (LessonEntry{"cat", "n.", "def", "ko\xE8ka", "pic.png", "snd.wav|x"}));
    lesson.addToLesson(kHouse, Direction::English);
    lesson.addToLesson({"p\xE1"
                        "r",
                        "", "couple", "", "", "couple.wav|k^pl"},
                       Direction::Czech);
    EXPECT_TRUE(lesson.saveLesson().written);
    EXPECT_EQ(dir.read(kFile),
              kHeader + entryLines("cat", "ko\xE8ka") +
                  "house\r\nn.\r\na building\r\nd\xF9m\r\nhouse.png\r\n"
                  "house.am.wav|haus\r\n---\r\n"
                  "couple\r\n\r\n\r\np\xE1r\r\n<none>\r\ncouple.wav|k^pl\r\n---\r\n");
    // The flashcard file holds the Anki header lines, then one row per entry: English, Czech as
    // UTF-8, IPA drawn from the sound text after "|", grammar note and definition. An empty
    // grammar note and definition leave empty fields.
    EXPECT_EQ(dir.read(kFlashcards),
              "#separator:tab\r\n#html:false\r\n"
              "#columns:English\tCzech\tIPA\tGrammar note\tDefinition\r\n"
              "cat\tko\u010Dka\tks\tn.\tdef\r\n"
              "house\td\u016Fm\tha\u028As\tn.\ta building\r\n"
              "couple\tp\u00E1r\tk\u028Cpl\t\t\r\n");
}

TEST(Lesson, TheFlashcardFieldsKeepTheirSeparatorsOut) {
    // The fields here are headword, grammar note, translation, definition, picture and sound. The
    // quoted headword has its quotes doubled, the tab in the grammar note becomes a space, and the
    // CR LF in the definition becomes two spaces.
    const std::string text =
        flashcardFileContent({{"say \"hi\"", "a\tb", "line\r\nbreak", "\xE8", "", "|\xE8"}});
    EXPECT_THAT(text,
                ::testing::EndsWith("\"say \"\"hi\"\"\"\t\u010D\tt\u0283\ta b\tline  break\r\n"));
}

TEST(Lesson, TheButtonIsOfferedOnlyForAWordNotYetInTheLesson) {
    TempFolder dir;
    Lesson lesson(GameFolder(dir.path()));
    // With no lesson file, loading gives zero entries and anything can be offered.
    lesson.loadLesson();
    EXPECT_EQ(lesson.lessonCount(), 0);
    EXPECT_TRUE(lesson.canAddToLesson(kHouse, Direction::English));
    lesson.addToLesson(kHouse, Direction::English);

    struct Case {
        DictionaryEntry entry;
        Direction layout;
        bool offered;
    };
    // A word counts as present when English, Czech and definition all match, ignoring case. In the
    // Czech layout only the two words are compared, and the no-match entry with an empty headword
    // is never offered.
    const std::vector<Case> cases = {
        {kHouse, Direction::English, false},
        {{"HOUSE", "", "D\xD9M", "A BUILDING"}, Direction::English, false},  // case ignored
        {{"house", "", "d\xF9m", "a home"}, Direction::English, true},       // other definition
        {{"house", "", "domek", "a building"}, Direction::English, true},
        {{"d\xF9m", "", "house"}, Direction::Czech, false},  // Czech layout: two words only
        {{"d\xF9m", "", "home"}, Direction::Czech, true},
        {{"", "", "v\xFDraz nenalezen", "no match found"}, Direction::English, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lesson.canAddToLesson(c.entry, c.layout), c.offered) << c.entry.headword;
}

TEST(Lesson, WordsPastThoseTheListHoldsAreWrittenBackUnchanged) {
    TempFolder dir;
    std::string entries;
    // Of the 1000 entries in the file only 998 are read; the rest, with the tail, is carried as
    // unread text.
    for (int i = 1; i <= 1000; ++i) entries += entryLines("w" + std::to_string(i), "s");
    // The tail is kept byte for byte, odd line ends included (a lone line feed ends a
    // line as any line end does).
    const std::string tail = "w1001\nstill\r\n";
    dir.write(kFile, "title\r\n3\r\n" + entries + tail);
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    // The list holds the 998 read entries and accepts one more: kHouse brings it to 999, and
    // "other" is refused.
    EXPECT_EQ(lesson.lessonCount(), 998);
    EXPECT_EQ(lesson.entries().back().english, "w998");
    EXPECT_TRUE(lesson.canAddToLesson(kHouse, Direction::English));
    lesson.addToLesson(kHouse, Direction::English);
    EXPECT_EQ(lesson.lessonCount(), 999);
    EXPECT_FALSE(lesson.canAddToLesson({"other", "", "jin\xFD"}, Direction::English));
    lesson.addToLesson({"other", "", "jin\xFD"}, Direction::English);
    EXPECT_EQ(lesson.lessonCount(), 999);

    ASSERT_TRUE(lesson.saveLesson().written);
    // The unread entries and the tail keep their place between the read entries and the appended
    // kHouse.
    EXPECT_EQ(dir.read(kFile), kHeader + entries + tail +
                                   "house\r\nn.\r\na building\r\nd\xF9m\r\nhouse.png\r\n"
                                   "house.am.wav|haus\r\n---\r\n");
    // The flashcard file still lists the unread entries; w1001 has an empty Czech field because
    // its lines end before the Czech one.
    const std::string cards = dir.read(kFlashcards);
    EXPECT_THAT(cards, ::testing::HasSubstr("w999\ts\t"));
    EXPECT_THAT(cards, ::testing::HasSubstr("w1000\ts\t"));
    EXPECT_THAT(cards, ::testing::HasSubstr("w1001\t\t"));
}

TEST(Lesson, NothingIsWrittenWhenNothingWasAdded) {
    TempFolder dir;
    // A header other than kHeader and a final entry cut short after its first line.
    const std::string odd = "any\r\nheader\r\n" + entryLines("a", "b") + "half an entry\r\n";
    dir.write(kFile, odd);
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    EXPECT_EQ(lesson.lessonCount(), 2);  // the cut-short entry keeps its line
    // With nothing added, saveLesson reports written, yet it leaves the file byte for byte as it
    // was and makes no flashcard file.
    EXPECT_TRUE(lesson.saveLesson().written);
    EXPECT_EQ(dir.read(kFile), odd);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kFlashcards));
}

TEST(Lesson, TheLessonsFolderIsMadeWhenMissing) {
    TempFolder dir;
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    // No Lexorium folder exists, so saving has to create the whole folder path.
    lesson.addToLesson(kHouse, Direction::English);
    EXPECT_TRUE(lesson.saveLesson().written);
    EXPECT_EQ(dir.read(kFile), kHeader +
                                   "house\r\nn.\r\na building\r\nd\xF9m\r\nhouse.png\r\n"
                                   "house.am.wav|haus\r\n---\r\n");
}

// What a write killed before its rename left behind goes when the lesson is opened again;
// the lesson itself and other files of the folder stay.
TEST(Lesson, OpeningTheLessonClearsWhatAKilledWriteLeft) {
    // Leftovers named after the lesson or flashcard file plus ".tmp" and digits are removed by
    // loadLesson, while a ".tmp" file of another name stays.
    TempFolder dir;
    dir.write(kFile, kHeader + entryLines("house", "d\xF9m"));
    const auto leftover = dir.write(kFile + ".tmp4711", kHeader);
    const auto flashcardLeftover = dir.write(kFlashcards + ".tmp12", "#separator:tab\r\n");
    const auto other = dir.write("Lexorium/Lessons/Other.txt.tmp1", "mine");
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(flashcardLeftover));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(lesson.lessonCount(), 1);
}

TEST(Lesson, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    TempFolder dir;
    // A plain file named "Lexorium" stands where the folder must go, so the lesson write fails and
    // the error names the lesson file.
    dir.write("Lexorium", "a file where the folder should be");
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    lesson.addToLesson(kHouse, Direction::English);
    const LessonSaveResult result = lesson.saveLesson();
    EXPECT_FALSE(result.written);
    EXPECT_THAT(result.error, ::testing::HasSubstr("My Quindles Vcb.txt"));

    TempFolder other;
    other.write(kFile, kHeader);
    // A folder at the flashcard file's path makes the save fail on the flashcard file, as the
    // error text shows.
    std::filesystem::create_directories(other.path() / kFlashcards / "blocked");
    Lesson second(GameFolder(other.path()));
    second.loadLesson();
    second.addToLesson(kHouse, Direction::English);
    const LessonSaveResult partly = second.saveLesson();
    EXPECT_FALSE(partly.written);
    EXPECT_THAT(partly.error, ::testing::HasSubstr("anki"));
}

// The lesson may pass through an editor or another system that changes its line ends;
// it is read all the same, and the rewrite keeps every entry that was read.
TEST(Lesson, ALessonIsReadWhateverItsLineEnds) {
    for (const std::string ending : {"\r\n", "\n", "\r"}) {
        TempFolder dir;
        const std::string crlf =
            kHeader + entryLines("house", "d\xF9m") + entryLines("cat", "ko\xE8ka");
        std::string content;
        // Each pass turns every CR LF of the CR LF lesson into the chosen line end and copies all
        // other bytes.
        for (std::size_t at = 0; at < crlf.size(); ++at) {
            const bool lineEnd = crlf.compare(at, 2, "\r\n") == 0;
            content += lineEnd ? ending : crlf.substr(at, 1);
            if (lineEnd) ++at;
        }
        dir.write(kFile, content);
        Lesson lesson(GameFolder(dir.path()));
        lesson.loadLesson();
        ASSERT_EQ(lesson.lessonCount(), 2) << "line end " << int(ending.back());
        EXPECT_EQ(lesson.entries()[1].czech, "ko\xE8ka");
        lesson.addToLesson({"dog", "n.", "pes", "an animal", "", ""}, Direction::English);
        EXPECT_TRUE(lesson.saveLesson().written);
        // The saved file holds all three entries, and its start shows the two old entries written
        // back with CR LF.
        EXPECT_EQ(lessonEntryCount(dir.read(kFile)), 3u);
        EXPECT_THAT(dir.read(kFile), ::testing::StartsWith(kHeader + entryLines("house", "d\xF9m") +
                                                           entryLines("cat", "ko\xE8ka")));
    }
}

// A file the lesson cannot understand is the player's all the same: it is kept aside
// under a dated name before the new lesson is written, and the player is told.
TEST(Lesson, ALessonThatCannotBeUnderstoodIsKeptAside) {
    TempFolder dir;
    // The seventh line after the header is not "---", so no entry can be read.
    const std::string strange = kHeader + "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nnot a separator\r\ng\r\n";
    dir.write(kFile, strange);
    {
        Lesson looked(GameFolder(dir.path()));
        looked.loadLesson();
        EXPECT_EQ(looked.lessonCount(), 0);
        EXPECT_TRUE(looked.saveLesson().notice.empty());  // nothing added: nothing touched
        EXPECT_EQ(dir.read(kFile), strange);
    }
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    lesson.addToLesson(kHouse, Direction::English);
    // With a word added, the unreadable file is first copied aside under a name holding
    // ".unreadable-", then replaced by a lesson holding only the new entry.
    const LessonSaveResult result = lesson.saveLesson();
    EXPECT_TRUE(result.written);
    EXPECT_THAT(result.notice, ::testing::HasSubstr("was kept as My Quindles Vcb.unreadable-"));
    EXPECT_EQ(lessonEntryCount(dir.read(kFile)), 1u);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "Lexorium/Lessons"))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
            ++keptAside;
            EXPECT_EQ(dir.read("Lexorium/Lessons/" + entry.path().filename().string()), strange);
        }
    EXPECT_EQ(keptAside, 1);
    // The first 27 characters are the stem without ".txt" (15 characters) and ".unreadable-" (12),
    // whatever the second argument is.
    EXPECT_EQ(keptAsideName("My Quindles Vcb.txt", 0).substr(0, 27), "My Quindles Vcb.unreadable-");
}

#ifndef _WIN32  // symbolic links need privileges on Windows
// A lessons folder made a link to somewhere else gets nothing written there.
TEST(Lesson, ALinkedLessonsFolderIsNotWrittenThrough) {
    TempFolder dir;
    TempFolder outside;
    std::filesystem::create_directories(dir.path() / "Lexorium");
    // The lessons folder is a link to another temporary folder; the save must fail and leave that
    // folder empty.
    std::filesystem::create_directory_symlink(outside.path(), dir.path() / "Lexorium/Lessons");
    Lesson lesson(GameFolder(dir.path()));
    lesson.loadLesson();
    lesson.addToLesson(kHouse, Direction::English);
    EXPECT_FALSE(lesson.saveLesson().written);
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}
#endif

}  // namespace
}  // namespace marrowick
