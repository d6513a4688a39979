#pragma once
// One dictionary entry as the searches hand it to the window.

#include "world/text.hpp"

namespace marrowick {

struct DictionaryEntry {
    Text headword;
    Text grammarNote;
    Text translation;
    Text definition;
    Text pictureName;
    Text soundField;

    bool operator==(const DictionaryEntry&) const = default;
};

// The direction of a search, chosen by the window's two options.
enum class Direction { English, Czech };

}  // namespace marrowick
