/*
 * Parses a whole text into a JsonValue tree through JsonReader::parse, a recursive-descent reader
 * that keeps one cursor into the text and puts the cursor's offset in every failure message.
 * JsonValue holds one of the six JSON kinds in a variant. Its accessors use std::get, so asking
 * for the wrong kind throws std::bad_variant_access, and a missing key or index also throws. An
 * unexpected shape therefore fails a test as loudly as malformed text does. Numbers are kept as
 * double and cut to int only when read through integer().
 */
#pragma once
// A small JSON reader for checking the front end's output. Throws on text that is not
// JSON, so a malformed line fails the test that reads it.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "world/text.hpp"

namespace marrowick::testing {

// Objects are std::map, so keys() returns keys in sorted order rather than text order. A repeated
// key keeps its first value, because emplace does not replace an existing entry.
struct JsonValue {
    using Object = std::map<std::string, JsonValue>;
    using Array = std::vector<JsonValue>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> v;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(v); }
    const std::string& str() const { return std::get<std::string>(v); }
    bool boolean() const { return std::get<bool>(v); }
    // The cast truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
    int integer() const { return static_cast<int>(std::get<double>(v)); }
    const Array& array() const { return std::get<Array>(v); }
    const JsonValue& operator[](const std::string& key) const {
        const auto& o = std::get<Object>(v);
        auto it = o.find(key);
        if (it == o.end()) throw std::runtime_error("no member " + key);
        return it->second;
    }
    // at() throws std::out_of_range for an index past the end, as the key lookup above throws for
    // a missing key.
    const JsonValue& operator[](std::size_t i) const { return array().at(i); }
    std::vector<int> integers() const {
        std::vector<int> out;
        for (const auto& e : array()) out.push_back(e.integer());
        return out;
    }
    std::vector<std::string> strings() const {
        std::vector<std::string> out;
        for (const auto& e : array()) out.push_back(e.str());
        return out;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [k, _] : std::get<Object>(v)) out.push_back(k);
        return out;
    }
};

class JsonReader {
  public:
    // Reads one value, then allows only blanks after it, so "1 2" fails with "text after the
    // value".
    static JsonValue parse(const std::string& text) {
        JsonReader r(text);
        JsonValue value = r.value();
        r.blanks();
        if (r.at_ != text.size()) r.fail("text after the value");
        return value;
    }

  private:
    // The reader keeps a reference to the text, so it must not outlive the string; parse keeps
    // both within one call.
    explicit JsonReader(const std::string& text) : s_(text) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(at_));
    }
    void blanks() {
        while (at_ < s_.size() &&
               (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r'))
            ++at_;
    }
    // Skips blanks before looking, so a caller can test for a separator without skipping first.
    bool take(char c) {
        blanks();
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected ") + c);
    }
    // Skips no blanks and matches a prefix only. "nullx" takes "null" and leaves "x", which then
    // fails as trailing text or as a missing separator.
    bool word(const char* w) {
        const std::string t(w);
        if (s_.compare(at_, t.size(), t) == 0) return at_ += t.size(), true;
        return false;
    }

    JsonValue value() {
        blanks();
        if (at_ >= s_.size()) fail("end of text");
        const char c = s_[at_];
        if (c == '{') {
            ++at_;
            JsonValue::Object o;
            // take skips blanks, so "{ }" also reads as an empty object.
            if (take('}')) return {o};
            do {
                // string() does not skip blanks itself, so the blanks before each key are skipped
                // here.
                blanks();
                std::string k = string();
                expect(':');
                o.emplace(std::move(k), value());
            } while (take(','));
            expect('}');
            return {o};
        }
        if (c == '[') {
            ++at_;
            JsonValue::Array a;
            if (take(']')) return {a};
            // The empty array is handled above. A trailing comma, as in "[1,]", sends "]" to
            // value(), where std::stod throws because no number starts there.
            do a.push_back(value());
            while (take(','));
            expect(']');
            return {a};
        }
        if (c == '"') return {string()};
        if (word("null")) return {nullptr};
        if (word("true")) return {true};
        if (word("false")) return {false};
        std::size_t used = 0;
        // The second argument of std::stod reports how many characters were converted, and the
        // cursor moves past exactly those.
        const double d = std::stod(s_.substr(at_), &used);
        at_ += used;
        return {d};
    }

    std::string string() {
        if (at_ >= s_.size() || s_[at_] != '"') fail("expected a string");
        ++at_;
        std::string out;
        while (at_ < s_.size() && s_[at_] != '"') {
            const char c = s_[at_++];
            // The cast to unsigned char keeps bytes 0x80 and above, negative as signed char, from
            // counting as control characters, so UTF-8 passes through unchanged. A raw newline or
            // tab inside a string fails here.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) fail("escape at the end");
            const char e = s_[at_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    const unsigned cp = std::stoul(s_.substr(at_, 4), nullptr, 16);
                    at_ += 4;
                    marrowick::appendUtf8(out, cp);
                    break;
                }
                default:
                    fail("unknown escape");
            }
        }
        // The loop also stops at the end of the text, so only a closing quote at the cursor counts
        // as the string's end.
        if (at_ >= s_.size()) fail("unterminated string");
        ++at_;
        return out;
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

}  // namespace marrowick::testing
