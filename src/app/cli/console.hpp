#pragma once
// What the text programs need from the system they run on: their arguments in UTF-8
// and a console that shows UTF-8. On Windows the narrow argv is in the ANSI code page,
// which has no room for many letters of a path such as "C:\Users\Jiří"; the wide
// command line keeps them all.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marrowick::cli {

// The program's arguments, the program's name first, each in UTF-8.
class Utf8Arguments {
  public:
    Utf8Arguments(int argc, char** argv);
    int count() const { return static_cast<int>(pointers_.size()) - 1; }
    // argv-style: count() pointers and a null one after them.
    char** values() { return pointers_.data(); }

  private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// A path named by an argument in UTF-8.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// Makes the console show the UTF-8 the programs write (SetConsoleOutputCP on Windows),
// takes typed lines in UTF-8 as well, and writes line ends as they are ("\n"), the same
// bytes on every system. Nothing to do elsewhere.
void prepareUtf8Console();

// Whether standard input or output is an interactive terminal (a console).
bool inputIsTerminal();
bool outputIsTerminal();

// The terminal's width in columns; COLUMNS or 80 when it cannot be asked.
int terminalWidth();

}  // namespace marrowick::cli
