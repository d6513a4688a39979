// English searches of the dictionary window on a dictionary of the shipped size that
// the benchmark writes itself: about 150,000 records over the 26 letter files, the
// largest of several megabytes, and both irregular-form lists.

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionary/window.hpp"
#include "support/temp_folder.hpp"

namespace marrowick {
namespace {

// Shares of the letters among English headwords, in thousandths.
constexpr std::array<int, 26> kShare = {60, 60, 90, 60, 40, 45,  35, 40, 40, 10, 10, 35, 55,
                                        25, 30, 80, 5,  55, 110, 55, 25, 15, 30, 1,  5,  3};
constexpr int kRecords = 150000;

std::string syllables(std::uint32_t n, int count) {
    static const char* const parts[] = {"ba", "ke", "mi", "lo", "ru", "sa", "te", "vi",
                                        "no", "pe", "da", "fu", "ri", "to", "ma", "ne"};
    std::string out;
    for (int i = 0; i < count; ++i, n /= 16) out += parts[n % 16];
    return out;
}

struct Dictionary {
    testing::TempFolder folder;
    std::string word;  // the form searched: found reduced, with an irregular base too

    Dictionary() {
        std::mt19937 random(11);
        const std::string definition =
            "an explanation of the word in plain English, long enough to stand for the "
            "definitions of the real dictionary, which run to a sentence or two each time";
        std::map<char, std::string> files;
        int total = 0;
        for (int letter = 0; letter < 26; ++letter) {
            const char first = static_cast<char>('a' + letter);
            const int count = kRecords * kShare[letter] / 1000;
            std::string& bytes = files[first];
            for (int i = 0; i < count; ++i, ++total) {
                // Every fifth word has a second meaning right after the first.
                const std::string head = first + syllables(i - i % 5 / 4, 4);
                bytes += head + "\r\nn. *irr:" + head + "s*\r\npreklad " + std::to_string(i) +
                         "\r\n" + definition + "\r\n" + head + ".jpg\r\n" + head + ".am.wav|" +
                         head + "\r\n---\r\n";
            }
        }
        for (auto& [first, bytes] : files)
            folder.write("Dictionary/Eng/" + std::string(1, first) + ".dat", bytes);

        // The searched word reduces to a word of the largest file, "s" + ..., and the
        // verb list names a base in the second largest, "c" + ....
        const std::string stem = "s" + syllables(4243, 4);
        word = stem + "ing";
        std::string nouns;
        for (int i = 0; i < 400; ++i)
            nouns += "m" + syllables(i, 2) + "\r\n+n" + syllables(i, 2) + "\r\n";
        std::string verbs;
        for (int i = 0; i < 700; ++i)
            verbs += "g" + syllables(i, 2) + "\r\n+w" + syllables(i, 2) + "\r\n+x" +
                     syllables(i, 2) + "\r\n";
        verbs += "c" + syllables(777, 4) + "\r\n+" + word + "\r\n";
        folder.write("Dictionary/irreg.dat", nouns);
        folder.write("Dictionary/irregverbs.dat", verbs);
        folder.write("Dictionary/SndBank/" + stem + ".am.wav", "RIFF");
    }
};

const Dictionary& dictionary() {
    static const Dictionary d;
    return d;
}

bool searchOnce(DictionaryWindow& window, const std::string& word) {
    window.setSearchText(word);
    window.search();
    return window.results().matchCount() == 3;  // the stem twice, the verb's base once
}

void BM_FirstEnglishSearch(benchmark::State& state) {
    const Dictionary& d = dictionary();
    for (auto _ : state) {
        DictionaryWindow window{GameFolder(d.folder.path())};
        if (!searchOnce(window, d.word)) state.SkipWithError("the search found the wrong entries");
        benchmark::DoNotOptimize(window.view().headword);
    }
}
BENCHMARK(BM_FirstEnglishSearch)->Unit(benchmark::kMillisecond)->Repetitions(10);

void BM_RepeatedEnglishSearch(benchmark::State& state) {
    const Dictionary& d = dictionary();
    DictionaryWindow window{GameFolder(d.folder.path())};
    searchOnce(window, d.word);
    for (auto _ : state) {
        if (!searchOnce(window, d.word)) state.SkipWithError("the search found the wrong entries");
        benchmark::DoNotOptimize(window.view().headword);
    }
}
BENCHMARK(BM_RepeatedEnglishSearch)->Unit(benchmark::kMicrosecond)->Repetitions(10);

}  // namespace
}  // namespace marrowick

BENCHMARK_MAIN();
