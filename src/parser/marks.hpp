#pragma once
// Texts that stand for a meaning (word-class marks, words, command codes) are compared
// ignoring case, against one of a few texts.

#include <initializer_list>
#include <span>
#include <string_view>

#include "world/text.hpp"

namespace marrowick {

inline bool isOneOf(std::string_view text, std::span<const std::string_view> texts) {
    for (std::string_view t : texts)
        if (equalsIgnoreCase(text, t)) return true;
    return false;
}

inline bool isOneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
    return isOneOf(text, std::span<const std::string_view>(texts.begin(), texts.size()));
}

}  // namespace marrowick
