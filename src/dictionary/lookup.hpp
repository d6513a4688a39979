#pragma once
// The two searches and the history of the last ten English searches.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/dictfiles.hpp"
#include "dictionary/entry.hpp"
#include "world/text.hpp"

namespace marrowick {

// The English search word: trailing characters that are not letters A to Z are
// dropped while more than one character is left.
Text trimSearchWord(std::string_view text);

// The suffix reduction alone: the form that the first applying rule gives, or the word
// itself.
Text reducedWordForm(std::string_view word);

// Where one step of an English search looks: the form itself in the English files, or
// the base that an irregular-form list gives the form (then that base in the English
// files).
enum class SearchStepKind { EnglishFiles, IrregularNouns, IrregularVerbs };

struct EnglishSearchStep {
    SearchStepKind kind;
    Text form;
    bool operator==(const EnglishSearchStep&) const = default;
};

// The steps of an English search of `word` (trimmed already), in the order it takes them:
// the word, its reduced form, the reduced form with "e", then the base of the word in
// the noun list and in the verb list. The dictionary generator runs these same steps
// (marrowick-dict --search-steps), so the two never disagree.
std::vector<EnglishSearchStep> englishSearchSteps(std::string_view word);

// The translation and definition of the entry that an English search without a match
// leaves in its group.
inline constexpr std::string_view kNotFoundTranslation = "v\xFDraz nenalezen";
inline constexpr std::string_view kNotFoundDefinition = "no match found";

class DictionarySearch {
  public:
    static constexpr int kSlots = 101;  // groups of ten: group g holds slots 10g+1 to 10g+9
    static constexpr int kGroups = 10;
    static constexpr int kShownResults = 9;

    explicit DictionarySearch(DictionaryFiles& files) : files_(files) {}

    // Both return whether something was found. An English search always opens a new
    // group; a Czech one writes over slots 1 to 9 and moves no group.
    bool searchEnglish(std::string_view word);
    bool searchCzech(std::string_view word);

    // The steps of the English search, each adding to the running one.
    void lookUpEnglishFile(std::string_view lookupWord);
    Text findIrregularBase(IrregularFile list, std::string_view word);

    const DictionaryEntry& slot(int index) const { return resultHistory_.at(index); }
    int currentSlot() const { return currentSlot_; }
    void setCurrentSlot(int slot) { currentSlot_ = static_cast<std::int16_t>(slot); }
    const DictionaryEntry& current() const { return slot(currentSlot_); }
    int matchCount() const { return matchCount_; }
    // An irregular-form list could not be read: the data is not installed.
    bool irregularListMissing() const { return irregularListMissing_; }
    // The forms that the English file lookups of the latest English search looked for.
    const std::vector<Text>& lookups() const { return lookups_; }

  private:
    void shiftHistory();

    DictionaryFiles& files_;
    std::array<DictionaryEntry, kSlots> resultHistory_{};
    std::int16_t currentSlot_ = 1;
    std::int16_t matchCount_ = 0;
    bool irregularListMissing_ = false;
    std::vector<Text> lookups_;
};

}  // namespace marrowick
