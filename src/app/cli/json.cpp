/*
 * Produces JSON text. jsonString quotes and escapes a UTF-8 string. JsonWriter appends values to
 * out_ through chained calls and works out the commas from a stack that holds one entry per open
 * object or array. The writer tracks only where commas go, so callers keep the order themselves:
 * each key is followed by its value, and each begin is matched by its end.
 */
#include "app/cli/json.hpp"

#include <cstdio>

namespace marrowick::cli {
namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    unsigned int min;
    unsigned int cp;
    // ASCII is one byte. Otherwise the lead byte fixes the length and the smallest code point that
    // length may carry, and its low bits start cp.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is invalid.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        // Each continuation byte must be 10xxxxxx and adds six bits: C3 A9 gives (0x03 << 6) |
        // 0x29 = 0xE9.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and UTF-16
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
            out += buffer;
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(utf8, i);
        if (length == 0) {
            out += "\\ufffd";
            ++i;
        } else {
            out.append(utf8.substr(i, length));
            i += length;
        }
    }
    return out + "\"";
}

// Writes the comma due before a value: none right after a key, none for the first value in a
// scope, and one otherwise. At top level, with no scope open, nothing is written.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInScope_.empty()) {
        if (!firstInScope_.back()) out_ += ',';
        firstInScope_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    // The new scope's entry starts as true, meaning no value has been written in it yet; the
    // matching end call pops it.
    firstInScope_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // Closing writes no comma, because the enclosing scope already counted this object as one of
    // its values in beginObject.
    out_ += '}';
    firstInScope_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    firstInScope_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    firstInScope_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    out_ += jsonString(name);
    out_ += ':';
    // afterKey_ makes the next value skip its comma. Tracing {"a":1,"b":2}: beginObject pushes
    // true; key a writes no comma and sets the entry to false; number 1 only clears afterKey_; key
    // b finds false and writes ','.
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view utf8) {
    beforeValue();
    out_ += jsonString(utf8);
    return *this;
}

JsonWriter& JsonWriter::number(long long n) {
    beforeValue();
    out_ += std::to_string(n);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool b) {
    beforeValue();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    return *this;
}

}  // namespace marrowick::cli
