#pragma once
// The recording and the transcription of an entry's sound field: which recording of
// the sound bank plays, and the transcription turned into phonetic symbols laid out
// one cell per symbol. Sizes are twips, 15 to a pixel.

#include <string_view>
#include <vector>

#include "dictionary/dictfiles.hpp"
#include "world/text.hpp"

namespace marrowick {

struct SoundField {
    Text recording;      // up to and including the first ".wav"; empty without one
    Text transcription;  // after the first "|"; empty without one
};
SoundField splitSoundField(std::string_view soundField);

// The accent the player would rather hear; American unless the player chose British.
enum class Accent { American, British };

// The file name in "Dictionary\SndBank\" of the recording to play, or empty: the
// recording of the base name in the chosen accent first, then the neutral one, then
// the other accent's.
Text resolveSoundFile(DictionaryFiles& files, std::string_view recording, std::string_view headword,
                      Accent accent = Accent::American);

// The plain-keyboard notation turned into the symbols of the glyph table. Long vowels
// are written with a colon or an accented letter ("i:", "í"); "ý" is the short i that
// ends happy and city (/i/, not the /ɪ/ of "i" nor the /iː/ of see), and "ü" the short u
// before a vowel of situation and actual (/u/, not the /ʊ/ of "u" nor the /uː/ of food).
Text convertTranscription(std::string_view transcription);

struct Glyph {
    char symbol;          // Windows-1250
    const char* picture;  // the glyph picture's name
    const char* ipa;      // the phonetic symbol it shows, UTF-8
    int widthPixels;
};
// The glyph of a converted symbol (case ignored), or null when it has none.
const Glyph* glyphFor(char symbol);
const Glyph& blankGlyph();

// The symbols in IPA, UTF-8; a symbol without a glyph stands as it is.
Text transcriptionIpa(std::string_view converted);

struct GlyphCell {
    const Glyph* glyph;  // the blank glyph for a symbol that has none
    int left;            // twips from the strip's left edge
    int top;
    int width;
    int height;
};

struct TranscriptionStrip {
    static constexpr int kMaxSymbols = 19;
    static constexpr int kGlyphHeight = 195;
    static constexpr int kTop = 780;  // from the top of the word area
    static constexpr int kGapBeforeSpeaker = 20;

    bool visible = false;
    Text converted;  // the whole converted text; the cells show at most 19 symbols
    std::vector<GlyphCell> cells;
    int width = 0;
    int height = 0;
};
TranscriptionStrip drawTranscription(std::string_view transcription);

}  // namespace marrowick
