/*
 * Splits an entry's sound field into a recording name and a transcription and picks the sound-bank
 * file to play. It also turns the plain-keyboard transcription into glyph-table symbols.
 * transcriptionIpa turns the converted symbols into UTF-8 phonetic text. drawTranscription lays
 * them out as glyph cells in twips. Glyphs are found case-insensitively in one table, whose last
 * entry, the space, is drawn for any symbol without a glyph.
 */
#include "dictionary/transcription.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace marrowick {

namespace {

// Table widths are pixels; a 9-pixel glyph is 135 twips wide.
constexpr int kTwipsPerPixel = 15;

// The glyph set of the IPA style, symbols in Windows-1250.
constexpr std::array<Glyph, 41> kGlyphs = {{
    {'^', "imgA", "\xCA\x8C", 9},
    {'\xE1', "imga2", "\xC9\x91", 9},  // á
    {'a', "imga3", "a", 9},
    {'\'', "imgapostrophe", "\xCB\x88", 6},
    {'@', "imgae", "\xC3\xA6", 14},
    {'b', "imgb", "b", 9},
    {':', "imglong", "\xCB\x90", 4},
    {'d', "imgd", "d", 9},
    {'\xEF', "imgdh", "\xC3\xB0", 9},  // ď
    {'e', "imge", "e", 9},
    {'3', "imgee", "\xC9\x9C", 9},
    {'f', "imgf", "f", 6},
    {'g', "imgg", "g", 9},
    {'h', "imgh", "h", 9},
    {'i', "imgi", "\xC9\xAA", 5},
    {'\xED', "imgii", "i", 4},  // í
    {'j', "imgj", "j", 6},
    {'k', "imgk", "k", 8},
    {'l', "imgl", "l", 4},
    {'m', "imgm", "m", 14},
    {'n', "imgn", "n", 9},
    {'\xF2', "imgng", "\xC5\x8B", 9},  // ň
    {'o', "imgo", "\xC9\x92", 9},
    {'0', "imgoh", "o", 9},
    {'q', "imgoo", "\xC9\x94", 9},
    {'p', "imgp", "p", 9},
    {'r', "imgr", "r", 6},
    {'\xF8', "imgrr", "\xCA\xB3", 7},  // ř: a raised r
    {'s', "imgs", "s", 8},
    {'\x9A', "imgsh", "\xCA\x83", 7},  // š
    {'t', "imgt", "t", 7},
    {'\x9D', "imgth", "\xCE\xB8", 9},  // ť
    {'u', "imgu", "\xCA\x8A", 9},
    {'\xFA', "imgu2", "u", 9},  // ú
    {'.', "imguh", "\xC9\x99", 9},
    {',', "imguhu", "\xE1\xB5\x8A", 8},  // a raised schwa
    {'v', "imgv", "v", 9},
    {'w', "imgw", "w", 13},
    {'z', "imgz", "z", 8},
    {'\x9E', "imgzh", "\xCA\x92", 9},  // ž
    {' ', "imgspc", " ", 4},
}};

bool oneOf(std::string_view s, std::initializer_list<std::string_view> options) {
    return std::any_of(options.begin(), options.end(),
                       [&](std::string_view o) { return equalsIgnoreCase(s, o); });
}

// Cuts the suffix when the name ends with it, case ignored.
void cutSuffix(Text& name, std::string_view suffix) {
    if (endsWithIgnoreCase(name, suffix)) name.resize(name.size() - suffix.size());
}

}  // namespace

SoundField splitSoundField(std::string_view soundField) {
    SoundField parts;
    // The parts are found independently: "cat.am.wav|kaet" gives "cat.am.wav" and "kaet", and
    // "|kaet" alone gives an empty recording.
    const std::size_t wav = findIgnoreCase(soundField, ".wav");
    if (wav != npos) parts.recording = soundField.substr(0, wav + 4);
    const std::size_t bar = soundField.find('|');
    if (bar != npos) parts.transcription = soundField.substr(bar + 1);
    return parts;
}

Text resolveSoundFile(DictionaryFiles& files, std::string_view recording, std::string_view headword,
                      Accent accent) {
    Text name(recording.empty() ? headword : recording);
    // Without a recording the headword is the base name; the cuts run in this order, so
    // "cat.br.wav" loses ".wav", then ".br", and ends as "cat".
    cutSuffix(name, ".wav");
    cutSuffix(name, ".am");
    cutSuffix(name, ".br");
    const bool british = accent == Accent::British;
    // For American the tries are "cat.am.wav", "cat.wav", "cat.br.wav"; the first with a non-empty
    // sound-bank result is returned.
    for (const char* extension :
         {british ? ".br.wav" : ".am.wav", ".wav", british ? ".am.wav" : ".br.wav"}) {
        const Text candidate = name + extension;
        if (!files.soundBankFile(candidate).empty()) return candidate;
    }
    return {};
}

