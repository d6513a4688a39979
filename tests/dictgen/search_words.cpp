// Runs English searches of many words through the dictionary's own lookup, as the
// dictionary window makes them, and prints what each search shows.
//   dictionary_search_words GAME_DIR < words
// Reads one word a line (UTF-8); prints one line a word: the word, the match count
// and each result offered (at most nine), divided by tabs, each result as headword,
// grammar note and definition divided by the unit separator (0x1F), in UTF-8.

#include <cstdio>
#include <iostream>
#include <string>

#include "dictionary/dictfiles.hpp"
#include "dictionary/lookup.hpp"
#include "world/files.hpp"
#include "world/text.hpp"

using namespace marrowick;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dictionary_search_words GAME_DIR < words\n");
        return 2;
    }
    const GameFolder folder{argv[1]};
    DictionaryFiles files{folder};
    if (!files.irregularList(IrregularFile::Nouns) || !files.irregularList(IrregularFile::Verbs)) {
        std::fprintf(stderr, "dictionary_search_words: no dictionary in %s\n", argv[1]);
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        // a fresh search state per word: the history is no concern here
        DictionarySearch search{files};
        const Text word = trimSearchWord(utf8ToCp1250(line));
        search.searchEnglish(word);
        std::string out = line + "\t" + std::to_string(search.matchCount());
        const int shown = std::min(search.matchCount(), DictionarySearch::kShownResults);
        for (int slot = 1; slot <= shown; ++slot) {
            const DictionaryEntry& e = search.slot(slot);
            out += "\t" + cp1250ToUtf8(e.headword) + "\x1f" + cp1250ToUtf8(e.grammarNote) + "\x1f" +
                   cp1250ToUtf8(e.definition);
        }
        std::printf("%s\n", out.c_str());
    }
    return 0;
}
