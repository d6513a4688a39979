// A program killed while it writes the files the game rewrites (the lesson among them), at random
// moments, again and again: every file must afterwards hold its old or its new content, whole, the
// game must load it, and the next start must remove what the kill left behind. A full disk must be
// reported and leave the old file whole.
//
// MARROWICK_KILLS sets the kills for each file (300 by default).

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "dictionary/lesson.hpp"
#include "saves/savedgame.hpp"
#include "support/temp_folder.hpp"
#include "world/record.hpp"
#include "world/settings.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

// A game with long notes, so that a write takes long enough to be hit in its middle.
World gameVersion(int version) {
    World w;
    w.roomRecords = {"rm:01/nme:Start/", "rm:02/nme:Village Square/", "rm:03/nme:Old Mill/"};
    w.roomCount = 3;
    w.itemCount = 3;
    w.itemLocation = {0, 2, -99, 0};
    w.itemKnown = {0, 0, 1, -1};
    w.currentRoom = static_cast<std::int16_t>(1 + version % 3);
    w.score = static_cast<std::int16_t>(version);
    w.turnCount = static_cast<std::int16_t>(10 * version);
    w.historyCommands[0] = "take the lamp";
    w.historyAnswers[0] = "Okay, I take the lamp.";
    w.roomVisit = {0, 2, 1, 1};
    for (int r = 1; r <= 3; ++r)
        w.roomNotes[r] = "version " + std::to_string(version) + ", room " + std::to_string(r) +
                         ": " + Text(8000, static_cast<char>('a' + (version + r) % 26));
    w.saveName = fieldValue(w.roomRecords[w.currentRoom - 1], "nme:");
    return w;
}

SettingsValues settingsVersion(int version) {
    return {"Marrowick", version % 2 ? "Yes" : "No", std::to_string(version), "", ""};
}

// The words a player added to the lesson: a long list, so that the lesson and its
// flashcard copy take a while to write.
std::vector<DictionaryEntry> lessonVersion(int version) {
    std::vector<DictionaryEntry> words;
    for (int i = 0; i < 120; ++i)
        words.push_back({"word" + std::to_string(i), "n.", "slovo " + std::to_string(version),
                         "version " + std::to_string(version) + ": " +
                             Text(150, static_cast<char>('a' + i % 26)),
                         "<none>", "word.am.wav|'w3:d"});
    return words;
}

bool writeLessonVersion(const GameFolder& folder, int version) {
    // A lesson that was never opened: what it writes is the version's words alone.
    Lesson lesson(folder);
    for (const DictionaryEntry& word : lessonVersion(version))
        lesson.addToLesson(word, Direction::English);
    return lesson.saveLesson().written;
}

// One file the game rewrites: how to write version n of it, and the check that what a
// reader finds there is a whole version the game loads.
struct Target {
    const char* name;
    std::string_view gamePath;
    std::function<bool(const GameFolder&, int)> write;
    std::function<void(const GameFolder&, const std::set<Text>& versions)> expectLoadable;
};

