/*
 * Reads keyed fields out of one record line: each lookup finds the key with findIgnoreCase, and a
 * value runs from just after the key to the next "/" or the record's end.
 */
#include "world/record.hpp"

namespace marrowick {

bool hasKey(std::string_view record, std::string_view key) {
    return findIgnoreCase(record, key) != npos;
}

Text fieldValue(std::string_view record, std::string_view key) {
    std::size_t p = findIgnoreCase(record, key);
    if (p == npos) return {};
    // For "nm1:a lamp/loc:3/" and key "loc:", p is 11, start 15 and end 16, so the value is "3";
    // numberValue reads the same span with leadingNumber.
    std::size_t start = p + key.size();
    std::size_t end = record.find('/', start);
    return Text(record.substr(start, end == npos ? npos : end - start));
}

std::int16_t numberValue(std::string_view record, std::string_view key) {
    std::size_t p = findIgnoreCase(record, key);
    if (p == npos) return 0;
    std::size_t start = p + key.size();
    std::size_t end = record.find('/', start);
    return leadingNumber(record.substr(start, end == npos ? npos : end - start));
}

bool hasFlag(std::string_view record, std::string_view flag) {
    return findIgnoreCase(record, flag) != npos;
}

}  // namespace marrowick
