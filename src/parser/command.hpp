#pragma once
// What the parser makes of a command: the first clause of a typed line with its verb,
// its verb and command codes and the items its object phrases mean. The turn, the
// built-in verbs, the rules and the advice read a command; only the parser makes one.

#include <array>
#include <string_view>
#include <vector>

#include "world/text.hpp"

namespace marrowick {

inline constexpr int kMaxObjects = 3;  // objects 1 to 3

// Where the parser found the item an object phrase means, or why it found none.
enum class ObjectPlace {
    none,            // not looked for, or no search of the verb's group found it
    here,            // in the current room
    carried,         // in the hands
    worn,            // worn
    elsewhere,       // known to the player, in another room
    notFound,        // never seen by the player (known mark -1)
    unknownNoun,     // no noun of the phrase is in the word list
    unclearPronoun,  // a pronoun that no earlier object fits
};

// The place as the parse line writes it.
constexpr std::string_view placeText(ObjectPlace place) {
    switch (place) {
        case ObjectPlace::none:
            return "";
        case ObjectPlace::here:
            return "here";
        case ObjectPlace::carried:
            return "inv";
        case ObjectPlace::worn:
            return "worn";
        case ObjectPlace::elsewhere:
            return "elsewhere";
        case ObjectPlace::notFound:
            return "notfound";
        case ObjectPlace::unknownNoun:
            return "nonexistent noun";
        case ObjectPlace::unclearPronoun:
            return "UnclearPronounReference";
    }
    return "";
}

// Here, carried or worn: within the player's reach.
constexpr bool isAtHand(ObjectPlace place) {
    return place == ObjectPlace::here || place == ObjectPlace::carried ||
           place == ObjectPlace::worn;
}

// Never seen, or not a word the game knows: the player named nothing the game has.
constexpr bool isUnknown(ObjectPlace place) {
    return place == ObjectPlace::notFound || place == ObjectPlace::unknownNoun;
}

// One object phrase of a command and the item it means.
struct ParsedObject {
    int item = 0;  // 0 when no single item is meant
    ObjectPlace place = ObjectPlace::none;
    bool found = false;      // some search of the verb's group found a candidate
    bool ambiguous = false;  // two different items fit equally
    Text phrase;             // the words of the phrase ("the old lamp")
};

// A word of the clause and its word-class mark ("*vb", "*n", "*particle" ...).
struct ClauseWord {
    Text word;
    Text mark;
};

struct ParsedCommand {
    // The words of the first clause as the parser read them: abbreviations written out,
    // "use A to do B" turned into "do B with A". Slot 0 is always there.
    std::vector<ClauseWord> clause;
    Text clauseText;    // the clause as typed, "-direct-" where direct speech stood
    Text directSpeech;  // the quoted passage of the typed line, if any

    int verbIndex = 0;  // the slot of the verb in the clause
    Text verbWord;
    Text particle;    // the particle that belongs to the verb ("up", "outof")
    Text verbPhrase;  // the verb and its particle, as verbs.dat lists them
    int verbCode = 0;
    // The verb code, each object's item in three digits, and the preposition number
    // in two digits after the first of two objects ("20200301005").
    Text commandCode;

    int prepIndex = 0;   // the slot of the preposition between objects 1 and 2, 0 for none
    Text prepWord;       // that preposition
    int prepNumber = 0;  // its place in the first preposition section of the word list

    std::vector<Text> nouns;  // the nouns and pronouns of the clause, at most five
    int objectCount = 0;
    // Objects 1 to objectCount, [0] unused so that object 1 is [1] as in the rules. The
    // objects beyond the count keep what an earlier command of the game left there,
    // which the rules' wildcards and the verbs "take" and "drop" read.
    std::array<ParsedObject, kMaxObjects + 1> objects;

    Text typedCode;  // the code or word typed with the command ("type 1234"), if any
    Text pending;    // the rest of the typed line after the first conjunction
    Text parseLine;  // the parse as the parse line shows it

    bool answeredByReplies = false;  // the parser's replies gave the answer

    // The mark of a slot; "" beyond the clause.
    const Text& markAt(int slot) const;
};

}  // namespace marrowick
