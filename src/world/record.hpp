#pragma once
// Records are lines of keyed fields ("nm1:a lamp/"). Keys are found by a plain search
// of the whole line that ignores case, and the first occurrence wins wherever it
// stands, also inside another field's value: the data is written with that in mind.

#include <cstdint>
#include <string_view>

#include "world/text.hpp"

namespace marrowick {

// Whether the key occurs anywhere in the record.
bool hasKey(std::string_view record, std::string_view key);
// Value after the key up to the next "/" (to the end of the record when none); "" when absent.
Text fieldValue(std::string_view record, std::string_view key);
// Leading number of the value, rounded half to even, 16-bit; 0 when absent.
std::int16_t numberValue(std::string_view record, std::string_view key);
// A flag is a key with its value ("hid:1") found as text anywhere in the record.
bool hasFlag(std::string_view record, std::string_view flag);

}  // namespace marrowick
