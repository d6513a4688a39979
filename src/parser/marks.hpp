#pragma once
// Word-class marks and words are compared ignoring case, against one of a few texts.

#include <initializer_list>
#include <string_view>

#include "world/text.hpp"

namespace marrowick {

inline bool isOneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts)
        if (equalsIgnoreCase(text, t)) return true;
    return false;
}

}  // namespace marrowick