Text convertTranscription(std::string_view transcription) {
    // The two spaces let c2 read two characters at the last symbol; no pair rule holds a space, so
    // a two-character step is never taken there.
    const Text padded = Text(transcription) + "  ";
    Text out;
    std::size_t i = 0;
    // Branches are tried top to bottom and the first wins, so a letter left out of its own branch
    // falls through to later pairs or to the plain copy: "kaet" becomes "k@t", "ai" stays "ai", a
    // lone "a" becomes "^".
    while (i < transcription.size()) {
        const char c1 = toLowerChar(padded[i]);
        const std::string_view c2 = std::string_view(padded).substr(i, 2);
        const auto is = [&](std::initializer_list<std::string_view> options) {
            return oneOf(c2, options);
        };
        std::string_view emit;
        std::size_t step = 1;
        // An accented vowel alone, or a plain or accented vowel before a colon, gives the accented
        // symbol with one colon, so "i:" and "í" both become "í:"; "3" and ".:" likewise give
        // "3:".
        if (c1 == '\xE1' && !is({"\xE1:"})) {  // á
            emit = "\xE1:";
        } else if (is({"a:", "\xE1:"})) {
            emit = "\xE1:", step = 2;
        } else if (c1 == 'a' && !is({"ai", "au", "ae", "a."})) {
            emit = "^";
        } else if (is({"ae"})) {
            emit = "@", step = 2;
        } else if (c1 == '3' && !is({"3:"})) {
            emit = "3:";
        } else if (is({".:"})) {
            emit = "3:", step = 2;
        } else if (is({"dh"})) {
            emit = "\xEF", step = 2;                  // ď
        } else if (c1 == '\xED' && !is({"\xED:"})) {  // í
            emit = "\xED:";
        } else if (is({"i:", "\xED:"})) {
            emit = "\xED:", step = 2;
        } else if (c1 == '\xFD') {  // ý
            // The weak final i of happy and city: the í glyph without the length mark,
            // since í alone stands for the long vowel of see.
            emit = "\xED";
        } else if (c1 == '\xFC') {  // ü
            // The weak u before a vowel of situation and actual: the ú glyph without the
            // length mark, neither the long u of food nor the u of book.
            emit = "\xFA";
        } else if (is({"ng"})) {
            emit = "\xF2", step = 2;                  // ň
        } else if (c1 == '\xF3' && !is({"\xF3:"})) {  // ó
            emit = "q:";
        } else if (is({"oi"})) {
            emit = "qi", step = 2;
        } else if (is({"\xF3:", "o:"})) {
            emit = "q:", step = 2;
        } else if (is({"ou"})) {
            emit = ".u", step = 2;
        } else if (is({"sh"})) {
            emit = "\x9A", step = 2;  // š
        } else if (is({"th"})) {
            emit = "\x9D", step = 2;  // ť
        } else if (is({"u:", "\xFA:"})) {
            emit = "\xFA:", step = 2;
        } else if (c1 == '\xFA' || c1 == '\xF9') {  // ú, ů
            emit = "\xFA:";
        } else if (is({"zh"})) {
            emit = "\x9E", step = 2;  // ž
        } else if (c1 == '\xE8') {    // č
            emit = "t\x9A";
        } else if (c1 == 'x') {
            emit = "ks";
        } else if (c1 == '\xA7' || c1 == '\xB4') {  // § and the acute accent
            emit = "'";
        } else if (is({"nk"})) {
            emit = "\xF2k", step = 2;
        } else {
            emit = std::string_view(padded).substr(i, 1);
        }
        out += emit;
        i += step;
    }
    return out;
}

const Glyph* glyphFor(char symbol) {
    // The first table entry whose symbol equals the folded character is returned.
    const char folded = toLowerChar(symbol);
    for (const Glyph& g : kGlyphs)
        if (g.symbol == folded) return &g;
    return nullptr;
}

const Glyph& blankGlyph() {
    return kGlyphs.back();
}

Text transcriptionIpa(std::string_view converted) {
    Text out;
    for (char c : converted) {
        // "k@t" gives "k", the "@" glyph's IPA, then "t"; a symbol not in the table is converted
        // from Windows-1250 alone.
        if (const Glyph* g = glyphFor(c))
            out += g->ipa;
        else
            out += cp1250ToUtf8(std::string_view(&c, 1));
    }
    return out;
}

TranscriptionStrip drawTranscription(std::string_view transcription) {
    TranscriptionStrip strip;
    strip.visible = true;
    strip.converted = convertTranscription(transcription);
    // Only the first 19 symbols get cells; converted keeps the rest.
    const std::size_t n =
        std::min<std::size_t>(strip.converted.size(), TranscriptionStrip::kMaxSymbols);
    // Cells start 20 twips in and 20 down: "k@t" gives widths 120, 210 and 105 at x 20, 140 and
    // 350, and a strip width of 455.
    int x = 20;
    for (std::size_t i = 0; i < n; ++i) {
        const Glyph* g = glyphFor(strip.converted[i]);
        if (!g) g = &blankGlyph();
        const int width = g->widthPixels * kTwipsPerPixel;
        strip.cells.push_back({g, x, 20, width, TranscriptionStrip::kGlyphHeight});
        x += width;
    }
    // The width ends at the last cell's right edge, with no right margin; the height adds 20 twips
    // above and 20 below the glyphs.
    strip.width = x;
    strip.height = TranscriptionStrip::kGlyphHeight + 40;
    return strip;
}

}  // namespace marrowick
