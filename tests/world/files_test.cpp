#include "world/files.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <fstream>
#include <thread>

#include "support/temp_folder.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

TEST(Files, OnlyACarriageReturnEndsALine) {
    EXPECT_EQ(splitLines("a\r\nb\nc\r\n\r\nlast"), (std::vector<Text>{"a", "b\nc", "", "last"}));
    EXPECT_EQ(splitLines("one\rtwo\r\n"), (std::vector<Text>{"one", "two"}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(joinLines({"a", "b\nc"}), "a\r\nb\nc\r\n");
}

TEST(Files, GamePathsIgnoreLetterCaseAndUseBackslashes) {
    TempFolder dir;
    dir.write("Lexorium/Lessons/My Quindles Vcb.txt", "x");
    GameFolder folder(dir.path());
    EXPECT_EQ(folder.resolve("lexorium\\lessons\\my quindles vcb.txt"),
              dir.path() / "Lexorium/Lessons/My Quindles Vcb.txt");
    // A file that does not exist yet lands in the existing folder, spelled as asked.
    EXPECT_EQ(folder.resolve("LEXORIUM\\LESSONS\\new.txt"),
              dir.path() / "Lexorium/Lessons/new.txt");
    EXPECT_EQ(folder.resolve("Quindles\\data\\log.txt"), dir.path() / "Quindles/data/log.txt");
}

TEST(Files, TheOwnFolderComesFirstThenTheReadOnlyOnes) {
    TempFolder own, shared, more;
    own.write("Quindles/data/ini.dat", "own");
    shared.write("QUINDLES/DATA/ini.dat", "shared");
    shared.write("Quindles/data/items.dat", "shared");
    more.write("Dictionary/Eng/a.dat", "more");
    const GameFolder folder(own.path(), {shared.path(), more.path()});
    EXPECT_EQ(folder.resolve("quindles\\data\\INI.DAT"), own.path() / "Quindles/data/ini.dat");
    // Where names ignore case (Windows) there is one folder of each name: the one
    // written first.
    EXPECT_EQ(folder.resolve("Quindles\\data\\items.dat"),
              shared.path() /
                  (kFileNamesIgnoreCase ? "QUINDLES/DATA/items.dat" : "Quindles/data/items.dat"));
    EXPECT_EQ(folder.resolve("dictionary\\eng\\A.dat"), more.path() / "Dictionary/Eng/a.dat");
    // Found nowhere: a new file of the own folder, even where a read-only folder has
    // the folders that lead to it.
    EXPECT_EQ(folder.resolve("Quindles\\data\\log.txt"), own.path() / "Quindles/data/log.txt");
    // What the game writes never goes to the read-only folders.
    EXPECT_EQ(folder.resolveWritable("Quindles\\data\\items.dat"),
              own.path() / "Quindles/data/items.dat");
    EXPECT_EQ(folder.resolveWritable("QUINDLES\\DATA\\ini.dat"),
              own.path() / "Quindles/data/ini.dat");
}

TEST(Files, GamePathsStayInsideTheFolders) {
    TempFolder outer;
    outer.write("secret.txt", "x");
    outer.write("game/Quindles/data/tips.dat", "tips");
    const GameFolder folder(outer.path() / "game");
    // ".." parts are dropped, as "." and empty parts are.
    const std::pair<const char*, const char*> cases[] = {
        {"..\\secret.txt", "secret.txt"},
        {"/../secret.txt", "secret.txt"},
        {"Quindles\\..\\..\\secret.txt", "Quindles/secret.txt"},
        {"Quindles/../../secret.txt", "Quindles/secret.txt"},
        {"quindles\\..\\DATA\\..\\..\\tips.dat", "Quindles/data/tips.dat"},
        {"\\Quindles\\.\\data\\tips.dat", "Quindles/data/tips.dat"},
    };
    for (const auto& [gamePath, inside] : cases)
        EXPECT_EQ(folder.resolve(gamePath), outer.path() / "game" / inside) << gamePath;
#ifdef _WIN32
    // A drive in a game path goes nowhere either (another drive than the folder's, which
    // would take the path away).
    const std::string drive = outer.path().root_name() == "Z:" ? "Y:" : "Z:";
    EXPECT_EQ(folder.resolve(drive + "\\secret.txt"), outer.path() / "game" / "secret.txt");
    EXPECT_EQ(folder.resolve("Quindles\\" + drive + "secret.txt\\data\\tips.dat"),
              outer.path() / "game" / "Quindles/data/tips.dat");
#endif
}

TEST(Files, AFolderIsNoFileToRead) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Quindles/data/ini.dat");
    EXPECT_FALSE(readWholeFile(dir.path() / "Quindles/data/ini.dat"));
    EXPECT_FALSE(readLines(dir.path() / "Quindles/data/ini.dat"));
    EXPECT_FALSE(readLines(dir.path() / "missing.dat"));
}

TEST(Files, ReplacingWritesWholeFilesAndFailsWithoutHarm) {
    TempFolder dir;
    auto file = dir.write("save.dat", "old");
    EXPECT_TRUE(writeFileReplacing(file, "new\r\n"));
    EXPECT_EQ(dir.read("save.dat"), "new\r\n");
    // A folder that does not exist cannot take the file: failure, nothing left behind.
    EXPECT_FALSE(writeFileReplacing(dir.path() / "nowhere" / "x.dat", "data"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(appendLine(dir.path() / "log.txt", "NEW START"));
    EXPECT_TRUE(appendLine(dir.path() / "log.txt", ""));
    EXPECT_EQ(dir.read("log.txt"), "NEW START\r\n\r\n");
}

#ifndef _WIN32
// Only a regular file within the size of its kind is read; a pipe, a device or a huge
// file is refused at once, without waiting on it or reading it.
TEST(Files, OnlyRegularFilesOfSaneSizeAreRead) {
    TempFolder dir;
    const auto regular = dir.write("plain.dat", "a\r\nb\r\n");
    const auto pipe = dir.path() / "pipe.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.dat");
    std::filesystem::create_symlink(regular, dir.path() / "link.dat");
    const auto huge = dir.write("huge.sav", "x");
    std::filesystem::resize_file(huge, fileSizeLimit(FileKind::savedGame) + 1);
    struct Case {
        std::filesystem::path file;
        FileKind kind;
        const char* problem;  // empty: read
    } cases[] = {
        {regular, FileKind::data, ""},
        {dir.path() / "link.dat", FileKind::data, ""},  // a link to a regular file reads as it
        {pipe, FileKind::data, "it is not a regular file"},
        {dir.path() / "zero.dat", FileKind::data, "it is not a regular file"},
        {dir.path(), FileKind::data, "it is not a regular file"},
        {huge, FileKind::savedGame, "the file is too large"},
        {huge, FileKind::dictionary, ""},
        {dir.path() / "missing.dat", FileKind::data, "the file is missing"},
    };
    for (const Case& c : cases) {
        ReadProblem problem;
        const auto content = readWholeFile(c.file, c.kind, &problem);
        EXPECT_EQ(content.has_value(), *c.problem == 0) << c.file;
        EXPECT_EQ(problem.substr(0, std::string_view(c.problem).size()), c.problem) << c.file;
    }
    EXPECT_EQ(splitLines(std::string(1000, '\r'), 7).size(), 7u);
}

// A write never goes through a link: not in the file's place, not in its temporary
// file's place, and not in place of a folder between the game folder and the file.
TEST(Files, WritesDoNotFollowLinks) {
    TempFolder dir;
    TempFolder outside;
    const auto target = outside.write("bashrc", "mine");
    const GameFolder folder(dir.path());
    std::filesystem::create_directories(dir.path() / "Quindles/data");
    std::filesystem::create_symlink(target, dir.path() / "Quindles/data/log.txt");
    EXPECT_FALSE(appendToFile(dir.path() / "Quindles/data/log.txt", "echo owned\n"));
    EXPECT_FALSE(appendGameFile(folder, "Quindles\\data\\log.txt", "echo owned\n"));
    std::filesystem::create_symlink(
        target, dir.path() / ("Quindles/data/ini.dat.tmp" + std::to_string(::getpid())));
    EXPECT_FALSE(writeFileReplacing(dir.path() / "Quindles/data/ini.dat", "owned"));
    EXPECT_EQ(outside.read("bashrc"), "mine");

    std::filesystem::create_directory_symlink(outside.path(), dir.path() / "Quindles/saved");
    EXPECT_FALSE(folder.reachableWithoutLinks(folder.resolveWritable("Quindles\\saved\\x.sav")));
    EXPECT_FALSE(writeGameFile(folder, "Quindles\\saved\\saved1.sav", "owned"));
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "saved1.sav"));

    EXPECT_TRUE(writeGameFile(folder, "Quindles\\data\\quicksave.dat", "game"));
    EXPECT_TRUE(appendGameFile(folder, "Quindles\\data\\new.txt", "line"));
    EXPECT_EQ(dir.read("Quindles/data/quicksave.dat"), "game");
}
#endif

