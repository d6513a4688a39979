/*
 * Case handling, searching, number reading and conversion between the single-byte code page and
 * UTF-8. Two 256-entry tables built at compile time give each byte its small and capital form, and
 * every case-ignoring comparison goes through toLowerChar. findIgnoreCase, which the record
 * lookups use, scans with memchr for a caseless character of the needle and compares the whole
 * needle only where that character sits. kHighHalf serves both conversions: it is read directly
 * one way and searched the other.
 */
#include "world/text.hpp"

#include <array>
#include <cmath>
#include <cstring>

namespace marrowick {
namespace {

// Unicode code points of the bytes 0x80 to 0xFF; 0 where the code page has none.
constexpr std::array<std::uint16_t, 128> kHighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Bytes not set below map to themselves, so digits, marks and caseless bytes stay as they are.
constexpr std::array<unsigned char, 256> makeLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<unsigned char>(i + 32);
    // Capitals of the high half whose small letter sits 0x10 higher (Š Ś Ť Ž Ź).
    for (int i : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F}) t[i] = static_cast<unsigned char>(i + 0x10);
    t[0xA3] = 0xB3;  // Ł
    t[0xA5] = 0xB9;  // Ą
    t[0xAA] = 0xBA;  // Ş
    t[0xAF] = 0xBF;  // Ż
    t[0xBC] = 0xBE;  // Ľ
    // A run of capitals whose small letters lie 0x20 higher; one byte inside the run has no small
    // letter and is skipped.
    for (int i = 0xC0; i <= 0xDE; ++i)
        if (i != 0xD7) t[i] = static_cast<unsigned char>(i + 0x20);
    return t;
}

// Turns the lower table around; no two bytes lower to the same byte, so no entry is overwritten
// and toUpperChar(toLowerChar(c)) gives back each capital c.
constexpr std::array<unsigned char, 256> makeUpperTable() {
    std::array<unsigned char, 256> lower = makeLowerTable();
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 0; i < 256; ++i)
        if (lower[i] != i) t[lower[i]] = static_cast<unsigned char>(i);
    return t;
}

constexpr auto kLower = makeLowerTable();
constexpr auto kUpper = makeUpperTable();

}  // namespace

// The byte count follows the code point: 0xE9 is below 0x800, so it becomes 0xC3 (0xC0 | 0xE9 >>
// 6) and 0xA9 (0x80 | 0xE9 & 0x3F).
void appendUtf8(Text& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toLowerChar(char c) {
    return static_cast<char>(kLower[static_cast<unsigned char>(c)]);
}
char toUpperChar(char c) {
    return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

Text toLower(std::string_view s) {
    Text r(s);
    for (char& c : r) c = toLowerChar(c);
    return r;
}

Text toUpper(std::string_view s) {
    Text r(s);
    for (char& c : r) c = toUpperChar(c);
    return r;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLowerChar(a[i]) != toLowerChar(b[i])) return false;
    return true;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           equalsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}

namespace {

// A character that only matches itself when case is ignored.
bool isCaseless(char c) {
    return toLowerChar(c) == c && toUpperChar(c) == c;
}

bool equalsFolded(const char* a, const char* b, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        if (toLowerChar(a[k]) != toLowerChar(b[k])) return false;
    return true;
}

}  // namespace

std::size_t findIgnoreCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    // A needle longer than the text never fits, and an empty one matches right at `from`.
    if (needle.size() > haystack.size()) return npos;
    if (needle.empty()) return from <= haystack.size() ? from : npos;
    const std::size_t n = needle.size();
    const std::size_t lastStart = haystack.size() - n;
    if (from > lastStart) return npos;

    // Records are searched for their keys all the time. A key's ":" or "=" only
    // matches itself, so memchr finds the places worth comparing; occurrences come in
    // order, so the first one that compares equal is the first match.
    std::size_t anchor = npos;
    // The needle is read from its end, so the last caseless character is taken, and a digit or
    // blank is only kept until another caseless mark turns up. For "hid:1", "1" is kept first,
    // then ":" at index 3 replaces it and ends the loop.
    for (std::size_t k = n; k-- > 0;) {
        const char c = needle[k];
        if (!isCaseless(c)) continue;
        if (anchor == npos) anchor = k;
        // Digits and blanks are common in records; other marks are rarer.
        if (c != ' ' && (c < '0' || c > '9')) {
            anchor = k;
            break;
        }
    }
    if (anchor != npos) {
        const char* const text = haystack.data();
        const char mark = needle[anchor];
        const std::size_t lastAt = lastStart + anchor;
        // Example: "loc:" in "itm:01/loc:5/" has anchor 3; memchr first finds ":" at 3, where
        // "itm:" fails, then at 10, where "loc:" from 7 matches, so 7 is returned.
        for (std::size_t at = from + anchor; at <= lastAt; ++at) {
            const void* hit = std::memchr(text + at, mark, lastAt - at + 1);
            if (!hit) return npos;
            at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
            if (equalsFolded(text + at - anchor, needle.data(), n)) return at - anchor;
        }
        return npos;
    }

    // Letters only: the first character is tested in both its cases (no small letter
    // of the code page has two capitals) before the rest is compared.
    const char small = toLowerChar(needle[0]);
    const char capital = toUpperChar(small);
    for (std::size_t i = from; i <= lastStart; ++i) {
        const char c = haystack[i];
        if ((c == small || c == capital) && equalsFolded(haystack.data() + i, needle.data(), n))
            return i;
    }
    return npos;
}

