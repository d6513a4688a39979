#pragma once
// Just enough JSON for the front ends' machine output: objects, arrays, strings,
// integers, booleans and null, written on one line.

#include <string>
#include <string_view>
#include <vector>

namespace marrowick::cli {

// A JSON string literal with its quotes. The text is UTF-8; bytes that are not valid
// UTF-8 become U+FFFD, so the output is always valid JSON.
std::string jsonString(std::string_view utf8);

class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view utf8);
    JsonWriter& number(long long n);
    JsonWriter& boolean(bool b);
    JsonWriter& null();

    const std::string& text() const { return out_; }

  private:
    void beforeValue();
    std::string out_;
    std::vector<bool> firstInScope_;
    bool afterKey_ = false;
};

}  // namespace marrowick::cli
