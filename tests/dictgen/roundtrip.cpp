// Reads every transcription of a built dictionary with the core's notation reader
// and compares the phonetic symbols it draws with the IPA the generator wrote the
// notation from (its side file, headword TAB notation TAB IPA ...).
//   dictionary_roundtrip GAME_DIR TRANSCRIPTIONS_TSV
// Fails when a transcription draws other symbols, or a symbol without a glyph.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/transcription.hpp"
#include "world/text.hpp"

using namespace marrowick;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so CR LF pairs reach crlfLines unchanged.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Splits on CR LF only, so a lone LF stays inside a line. Text after the last CR LF is dropped:
// "a\r\nb" gives just {"a"}.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dictionary_roundtrip GAME_DIR TRANSCRIPTIONS_TSV\n");
        return 2;
    }
    std::map<std::string, std::string> ipaOf;  // headword (UTF-8) -> IPA drawn
    std::ifstream side(argv[2]);
    // Empty lines and lines starting with '#' are skipped, rows with fewer than three
    // tab-separated fields are ignored, and a repeated headword keeps the IPA of its last row.
    for (std::string line; std::getline(side, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
        if (fields.size() >= 3) ipaOf[fields[0]] = fields[2];
    }

    long checked = 0, differ = 0, noGlyph = 0, unknown = 0;
    std::map<std::string, long> missingSymbols;
    for (const auto& file : fs::directory_iterator(fs::path(argv[1]) / "Dictionary" / "Eng")) {
        const std::vector<std::string> lines = crlfLines(readAll(file.path()));
        // Records are seven lines long, and the sixth (index 5) is the sound field. The i + 7 <=
        // size test stops before a record cut short at the file's end.
        for (std::size_t i = 0; i + 7 <= lines.size(); i += 7) {
            const std::string& field = lines[i + 5];
            const SoundField sound = splitSoundField(field);
            // A record without a transcription is neither counted nor checked.
            if (sound.transcription.empty()) continue;
            const std::string headword = cp1250ToUtf8(lines[i]);
            const Text converted = convertTranscription(sound.transcription);
            // Every symbol without a glyph is counted by its UTF-8 form, even when the headword
            // then turns out to be missing from the side file.
            for (char c : converted)
                if (!glyphFor(c)) {
                    ++noGlyph;
                    ++missingSymbols[cp1250ToUtf8(std::string(1, c))];
                }
            const auto expected = ipaOf.find(headword);
            // checked counts every record with a transcription, those missing from the side file
            // included.
            ++checked;
            if (expected == ipaOf.end()) {
                ++unknown;
                continue;
            }
            const Text drawn = transcriptionIpa(converted);
            // Because of &&, differ is incremented only when the symbols differ. Only the first
            // ten differences are printed, and later ones are still counted.
            if (drawn != expected->second && ++differ <= 10)
                std::printf("%s: %s draws %s, not %s\n", headword.c_str(),
                            cp1250ToUtf8(sound.transcription).c_str(), drawn.c_str(),
                            expected->second.c_str());
        }
    }
    std::printf(
        "round trip: %ld transcriptions read, %ld draw other symbols than their IPA, "
        "%ld without their IPA in the side file, %ld symbols without a glyph\n",
        checked, differ, unknown, noGlyph);
    for (const auto& [symbol, count] : missingSymbols)
        std::printf("  no glyph for '%s': %ld\n", symbol.c_str(), count);
    // Success needs at least one transcription and no difference, unknown headword or missing
    // glyph, so an empty dictionary folder fails. A wrong argument count returns 2 instead.
    return checked > 0 && differ == 0 && unknown == 0 && noGlyph == 0 ? 0 : 1;
}
