#pragma once
// Runs a built program as a script would: arguments, standard input from a file, and
// what it wrote and how it ended.

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/json_value.hpp"
#include "support/temp_folder.hpp"

namespace marrowick::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<JsonValue> objects;  // --json: one per output line

    const JsonValue& last() const { return objects.back(); }
};

#ifdef _WIN32
// One argument as the program's command line parser reads it (no argument here holds
// a quote or ends in a backslash, which would need more).
inline std::string shellQuoted(const std::string& s) {
    return "\"" + s + "\"";
}

// cmd.exe runs the line; it drops the outermost quotes of a line that holds more than
// one pair, so the whole line is quoted once more.
inline int runShell(const std::string& program, const std::string& rest) {
    const std::string native = std::filesystem::absolute(program).make_preferred().string();
    const std::string line = "\"" + shellQuoted(native) + " " + rest + "\"";
    const std::wstring wide =
        std::filesystem::path(std::u8string(line.begin(), line.end())).wstring();
    return ::_wsystem(wide.c_str());
}
#else
inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline int runShell(const std::string& program, const std::string& rest) {
    const int raw = std::system((shellQuoted(program) + " " + rest).c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

inline CliRun runProgram(const std::string& program, const std::string& args,
                         const std::vector<std::string>& input, const TempFolder& io) {
    std::string bytes;
    for (const auto& line : input) bytes += line + "\n";
    const auto in = io.write("stdin.txt", bytes);
    const std::string redirections = " < " + shellQuoted(in.string()) + " > " +
                                     shellQuoted((io.path() / "stdout.txt").string()) + " 2> " +
                                     shellQuoted((io.path() / "stderr.txt").string());
    CliRun run;
    run.status = runShell(program, args + redirections);
    run.out = io.read("stdout.txt");
    run.err = io.read("stderr.txt");
    return run;
}

}  // namespace marrowick::testing
