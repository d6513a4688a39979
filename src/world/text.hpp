#pragma once
// Text inside the engine is Windows-1250: one byte a character, so that every
// position and length the game data relies on holds. Unicode only at the edges.

#include <cstdint>
#include <string>
#include <string_view>

namespace marrowick {

using Text = std::string;

inline constexpr std::size_t npos = std::string::npos;

char toLowerChar(char c);
char toUpperChar(char c);
Text toLower(std::string_view s);
Text toUpper(std::string_view s);

bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view s, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view s, std::string_view suffix);
// 0-based position of the first occurrence at or after `from`, or npos.
std::size_t findIgnoreCase(std::string_view haystack, std::string_view needle,
                           std::size_t from = 0);
bool containsIgnoreCase(std::string_view haystack, std::string_view needle);

// Replaces the first occurrence (case ignored) of `what`; returns whether one was found.
bool replaceFirstIgnoreCase(Text& s, std::string_view what, std::string_view with);

// Leading number of a text: optional blanks, optional sign, digits and an optional
// fraction, rounded half to even and clamped to 16 bits. No number reads as 0.
std::int16_t leadingNumber(std::string_view s);

// Decimal digits with a blank in front of a number that is not negative.
Text signedNumber(int n);

// A typed or pasted line as the game takes it: every control character (carriage
// return, line feed, tab and the other codes below the blank, and DEL) becomes a
// blank, so nothing typed can end or shift a line of a file the game writes; cut to
// kMaxTypedLine characters, the command box's own limit.
inline constexpr std::size_t kMaxTypedLine = 32767;
Text typedLine(std::string_view s);
// Whether a character is one of the control characters typedLine blanks.
inline bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

Text cp1250ToUtf8(std::string_view s);
// Appends one code point of the Basic Multilingual Plane in UTF-8.
void appendUtf8(Text& out, std::uint32_t codePoint);
// Characters outside the code page become "?".
Text utf8ToCp1250(std::string_view s);

}  // namespace marrowick