std::vector<Target> targets() {
    const auto expectWholeVersion = [](const GameFolder& folder, std::string_view gamePath,
                                       const std::set<Text>& versions) {
        const auto content = readWholeFile(folder.resolve(gamePath));
        ASSERT_TRUE(content) << gamePath;
        EXPECT_TRUE(versions.count(*content))
            << gamePath << " is torn: " << content->size() << " bytes";
    };
    return {
        {"quick save", paths::quickSave,
         [](const GameFolder& folder, int n) {
             World w = gameVersion(n);
             return writeQuickSave(w, folder) == QuickSaveResult::written;
         },
         [=](const GameFolder& folder, const std::set<Text>& versions) {
             expectWholeVersion(folder, paths::quickSave, versions);
             World loaded;
             FaultList faults;
             ASSERT_TRUE(readQuickSave(loaded, folder, faults));
             EXPECT_TRUE(faults.empty());
             EXPECT_TRUE(versions.count(joinLines(savedGameLines(loaded))));
         }},
        {"slot", "Quindles\\saved\\saved2.sav",
         [](const GameFolder& folder, int n) {
             // Saving copies a quick save into the slot; two prepared ones take turns.
             return copySavedGame(folder.resolve(n % 2 ? "source1.dat" : "source2.dat"),
                                  folder.resolve(slotPath(2)));
         },
         [=](const GameFolder& folder, const std::set<Text>& versions) {
             expectWholeVersion(folder, slotPath(2), versions);
             const auto label = readSlotLabel(folder.resolve(slotPath(2)));
             ASSERT_TRUE(label);
             EXPECT_FALSE(label->isEmpty());
             Text problem;
             ASSERT_EQ(copySlotToQuickSave(folder, 2, gameVersion(0), problem), SlotCopy::copied)
                 << problem;
             World loaded;
             FaultList faults;
             ASSERT_TRUE(readQuickSave(loaded, folder, faults));
             EXPECT_TRUE(faults.empty());
         }},
        {"notes", paths::quickSaveNotes,
         [](const GameFolder& folder, int n) { return writeNotesFile(gameVersion(n), folder); },
         [=](const GameFolder& folder, const std::set<Text>& versions) {
             expectWholeVersion(folder, paths::quickSaveNotes, versions);
             // Reading the notes deletes the file; the next round writes it afresh.
             const Text before = *readWholeFile(folder.resolve(paths::quickSaveNotes));
             World loaded = gameVersion(0);
             ASSERT_TRUE(reloadNotes(loaded, folder));
             std::vector<Text> notes(loaded.roomNotes.begin(), loaded.roomNotes.begin() + 4);
             EXPECT_EQ(joinLines(notes), before);
             ASSERT_TRUE(writeFileReplacing(folder.resolve(paths::quickSaveNotes), before));
         }},
        {"lesson", kLessonFile, writeLessonVersion,
         [=](const GameFolder& folder, const std::set<Text>& versions) {
             expectWholeVersion(folder, kLessonFile, versions);
             std::set<Text> flashcards;
             for (int n = 0; n <= 2; ++n) {
                 std::vector<LessonEntry> entries;
                 for (const DictionaryEntry& word : lessonVersion(n))
                     entries.push_back(lessonEntryOf(word, Direction::English));
                 flashcards.insert(flashcardFileContent(entries));
             }
             expectWholeVersion(folder, kFlashcardFile, flashcards);
             Lesson lesson(folder);
             lesson.loadLesson();
             EXPECT_EQ(lesson.lessonCount(), 120);
         }},
        {"ini.dat", paths::ini,
         [](const GameFolder& folder, int n) {
             return writeSettingsValues(folder.resolve(paths::ini), settingsVersion(n));
         },
         [=](const GameFolder& folder, const std::set<Text>& versions) {
             expectWholeVersion(folder, paths::ini, versions);
             EXPECT_TRUE(readSettingsValues(folder.resolve(paths::ini)));
         }},
    };
}

// A game folder where every target holds version 0, and the contents of versions 0 to
// 2 of each target.
struct KillFolder {
    TempFolder dir;
    GameFolder folder{dir.path()};
    std::map<std::string_view, std::set<Text>> versions;

    KillFolder() {
        std::filesystem::create_directories(dir.path() / "Quindles/data");
        std::filesystem::create_directories(dir.path() / "Quindles/saved");
        for (int n = 1; n <= 2; ++n)
            dir.write("source" + std::to_string(n) + ".dat",
                      joinLines(savedGameLines(gameVersion(n))));
        for (const Target& t : targets()) {
            for (int n = 2; n >= 0; --n) {
                EXPECT_TRUE(t.write(folder, n)) << t.name;
                versions[t.gamePath].insert(*readWholeFile(folder.resolve(t.gamePath)));
            }
        }
        // The slot starts out as the quick save of version 0.
        dir.write("Quindles/saved/saved2.sav", joinLines(savedGameLines(gameVersion(0))));
        versions[slotPath(2)].insert(joinLines(savedGameLines(gameVersion(0))));
    }

    std::set<std::filesystem::path> entries() const {
        std::set<std::filesystem::path> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file()) out.insert(std::filesystem::relative(e.path(), dir.path()));
        return out;
    }
};

// Kills fall within the first few writes of a target, however long one write takes in
// this build on this machine: a fixed window would miss the slow writes entirely.
std::uint32_t killWindowMicroseconds(const Target& t, const GameFolder& folder) {
    const auto start = std::chrono::steady_clock::now();
    for (int n : {1, 2, 0}) EXPECT_TRUE(t.write(folder, n)) << t.name;
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start) /
                          3;
    return static_cast<std::uint32_t>(std::max<std::int64_t>(15000, 4 * oneWrite.count()));
}

