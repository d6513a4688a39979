#include "world/files.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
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