bool containsIgnoreCase(std::string_view haystack, std::string_view needle) {
    return findIgnoreCase(haystack, needle) != npos;
}

bool replaceFirstIgnoreCase(Text& s, std::string_view what, std::string_view with) {
    std::size_t p = findIgnoreCase(s, what);
    if (p == npos) return false;
    s.replace(p, what.size(), with);
    return true;
}

std::int16_t leadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    double value = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i++] - '0');
        any = true;
    }
    // Digits after the point also set `any`, so ".5" is a number (0.5, which rounds to 0) while
    // "." alone reads as 0 by the check below.
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) {
            value += (s[i] - '0') * scale;
            any = true;
        }
    }
    if (!any) return 0;
    // So "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2; the clamping that follows turns "40000"
    // into 32767.
    value = std::nearbyint(negative ? -value : value);  // the default mode rounds half to even
    if (value > 32767) value = 32767;
    if (value < -32768) value = -32768;
    return static_cast<std::int16_t>(value);
}

Text signedNumber(int n) {
    // For 5 this gives " 5" and for -3 "-3", so a number and its negative take the same width.
    return (n < 0 ? "" : " ") + std::to_string(n);
}

Text cp1250ToUtf8(std::string_view s) {
    Text out;
    out.reserve(s.size());
    for (char ch : s) {
        auto b = static_cast<unsigned char>(ch);
        std::uint32_t cp = b < 0x80 ? b : kHighHalf[b - 0x80];
        // Table entries of 0 have no code point and come out as "?".
        appendUtf8(out, cp == 0 ? '?' : cp);
    }
    return out;
}

Text utf8ToCp1250(std::string_view s) {
    Text out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        std::size_t len;
        if (b < 0x80) {
            cp = b, len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F, len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F, len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07, len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives one "?" and ends the conversion.
        if (i + len > s.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // After a bad continuation byte only the lead byte is skipped, so the next byte is read
        // again as a possible start.
        i += valid ? len : 1;
        if (!valid) {
            out += '?';
            continue;
        }
        // Code points below 0x80 are handled before the table search, so the table's 0 entries can
        // never be matched.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // A linear search of the 128 entries gives the byte whose code point matches; an unmatched
        // code point stays "?".
        for (std::size_t k = 0; k < kHighHalf.size(); ++k)
            if (kHighHalf[k] == cp) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        out += mapped;
    }
    return out;
}

Text typedLine(std::string_view s) {
    // The cut comes before the blanking, which keeps the length, so the result never exceeds
    // kMaxTypedLine bytes.
    Text line(s.substr(0, kMaxTypedLine));
    for (char& c : line)
        if (isControlCharacter(c)) c = ' ';
    return line;
}

}  // namespace marrowick
