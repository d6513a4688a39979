// marrowick-data: tools for the game's data files.
//   marrowick-data scramble IN OUT     writes IN scrambled, with the header "encrypted"
//   marrowick-data descramble IN OUT   writes a scrambled file back as plain text
//   marrowick-data check DIR           lists every fault of a game folder's data

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/cli/console.hpp"
#include "check/datacheck.hpp"
#include "check/wordforms.hpp"
#include "world/datafile.hpp"
#include "world/files.hpp"

using namespace marrowick;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: marrowick-data scramble IN OUT\n"
                 "       marrowick-data descramble IN OUT\n"
                 "       marrowick-data check DIR\n");
    return 2;
}

bool hasControlCharacter(const Text& line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

int convert(const char* in, const char* out, bool scramble) {
    auto lines = readLines(pathFromUtf8(in));
    if (!lines) {
        std::fprintf(stderr, "%s: cannot read\n", in);
        return 1;
    }
    std::vector<Text> result;
    if (scramble) {
        result.emplace_back(kScrambledHeader);
        for (std::size_t i = 1; i < lines->size(); ++i) {
            // A control character could turn into a line end once scrambled.
            if (hasControlCharacter((*lines)[i])) {
                std::fprintf(stderr, "%s:%zu: control character in the line\n", in, i + 1);
                return 1;
            }
            result.push_back(scrambleLine((*lines)[i]));
        }
    } else {
        bool scrambled = !lines->empty() && equalsIgnoreCase((*lines)[0], kScrambledHeader);
        result.emplace_back(scrambled ? "plain" : (lines->empty() ? Text() : (*lines)[0]));
        for (std::size_t i = 1; i < lines->size(); ++i)
            result.push_back(scrambled ? descrambleLine((*lines)[i]) : (*lines)[i]);
    }
    if (!writeFileReplacing(pathFromUtf8(out), joinLines(result))) {
        std::fprintf(stderr, "%s: cannot write\n", out);
        return 1;
    }
    return 0;
}

// One fault a line, "file:line: message"; exit status 1 when there is any.
int check(const char* dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(pathFromUtf8(dir), ec)) {
        std::fprintf(stderr, "%s: not a folder\n", dir);
        return 2;
    }
    const FaultList faults = checkGameData(GameFolder(pathFromUtf8(dir)));
    for (const DataFault& f : faults) {
        // Snippets of the data may hold control characters; the terminal gets none.
        Text message = cp1250ToUtf8(f.message);
        Text file = f.file;
        for (Text* text : {&message, &file})
            for (char& c : *text)
                if (isControlCharacter(c)) c = ' ';
        if (f.line > 0)
            std::printf("%s:%d: %s\n", file.c_str(), f.line, message.c_str());
        else
            std::printf("%s: %s\n", file.c_str(), message.c_str());
    }
    if (faults.empty()) std::printf("%s: no faults\n", dir);
    // Missing word forms are notes, not faults: the game runs without them, and a
    // writer may leave out a form no learner types.
    for (const DataFault& note : nounsMissingForms(GameFolder(dir)))
        std::printf("%s:%d: note: %s\n", note.file.c_str(), note.line,
                    cp1250ToUtf8(note.message).c_str());
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    cli::Utf8Arguments arguments(argc, argv);
    cli::prepareUtf8Console();
    argc = arguments.count();
    argv = arguments.values();
    if (argc == 4 && std::strcmp(argv[1], "scramble") == 0) return convert(argv[2], argv[3], true);
    if (argc == 4 && std::strcmp(argv[1], "descramble") == 0)
        return convert(argv[2], argv[3], false);
    if (argc == 3 && std::strcmp(argv[1], "check") == 0) return check(argv[2]);
    return usage();
}
