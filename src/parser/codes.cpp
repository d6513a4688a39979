// "use A to do B" in the order the rules expect, and the code a player typed.

#include "parser/parser.hpp"
#include "parser/verb_codes.hpp"
#include "world/record.hpp"

namespace marrowick {

namespace {

// Digits and the colon, so that a time such as 12:30 counts as a number.
bool isNumberCode(std::string_view code) {
    // Each character must lie between '0' and ':', and an empty code passes because the loop finds
    // nothing to reject.
    for (char c : code)
        if (c < '0' || c > ':') return false;
    return true;
}

// Tests of the form "-num=4": the single character after the prefix is the length.
struct LengthTest {
    std::string_view prefix;
    bool needsNumber;
    char comparison;
};
constexpr LengthTest kLengthTests[] = {
    {"-num=", true, '='},  {"-num>", true, '>'},  {"-num<", true, '<'},
    {"-chr=", false, '='}, {"-chr>", false, '>'}, {"-chr<", false, '<'},
};

}  // namespace

void Parser::rewriteUsePhrase() {
    // Only a clause that starts with "use" is rewritten; the search for "to" starts at slot 1, so
    // 0 means none was found and the clause stays as typed.
    if (!equalsIgnoreCase(clauseWords[0], "use")) return;
    int to = 0;
    for (int t = 1; t <= clauseLastIndex; ++t) {
        if (equalsIgnoreCase(clauseWords[t], "to")) {
            to = t;
            break;
        }
    }
    if (to == 0) return;

    // For "use lamp to light fire", to is 2: slots 3 to 4 come first, then "with" marked as a
    // preposition, then slot 1, giving "light fire with lamp" with last index 3. The new arrays
    // start empty, so no word of the old clause survives past slot n - 1.
    std::array<Text, kWordSlots> words;
    std::array<Text, kWordSlots> classes;
    int n = 0;
    auto move = [&](int from, int last) {
        for (int s = from; s <= last; ++s, ++n) {
            words[n] = clauseWords[s];
            classes[n] = clauseClasses[s];
        }
    };
    move(to + 1, clauseLastIndex);
    words[n] = "with";
    classes[n] = "*prep";
    ++n;
    move(1, to - 1);
    clauseWords = words;
    clauseClasses = classes;
    clauseLastIndex = n - 1;
}

Text Parser::findTypedCode() const {
    Text typedCode;
    auto wordAt = [this](int slot) { return slot < kWordSlots ? clauseWords[slot] : Text(); };
    // Verbs coded above the typed-code group take the word after the verb as the code, skipping
    // one particle or adjective; if that skipped word ends the clause, the code is empty.
    if (verbCode > verb::typedCodeGroup && verbIndex < clauseLastIndex) {
        typedCode = wordAt(verbIndex + 1);
        const Text& after = clauseClasses[verbIndex + 1];
        if (equalsIgnoreCase(after, "*particle") || equalsIgnoreCase(after, "*adj"))
            typedCode = verbIndex + 1 < clauseLastIndex ? wordAt(verbIndex + 2) : Text();
    }
    // The break leaves only the keyword loop, so the last keyword before the final slot wins and
    // replaces the word taken after the verb.
    for (int i = verbIndex + 1; i <= clauseLastIndex - 1; ++i) {
        for (std::string_view keyword :
             {"code", "number", "numbers", "password", "combination", "word", "with"}) {
            if (equalsIgnoreCase(clauseWords[i], keyword)) {
                typedCode = wordAt(i + 1);
                break;
            }
        }
    }
    if (!directSpeech.empty()) typedCode = directSpeech;
    return typedCode;
}

bool codeTestHolds(const ParsedCommand& command, std::string_view ruleLine) {
    if (!hasKey(ruleLine, "cde:")) return true;
    const Text& typedCode = command.typedCode;
    const Text test = fieldValue(ruleLine, "cde:");
    // A test not starting with '-' must equal the whole code, ignoring case.
    if (test.empty() || test.front() != '-') return equalsIgnoreCase(typedCode, test);

    const bool number = isNumberCode(typedCode);
    if (equalsIgnoreCase(test, "-chr-")) return true;
    if (equalsIgnoreCase(test, "-num-")) return number;
    for (const LengthTest& t : kLengthTests) {
        if (!startsWithIgnoreCase(test, t.prefix)) continue;
        if (test.size() == t.prefix.size()) return false;
        if (t.needsNumber && !number) return false;
        // Only one character is read: "-num>4" with the code "12345" holds because 5 > 4, and a
        // non-digit after the prefix counts as 0.
        const char digit = test[t.prefix.size()];
        const int n = digit >= '0' && digit <= '9' ? digit - '0' : 0;
        const int length = static_cast<int>(typedCode.size());
        switch (t.comparison) {
            case '=':
                return length == n;
            case '>':
                return length > n;
            default:
                return length < n;
        }
    }
    // A dash test that no prefix matches fails.
    return false;
}

}  // namespace marrowick
