/*
 * Wraps the platform calls that the text programs need. Utf8Arguments rebuilds argv from the wide
 * Windows command line converted to UTF-8. prepareUtf8Console switches the Windows console to
 * UTF-8 with untranslated line ends, and readConsoleLine reads wide console input and returns it
 * as UTF-8. The terminal checks and the width come from isatty, the console buffer or ioctl;
 * outside Windows the arguments are the narrow argv as given.
 */
#include "app/cli/console.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace marrowick::cli {

namespace fs = std::filesystem;

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int wideCount = 0;
    // Each wide argument is turned into UTF-8 through std::filesystem::path, and the array that
    // CommandLineToArgvW allocates is released with LocalFree.
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &wideCount)) {
        for (int i = 0; i < wideCount; ++i)
            strings_.push_back(reinterpret_cast<const char*>(fs::path(wide[i]).u8string().c_str()));
        ::LocalFree(wide);
    }
    // If the wide command line yields nothing, the narrow argv is copied as it is.
    if (strings_.empty())
#endif
        strings_.assign(argv, argv + argc);
    // Pointers are taken only after strings_ is complete, since adding strings later could move
    // their buffers; the trailing nullptr is why count() subtracts one.
    for (std::string& s : strings_) pointers_.push_back(s.data());
    pointers_.push_back(nullptr);
}

void prepareUtf8Console() {
#ifdef _WIN32
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
    // Flushing first writes out anything already buffered before the streams switch to binary
    // mode, where "\n" is no longer turned into "\r\n".
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
}

#ifdef _WIN32
std::optional<std::string> readConsoleLine() {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line;
    wchar_t chunk[256];
    // Reads in chunks of 256 wide characters until the text ends with a newline; a read of zero
    // characters stops early.
    while (line.empty() || line.back() != L'\n') {
        DWORD n = 0;
        if (!::ReadConsoleW(input, chunk, static_cast<DWORD>(std::size(chunk)), &n, nullptr))
            return std::nullopt;
        if (n == 0) break;
        line.append(chunk, n);
    }
    // An empty read, or a line that starts with Ctrl+Z (0x1A), counts as the end of input;
    // otherwise the trailing CR and LF are stripped.
    if (line.empty() || line.front() == L'\x1a') return std::nullopt;
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
    const std::u8string utf8 = fs::path(line).u8string();
    return std::string(utf8.begin(), utf8.end());
}
#endif

namespace {

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return ::_isatty(::_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

}  // namespace

bool inputIsTerminal() {
    return isTerminal(stdin);
}
bool outputIsTerminal() {
    return isTerminal(stdout);
}

int terminalWidth() {
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // Uses the visible window, not the whole buffer: Left 0 and Right 119 give 120 columns.
    if (::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
#endif
    // A COLUMNS value that is missing, zero, negative or not a number falls through to 80.
    if (const char* columns = std::getenv("COLUMNS"); columns && std::atoi(columns) > 0)
        return std::atoi(columns);
    return 80;
}

}  // namespace marrowick::cli
