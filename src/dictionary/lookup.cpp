/*
 * Runs the English and Czech dictionary searches and keeps their results in ten-slot groups. An
 * English search takes the steps of englishSearchSteps in order and hands each form to
 * lookUpEnglishFile, which fills slots 1 to 9 in order across all steps. The first match of the
 * search moves the history one group back. A search with no match still moves it and leaves a
 * not-found entry in slot 1. A Czech search writes over slots 1 to 9 and moves nothing.
 */
#include "dictionary/lookup.hpp"

#include <algorithm>

namespace marrowick {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The doubled-letter rule: "running" cut to "runn" becomes "run".
Text withoutDoubledLetter(Text stem) {
    const std::size_t n = stem.size();
    if (n >= 2 && toLowerChar(stem[n - 1]) == toLowerChar(stem[n - 2])) stem.pop_back();
    return stem;
}

}  // namespace

Text trimSearchWord(std::string_view text) {
    while (text.size() > 1 && !isAsciiLetter(text.back())) text.remove_suffix(1);
    return Text(text);
}

Text reducedWordForm(std::string_view word) {
    const std::size_t n = word.size();
    const auto endsWith = [&](std::initializer_list<std::string_view> suffixes) {
        return std::any_of(suffixes.begin(), suffixes.end(),
                           [&](std::string_view s) { return endsWithIgnoreCase(word, s); });
    };
    const auto cut = [&](std::size_t k) { return Text(word.substr(0, n - k)); };
    // The first rule that applies wins, so "iest" is tried before "est": "tries" gives "try",
    // "happiest" gives "happy", "stopped" gives "stop"; the length minimums leave short words such
    // as "bed" as they are.
    if (n >= 5 && endsWith({"ies", "ier", "ied", "ily"})) return cut(3) + "y";
    if (n >= 6 && endsWith({"iest"})) return cut(4) + "y";
    if (n >= 5 && endsWith({"ing", "est"})) return withoutDoubledLetter(cut(3));
    if (n >= 4 && endsWith({"ed", "er"})) return withoutDoubledLetter(cut(2));
    if (n >= 4 && endsWith({"es", "'s", "ly"})) return cut(2);
    if (n >= 4 && endsWith({"s", "'"})) return cut(1);
    return Text(word);
}

std::vector<EnglishSearchStep> englishSearchSteps(std::string_view word) {
    std::vector<EnglishSearchStep> steps{{SearchStepKind::EnglishFiles, Text(word)}};
    const Text reduced = reducedWordForm(word);
    // A form equal to the word, case ignored, is not looked up twice: "making" gives "making",
    // "mak", "make", and "cat" gives "cat" and "cate".
    if (!equalsIgnoreCase(reduced, word)) steps.push_back({SearchStepKind::EnglishFiles, reduced});
    const Text withE = reduced + "e";
    if (!equalsIgnoreCase(withE, word)) steps.push_back({SearchStepKind::EnglishFiles, withE});
    // The lists hold the forms themselves, never their reduced forms.
    steps.push_back({SearchStepKind::IrregularNouns, Text(word)});
    steps.push_back({SearchStepKind::IrregularVerbs, Text(word)});
    return steps;
}

void DictionarySearch::shiftHistory() {
    // Slots 0 to 90 move to 10 to 100, so every group moves one back and slots 91 to 100 are
    // dropped; slots 0 to 10 are then emptied for the new group.
    std::move_backward(resultHistory_.begin(), resultHistory_.begin() + 91, resultHistory_.end());
    std::fill(resultHistory_.begin(), resultHistory_.begin() + 11, DictionaryEntry{});
}

void DictionarySearch::lookUpEnglishFile(std::string_view lookupWord) {
    lookups_.emplace_back(lookupWord);
    const RecordFile* file = files_.englishFile(lookupWord);
    if (!file) return;
    for (std::uint32_t offset : file->find(lookupWord)) {
        // matchCount_ is reset once per searchEnglish, not per step, so only the search's first
        // match moves the history.
        if (matchCount_ == 0) shiftHistory();
        // Counted past the ninth, which is no longer stored; kept clear of overflow.
        if (matchCount_ < INT16_MAX) ++matchCount_;
        if (matchCount_ > kShownResults) continue;
        const RecordFile::Record r = file->record(offset);
        resultHistory_[matchCount_] = {Text(r[0]), Text(r[1]), Text(r[2]),
                                       Text(r[3]), Text(r[4]), Text(r[5])};
    }
}

Text DictionarySearch::findIrregularBase(IrregularFile list, std::string_view word) {
    const IrregularList* forms = files_.irregularList(list);
    if (!forms) {
        // Nothing in this class clears the flag once it is set.
        irregularListMissing_ = true;
        return {};
    }
    return forms->baseOf(word);
}

bool DictionarySearch::searchEnglish(std::string_view word) {
    matchCount_ = 0;
    lookups_.clear();
    for (const EnglishSearchStep& step : englishSearchSteps(word)) {
        if (step.kind == SearchStepKind::EnglishFiles) {
            lookUpEnglishFile(step.form);
            continue;
        }
        const IrregularFile list = step.kind == SearchStepKind::IrregularNouns
                                       ? IrregularFile::Nouns
                                       : IrregularFile::Verbs;
        const Text base = findIrregularBase(list, step.form);
        if (!base.empty()) lookUpEnglishFile(base);
    }
    currentSlot_ = 1;
    if (matchCount_ > 0) return true;
    // With no match nothing has moved yet, so this gives the search its own group; slot 1 keeps an
    // empty headword, which canAddToLesson refuses.
    shiftHistory();
    resultHistory_[1].translation = kNotFoundTranslation;
    resultHistory_[1].definition = kNotFoundDefinition;
    return false;
}

bool DictionarySearch::searchCzech(std::string_view word) {
    matchCount_ = 0;
    if (const RecordFile* file = files_.czechFile(word)) {
        // Only headword, translation and sound field are filled. Fewer matches than the last
        // search leave the older slots after them. A miss leaves the slots and currentSlot_
        // unchanged.
        for (std::uint32_t offset : file->find(word)) {
            if (matchCount_ < INT16_MAX) ++matchCount_;
            if (matchCount_ > kShownResults) continue;
            const RecordFile::Record r = file->record(offset);
            resultHistory_[matchCount_] = {Text(r[0]), {}, Text(r[1]), {}, {}, Text(r[2])};
        }
    }
    if (matchCount_ == 0) return false;
    currentSlot_ = 1;
    return true;
}

}  // namespace marrowick