int killsPerFile() {
    const char* env = std::getenv("MARROWICK_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 300;
}

TEST(KilledWrites, EveryFileStaysWholeAndLoadsAndLeftoversGoAtTheNextStart) {
    KillFolder k;
    const std::set<std::filesystem::path> expectedFiles = k.entries();
    std::mt19937 random(20261213);
    for (const Target& t : targets()) {
        int kills = 0;
        int leftoversRemoved = 0;
        int contentChanges = 0;
        const std::uint32_t window = killWindowMicroseconds(t, k.folder);
        for (int round = 0; round < killsPerFile(); ++round) {
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The writing program: versions 1 and 2 in turn until it is killed.
                ::close(ready[0]);
                const char go = 1;
                if (::write(ready[1], &go, 1) != 1) ::_exit(3);
                for (int n = 1;; n = 3 - n)
                    if (!t.write(k.folder, n)) ::_exit(4);
            }
            ::close(ready[1]);
            char go = 0;
            ASSERT_EQ(::read(ready[0], &go, 1), 1);
            ::close(ready[0]);
            const Text before = readWholeFile(k.folder.resolve(t.gamePath)).value_or("");
            std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << t.name << ": the writer ended by itself";
            ++kills;

            // The next start, and the next opening of the dictionary for the lesson.
            const std::size_t filesAfterKill = k.entries().size();
            removeWriteLeftovers(k.folder);
            Lesson(k.folder).loadLesson();
            leftoversRemoved += static_cast<int>(filesAfterKill - k.entries().size());
            ASSERT_EQ(k.entries(), expectedFiles) << t.name << ", kill " << round;
            if (readWholeFile(k.folder.resolve(t.gamePath)).value_or("") != before)
                ++contentChanges;
            t.expectLoadable(k.folder, k.versions[t.gamePath]);
            if (::testing::Test::HasFailure()) return;
        }
        std::printf(
            "%s: %d kills; %d left a temporary file, removed at the next start; %d "
            "replaced the file's content\n",
            t.name, kills, leftoversRemoved, contentChanges);
        // Kills that hit no write, or only writes whole, would prove nothing.
        EXPECT_GT(leftoversRemoved, 0) << t.name;
        EXPECT_GT(contentChanges, 0) << t.name;
    }
}

TEST(KilledWrites, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    for (const Target& t : targets()) {
        KillFolder k;
        const Text old = *readWholeFile(k.folder.resolve(t.gamePath));
        const auto files = k.entries();
        // A file-size limit of 10 bytes, below every version, stands for the full disk; without the
        // signal it raises, the write fails as on a full disk.
        const auto writeOnAFullDisk = [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{10, 10};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::_exit(t.write(k.folder, 1) ? 1 : 0);
        };
        EXPECT_EXIT(writeOnAFullDisk(), ::testing::ExitedWithCode(0), "")
            << t.name << " reported success on a full disk";
        EXPECT_EQ(readWholeFile(k.folder.resolve(t.gamePath)), old) << t.name;
        EXPECT_EQ(k.entries(), files) << t.name << ": the temporary file stayed";
    }
}

TEST(KilledWrites, OnlyTheGamesOwnLeftoversAreRemoved) {
    TempFolder dir;
    for (const char* name :
         {"Quindles/data/quicksave.dat", "Quindles/data/QUICKSAVE.DAT.tmp17",
          "Quindles/data/quicksave.dat.tmp4711", "Quindles/data/quicksavenotes.dat.tmp9",
          "Quindles/data/ini.dat.tmp12", "Quindles/saved/saved4.sav.tmp33",
          // Not the game's own: other names, other endings, other files.
          "Quindles/data/quicksave.dat.tmp", "Quindles/data/quicksave.dat.tmp12x",
          "Quindles/data/quicksave.dat.bak", "Quindles/data/items.dat.tmp12",
          "Quindles/data/log.txt.tmp5", "Quindles/saved/saved5.sav.tmp3",
          "Quindles/saved/mine.tmp12"})
        dir.write(name, "x");
    removeWriteLeftovers(GameFolder(dir.path()));
    std::set<std::string> left;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        if (e.is_regular_file())
            left.insert(std::filesystem::relative(e.path(), dir.path()).generic_string());
    EXPECT_EQ(left, (std::set<std::string>{
                        "Quindles/data/quicksave.dat", "Quindles/data/quicksave.dat.tmp",
                        "Quindles/data/quicksave.dat.tmp12x", "Quindles/data/quicksave.dat.bak",
                        "Quindles/data/items.dat.tmp12", "Quindles/data/log.txt.tmp5",
                        "Quindles/saved/saved5.sav.tmp3", "Quindles/saved/mine.tmp12"}));
}

}  // namespace
}  // namespace marrowick