std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

#ifdef _WIN32
// Another program holding the file open the way a virus scanner or an editor does:
// reading and writing shared, deleting (and so replacing) not.
class HeldOpen {
  public:
    explicit HeldOpen(const std::filesystem::path& path)
        : handle_(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() { release(); }
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (held()) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_;
};

TEST(Files, AFileHeldOpenByAnotherProgramIsReplacedOnceItIsLetGoOrKeptWhole) {
    TempFolder dir;
    const auto file = dir.write("saved1.sav", "old save");
    {
        // Held for good: after the short retry the write fails, and the old save is
        // there as it was, without a temporary file beside it.
        HeldOpen scanner(file);
        ASSERT_TRUE(scanner.held());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(writeFileReplacing(file, "new save"));
        EXPECT_GE(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(kReplaceRetryMilliseconds));
        EXPECT_EQ(dir.read("saved1.sav"), "old save");
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
    {
        // Let go while the write is retrying: the new save arrives.
        HeldOpen scanner(file);
        ASSERT_TRUE(scanner.held());
        std::thread letGo([&scanner] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kReplaceRetryMilliseconds / 4));
            scanner.release();
        });
        EXPECT_TRUE(writeFileReplacing(file, "new save"));
        letGo.join();
        EXPECT_EQ(dir.read("saved1.sav"), "new save");
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}
#else
TEST(Files, AFileHeldOpenByAnotherProgramIsReplacedWhileTheHolderKeepsTheOldOne) {
    TempFolder dir;
    const auto file = dir.write("saved1.sav", "old save");
    std::ifstream holder(file, std::ios::binary);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(writeFileReplacing(file, "new save"));
    EXPECT_EQ(dir.read("saved1.sav"), "new save");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(holder), {}), "old save");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}
#endif

TEST(Files, PathsWithCzechLettersAreReadWrittenAndReplaced) {
    TempFolder dir;
    const std::filesystem::path folder = dir.path() / std::u8string(u8"Jiří Šťastný");
    std::filesystem::create_directories(folder);
    const auto file = folder / std::u8string(u8"uložená hra.dat");
    EXPECT_TRUE(writeFileReplacing(file, "first\r\n"));
    EXPECT_TRUE(writeFileReplacing(file, "second\r\n"));
    EXPECT_TRUE(appendLine(file, "third"));
    EXPECT_EQ(readLines(file), (std::vector<Text>{"second", "third"}));
    // The names on the disk are the ones given, not a code page's approximation.
    EXPECT_EQ(testing::firstEntryName(dir.path()), "Jiří Šťastný");
    EXPECT_EQ(testing::firstEntryName(folder), "uložená hra.dat");
}

}  // namespace
}  // namespace marrowick
