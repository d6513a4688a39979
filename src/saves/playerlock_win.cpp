// The player's lock on Windows, kept the way the desktop program's toolkit keeps its
// lock files there: the file is created exclusively and held open, shared for reading
// only, for as long as the program runs. Windows refuses to delete a file that another
// program holds open that way, so a lock file that can be deleted was left by a program
// that has ended, and is taken over.

#include <io.h>
#include <windows.h>

#include <fcntl.h>

#include <string>
#include <utility>

#include "saves/playerlock.hpp"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

std::string narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size,
                          nullptr, nullptr);
    return out;
}

std::string programName() {
    wchar_t path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return narrow(fs::path(std::wstring(path, n)).filename().wstring());
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return ::GetComputerNameW(name, &size) ? narrow(std::wstring(name, size)) : std::string();
}

}  // namespace

bool PlayerLock::tryLock(const fs::path& file) {
    if (locked()) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            const std::string content = std::to_string(::GetCurrentProcessId()) + "\n" +
                                        programName() + "\n" + hostName() + "\n";
            DWORD written = 0;
            if (!::WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written,
                             nullptr) ||
                written != content.size()) {
                ::CloseHandle(handle);
                ::DeleteFileW(file.c_str());
                return false;
            }
            ::FlushFileBuffers(handle);
            // The descriptor owns the handle from here on and closes it.
            const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR);
            if (fd < 0) {
                ::CloseHandle(handle);
                ::DeleteFileW(file.c_str());
                return false;
            }
            file_ = file;
            fd_ = fd;
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
        // A running holder keeps the file from being deleted.
        if (!::DeleteFileW(file.c_str())) return false;
    }
    return false;
}

void PlayerLock::unlock() {
    if (fd_ < 0) return;
    ::_close(fd_);
    fd_ = -1;
    ::DeleteFileW(file_.c_str());
}

}  // namespace marrowick
