#pragma once
// What the text programs need from the system they run on: their arguments in UTF-8
// (paths made of them with pathFromUtf8) and a console that shows UTF-8. On Windows
// the narrow argv is in the ANSI code page, which has no room for many letters of a
// path such as "C:\Users\Jiří"; the wide command line keeps them all.

#include <optional>
#include <string>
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

// Makes the console show the UTF-8 the programs write (SetConsoleOutputCP on Windows),
// takes typed lines in UTF-8 as well, and writes line ends as they are ("\n"), the same
// bytes on every system. Nothing to do elsewhere.
void prepareUtf8Console();

#ifdef _WIN32
// One line typed at the Windows console, in UTF-8 whatever the console's code page;
// nullopt at the end of the input (Ctrl+Z). The console edits the line and recalls
// earlier ones itself.
std::optional<std::string> readConsoleLine();
#endif

// Whether standard input or output is an interactive terminal (a console).
bool inputIsTerminal();
bool outputIsTerminal();

// The terminal's width in columns; COLUMNS or 80 when it cannot be asked.
int terminalWidth();

}  // namespace marrowick::cli
