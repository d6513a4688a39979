/*
 * Reads and writes the five ini.dat values. readSettingsValues splits the file into fields,
 * writeSettingsValues writes them back one a line with CR LF, and writeAdviceSetting chains the
 * two to change the advice value while keeping the others.
 */
#include "world/settings.hpp"

#include "world/files.hpp"

namespace marrowick {

std::optional<SettingsValues> readSettingsValues(const std::filesystem::path& file) {
    auto content = readWholeFile(file);
    if (!content) return std::nullopt;
    SettingsValues values;
    std::size_t n = 0;
    std::size_t i = 0;
    const Text& s = *content;
    // Fields past the fifth are ignored, and a file with fewer leaves the remaining values empty.
    while (i < s.size() && n < values.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        Text field;
        if (i < s.size() && s[i] == '"') {
            std::size_t close = s.find('"', i + 1);
            field = s.substr(i + 1, close == npos ? npos : close - i - 1);
            // After a closing quote, anything up to the next separator is skipped and dropped, so
            // `"a,b" x,c` gives a,b and then c.
            i = close == npos ? s.size() : close + 1;
            while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') ++i;
        } else {
            std::size_t end = s.find_first_of(",\r\n", i);
            if (end == npos) end = s.size();
            field = s.substr(i, end - i);
            while (!field.empty() && field.back() == ' ') field.pop_back();
            i = end;
        }
        values[n++] = field;
        // One separator ends the field; CR LF counts as one.
        if (i < s.size() && s[i] == '\r') ++i;
        if (i < s.size() && (s[i] == '\n' || s[i] == ',')) ++i;
    }
    return values;
}

bool writeSettingsValues(const std::filesystem::path& file, const SettingsValues& values) {
    Text content;
    // A value holding a comma is quoted, or it would come back as two values.
    for (const Text& v : values) content += (v.find(',') != npos ? "\"" + v + "\"" : v) + "\r\n";
    return writeFileReplacing(file, content);
}

bool adviceSettingOn(const SettingsValues& values) {
    return !equalsIgnoreCase(values[kAdviceSetting], kSettingOff);
}

bool writeAdviceSetting(const std::filesystem::path& readFrom, const std::filesystem::path& writeTo,
                        bool on) {
    // An unreadable source gives five empty values, so only the advice value is written non-empty.
    SettingsValues values = readSettingsValues(readFrom).value_or(SettingsValues{});
    values[kAdviceSetting] = Text(on ? kSettingOn : kSettingOff);
    return writeSettingsValues(writeTo, values);
}

}  // namespace marrowick
