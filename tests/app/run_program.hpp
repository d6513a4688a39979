#pragma once
// Runs a built program as a script would: arguments, standard input from a file, and
// what it wrote and how it ended.

#include <sys/wait.h>

#include <cstdlib>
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

inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline CliRun runProgram(const std::string& program, const std::string& args,
                         const std::vector<std::string>& input, const TempFolder& io) {
    std::string bytes;
    for (const auto& line : input) bytes += line + "\n";
    const auto in = io.write("stdin.txt", bytes);
    const std::string command = shellQuoted(program) + " " + args + " < " +
                                shellQuoted(in.string()) + " > " +
                                shellQuoted((io.path() / "stdout.txt").string()) + " 2> " +
                                shellQuoted((io.path() / "stderr.txt").string());
    CliRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = io.read("stdout.txt");
    run.err = io.read("stderr.txt");
    return run;
}

}  // namespace marrowick::testing
