// marrowick-dict: one life of the dictionary window, driven from the command line.
//   marrowick-dict [--root DIR] [--czech] [--add] WORD...
// The lesson list is read, every WORD is typed into the search box and searched in
// turn (English, or Czech with --czech), with --add "Add to Lesson" is pressed after
// each search that showed an entry, and the window closes, writing the lesson. One
// JSON line per WORD tells what the window shows. Text is UTF-8 on both sides.
//   marrowick-dict --search-steps < words
// For the dictionary generator, which must search as the window does: reads one word a
// line and prints one line a word, divided by tabs: the word as the search box trims it,
// its reduced form, then each step of its English search in order, as "eng:FORM" (FORM
// looked up in the English files), "irreg:FORM" or "irregverbs:FORM" (the base that
// irreg.dat or irregverbs.dat gives FORM looked up). No folder is read.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/cli/console.hpp"
#include "app/cli/json.hpp"
#include "dictionary/lookup.hpp"
#include "dictionary/window.hpp"
#include "saves/playerlock.hpp"

using namespace marrowick;
using namespace marrowick::cli;

namespace {

struct Options {
    std::filesystem::path root = ".";
    bool czech = false;
    bool add = false;
    bool searchSteps = false;
    std::vector<std::string> words;
};

int usage() {
    std::fprintf(stderr,
                 "usage: marrowick-dict [--root DIR] [--czech] [--add] WORD...\n"
                 "       marrowick-dict --search-steps < words\n");
    return 2;
}

// Options may stand anywhere before "--"; everything else is a word.
bool parseOptions(int argc, char** argv, Options& options) {
    bool words = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (words || arg.size() < 2 || arg.substr(0, 2) != "--") {
            options.words.emplace_back(arg);
        } else if (arg == "--") {
            words = true;
        } else if (arg == "--root" && i + 1 < argc) {
            options.root = pathFromUtf8(argv[++i]);
        } else if (arg == "--czech") {
            options.czech = true;
        } else if (arg == "--add") {
            options.add = true;
        } else if (arg == "--search-steps") {
            options.searchSteps = true;
        } else {
            return false;
        }
    }
    return true;
}

void writeEntry(JsonWriter& json, const DictionaryEntry& e) {
    json.beginObject();
    json.key("headword").string(cp1250ToUtf8(e.headword));
    json.key("grammarNote").string(cp1250ToUtf8(e.grammarNote));
    json.key("translation").string(cp1250ToUtf8(e.translation));
    json.key("definition").string(cp1250ToUtf8(e.definition));
    json.key("pictureName").string(cp1250ToUtf8(e.pictureName));
    json.key("soundField").string(cp1250ToUtf8(e.soundField));
    json.endObject();
}

std::string stateLine(const DictionaryWindow& window, std::string_view word) {
    const DictionaryView& view = window.view();
    const DictionarySearch& results = window.results();
    JsonWriter json;
    json.beginObject();
    json.key("word").string(cp1250ToUtf8(word));
    json.key("matchCount").number(results.matchCount());
    json.key("currentSlot").number(results.currentSlot());
    json.key("entries").beginArray();
    const int offered = std::min(results.matchCount(), DictionarySearch::kShownResults);
    for (int slot = 1; slot <= offered; ++slot) writeEntry(json, results.slot(slot));
    json.endArray();
    json.key("notFound")
        .boolean(view.layout == EntryLayout::EnglishNotFound ||
                 view.layout == EntryLayout::CzechNotFound);
    json.key("installMessage").boolean(view.installMessageVisible);
    json.key("irregular").string(cp1250ToUtf8(view.irregular));
    json.key("sound").string(cp1250ToUtf8(view.soundFile));
    json.key("transcription")
        .string(view.layout == EntryLayout::English ? cp1250ToUtf8(view.transcription) : "");
    json.key("prevEnabled").boolean(view.prevEnabled);
    json.key("nextEnabled").boolean(view.nextEnabled);
    json.key("addEnabled").boolean(view.addEnabled);
    json.endObject();
    return json.text();
}

std::string_view stepName(SearchStepKind kind) {
    switch (kind) {
        case SearchStepKind::EnglishFiles:
            return "eng";
        case SearchStepKind::IrregularNouns:
            return "irreg";
        case SearchStepKind::IrregularVerbs:
            return "irregverbs";
    }
    return "";
}

// Every line gets an answer, an empty one too, so the answers stay in step with the words.
int printSearchSteps() {
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const Text word = trimSearchWord(utf8ToCp1250(line));
        std::string out = cp1250ToUtf8(word) + "\t" + cp1250ToUtf8(reducedWordForm(word));
        // an empty search box searches nothing
        if (!word.empty())
            for (const EnglishSearchStep& step : englishSearchSteps(word))
                out += "\t" + std::string(stepName(step.kind)) + ":" + cp1250ToUtf8(step.form);
        std::printf("%s\n", out.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Utf8Arguments arguments(argc, argv);
    prepareUtf8Console();
    Options options;
    if (!parseOptions(arguments.count(), arguments.values(), options)) return usage();
    if (options.searchSteps) return options.words.empty() ? printSearchSteps() : usage();
    std::error_code ec;
    if (!std::filesystem::is_directory(options.root, ec)) {
        std::fprintf(stderr, "marrowick-dict: %s: not a folder\n", options.root.string().c_str());
        return 2;
    }
    // The lesson is the player's, and the game may be writing it.
    PlayerLock lock;
    if (!lock.tryLock(lockFilePath(options.root))) {
        std::fprintf(stderr, "marrowick-dict: %s\n", kAlreadyRunning.data());
        return 1;
    }
    DictionaryWindow window{GameFolder(options.root)};
    window.activate();
    window.setDirection(options.czech ? Direction::Czech : Direction::English);
    for (const std::string& word : options.words) {
        window.setSearchText(utf8ToCp1250(word));
        const bool searched = window.search();
        const EntryLayout shown = window.view().layout;
        if (options.add && searched &&
            (shown == EntryLayout::English || shown == EntryLayout::Czech))
            window.addToLesson();
        const Text typed = searched ? window.view().searchedWord : window.view().searchText;
        std::printf("%s\n", stateLine(window, typed).c_str());
    }
    std::fflush(stdout);
    const LessonSaveResult saved = window.close();
    if (!saved.notice.empty()) std::fprintf(stderr, "marrowick-dict: %s\n", saved.notice.c_str());
    if (!saved.written) {
        std::fprintf(stderr, "marrowick-dict: %s\n", saved.error.c_str());
        return 1;
    }
    return 0;
}
