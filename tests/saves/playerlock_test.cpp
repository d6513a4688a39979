#include "saves/playerlock.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <fstream>

#include "support/temp_folder.hpp"

namespace marrowick {
namespace {

using testing::TempFolder;

#ifdef _WIN32
long thisProcess() {
    return ::_getpid();
}
constexpr const char* kThisProgram = "saves_tests.exe";
#else
long thisProcess() {
    return ::getpid();
}
constexpr const char* kThisProgram = "saves_tests";

// A process number that no process has any more.
long deadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
#endif

TEST(PlayerLock, OneHolderAtATime) {
    TempFolder dir;
    const auto file = lockFilePath(dir.path());
    PlayerLock first;
    ASSERT_TRUE(first.tryLock(file));
    PlayerLock second;
    EXPECT_FALSE(second.tryLock(file));
    {
        // What the file says is what the desktop program's lock files say. (Closed
        // before the unlock: on Windows an open reader keeps a file from being deleted.)
        std::ifstream in(file);
        std::string pid, program;
        std::getline(in, pid);
        std::getline(in, program);
        EXPECT_EQ(pid, std::to_string(thisProcess()));
        EXPECT_EQ(program, kThisProgram);
    }

    first.unlock();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(second.tryLock(file));
}

#ifdef _WIN32
// On Windows a holder keeps its file open, so a lock file nobody holds open was left
// over and is taken over, whatever it says; a held one is not.
TEST(PlayerLock, LeftOverLockFilesAreTakenOver) {
    TempFolder dir;
    const auto file = lockFilePath(dir.path());
    dir.write(kLockFileName.data(), std::to_string(thisProcess()) + "\nsaves_tests.exe\n\n");
    PlayerLock lock;
    EXPECT_TRUE(lock.tryLock(file));
    PlayerLock late;
    EXPECT_FALSE(late.tryLock(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}
#else
// A lock file left by a program that ended without removing it is taken over; one whose
// holder runs, however old, is not.
TEST(PlayerLock, LeftOverLockFilesAreTakenOver) {
    TempFolder dir;
    const auto file = lockFilePath(dir.path());
    const struct {
        std::string content;
        bool old;
        bool taken;
    } cases[] = {
        {std::to_string(deadProcess()) + "\nsaves_tests\n\n\n\n", false, true},
        {std::to_string(::getpid()) + "\nsaves_tests\n\n\n\n", false, false},
        {std::to_string(::getpid()) + "\nsaves_tests\n\n\n\n", true, true},  // no locks held
        {"", false, false},  // being written this very moment
        {"", true, true},
    };
    for (const auto& c : cases) {
        dir.write(kLockFileName.data(), c.content);
        if (c.old)
            std::filesystem::last_write_time(
                file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
        PlayerLock lock;
        EXPECT_EQ(lock.tryLock(file), c.taken) << c.content << c.old;
        lock.unlock();
        std::filesystem::remove(file);
    }

    // A holder that runs keeps its lock even when its file has grown old.
    PlayerLock holder;
    ASSERT_TRUE(holder.tryLock(file));
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    PlayerLock late;
    EXPECT_FALSE(late.tryLock(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}
#endif

}  // namespace
}  // namespace marrowick
