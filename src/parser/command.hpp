#pragma once
// What the parser makes of a command: the places its objects were found in.

#include <string_view>

namespace marrowick {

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

}  // namespace marrowick
