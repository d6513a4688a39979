/*
 * Tests the pronunciation side of an entry. convertTranscription turns the dictionary's plain-text
 * notation into glyph symbols, transcriptionIpa renders those symbols as IPA text, and
 * drawTranscription lays them out as a strip of glyph cells. splitSoundField separates a sound
 * field into its recording and its transcription, and resolveSoundFile picks the recording to play
 * from the sound bank by accent. The last test checks that names taken from the data only reach
 * files inside the sound and picture banks.
 */
#include "dictionary/transcription.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dictionary/dictionary_tree.hpp"

namespace marrowick {
namespace {

using testing::DictionaryTree;

// A lone "a" becomes "^" and "ae" becomes "@", while "ai" and "au" stay as they are. Pairs such as
// "dh", "sh", "th", "zh" and "NG" become one symbol, and "x" becomes "ks". Bare long vowels gain a
// length mark, "i:" and "u:" take the accented vowel, and other letters keep their case.
TEST(Transcription, TheNotationBecomesGlyphSymbols) {
    // Windows-1250: á E1, í ED, ó F3, ú FA, ů F9, č E8, ď EF, ň F2, š 9A, ť 9D, ž 9E.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ha:t", "h\xE1:t"},
        {"kat", "k^t"},
        {"kait", "kait"},
        {"kaut", "kaut"},
        {"kaet", "k@t"},
        {"a.", "a."},
        {"\xA7ofis", "'ofis"},
        {"\xB4"
         "ai",
         "'ai"},
        {"bo:l", "bq:l"},
        {"b\xF3:l", "bq:l"},
        {"gou", "g.u"},
        {"boi", "bqi"},
        {"\xE8"
         "ein",
         "t\x9A"
         "ein"},
        {"siks", "siks"},
        {"six", "siks"},
        {"\xE1", "\xE1:"},
        {"\xE1:", "\xE1:"},
        {"\xED", "\xED:"},
        {"i:", "\xED:"},
        {"\xED:", "\xED:"},
        {"\xF3", "q:"},
        {"\xFA", "\xFA:"},
        {"\xF9", "\xFA:"},
        {"u:", "\xFA:"},
        {"3", "3:"},
        {"3:", "3:"},
        {"b.:d", "b3:d"},
        {"dhis", "\xEFis"},
        {"siNG", "si\xF2"},
        {"ship", "\x9Aip"},
        {"thin", "\x9Din"},
        {"vizhn", "vi\x9En"},
        {"bank", "b^\xF2k"},
        {"HA:T", "H\xE1:T"},
        {"", ""},
        {"a", "^"},
        {"x", "ks"},
    };
    for (const auto& [notation, symbols] : cases)
        EXPECT_EQ(convertTranscription(notation), symbols) << notation;
}

// ý becomes a single short-i symbol, while "i:" keeps the long i. The capital form gives the same
// IPA.
TEST(Transcription, TheHappyVowelIsShortIWhileSeeKeepsItsLength) {
    // "ý" (FD): city, very, happy, lady, coffee, chewy end in the weak short i; see, tree and
    // maybe keep the long i, sit and the first vowel of busy the i of "i".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"'sit\xFD", "\u02C8s\u026Ati"},
        {"'ver\xFD", "\u02C8veri"},
        {"'haep\xFD", "\u02C8h\u00E6pi"},
        {"'leid\xFD", "\u02C8le\u026Adi"},
        {"'kof\xFD", "\u02C8k\u0252fi"},
        {"'tsh\xFA:\xFD", "\u02C8t\u0283u\u02D0i"},
        {"'si:", "\u02C8si\u02D0"},
        {"'tri:", "\u02C8tri\u02D0"},
        {"'meibi:", "\u02C8me\u026Abi\u02D0"},
        {"'sit", "\u02C8s\u026At"},
        {"'biz\xFD", "\u02C8b\u026Azi"},
        {"'HAEP\xDD", "\u02C8h\u00E6pi"},
    };
    for (const auto& [notation, ipa] : cases)
        EXPECT_EQ(transcriptionIpa(convertTranscription(notation)), ipa) << notation;
    // One glyph for the short vowel, two (í and the length mark) for the long one.
    EXPECT_EQ(drawTranscription("'sit\xFD").cells.size(), 5u);
    EXPECT_EQ(drawTranscription("'si:").cells.size(), 4u);
    EXPECT_STREQ(drawTranscription("'sit\xFD").cells.back().glyph->picture, "imgii");
}

// ü likewise becomes one short-u symbol, while "u:" and a lone ú become ú plus the length mark.
TEST(Transcription, TheWeakUBeforeAVowelIsShortUWhileFoodAndBookKeepTheirs) {
    // "ü" (FC): situation, actual, influence have the weak short u; food keeps the long u,
    // book the u of "u", and "ú" alone is still long.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sitsh\xFC'eish,n", "s\u026At\u0283u\u02C8e\u026A\u0283\u1D4An"},
        {"'aektsh\xFC.l", "\u02C8\u00E6kt\u0283u\u0259l"},
        {"'infl\xFC.ns", "\u02C8\u026Anflu\u0259ns"},
        {"'ju:zh\xFC.l", "\u02C8ju\u02D0\u0292u\u0259l"},
        {"'fu:d", "\u02C8fu\u02D0d"},
        {"'buk", "\u02C8b\u028Ak"},
        {"'bl\xFA", "\u02C8blu\u02D0"},
        {"'AEKTSH\xDC.L", "\u02C8\u00E6kt\u0283u\u0259l"},
    };
    for (const auto& [notation, ipa] : cases)
        EXPECT_EQ(transcriptionIpa(convertTranscription(notation)), ipa) << notation;
    // One glyph for the short vowel, two (ú and the length mark) for the long one.
    EXPECT_EQ(drawTranscription("d\xFC").cells.size(), 2u);
    EXPECT_EQ(drawTranscription("du:").cells.size(), 3u);
    EXPECT_STREQ(drawTranscription("d\xFC").cells.back().glyph->picture, "imgu2");
}

TEST(Transcription, SymbolsAreShownAsTheirIpaLetters) {
    EXPECT_EQ(transcriptionIpa(convertTranscription("ha:t")), "h\u0251\u02D0t");
    // The section-sign notation gives the stress mark, and the blank between the words passes
    // through.
    EXPECT_EQ(transcriptionIpa(convertTranscription("\xA7"
                                                    "dhis ship")),
              "\u02C8\u00F0\u026As \u0283\u026Ap");
    // A symbol without a glyph, like "y", passes through unchanged, while the other characters are
    // still mapped.
    EXPECT_EQ(transcriptionIpa("y\xF8,"), "y\u02B3\u1D4A");  // no glyph: as it is
}

TEST(Transcription, TheStripHasOneCellPerSymbolWithTheTableWidths) {
    const TranscriptionStrip strip = drawTranscription("ha:t");
    ASSERT_EQ(strip.cells.size(), 4u);
    std::vector<int> lefts, widths;
    for (const GlyphCell& c : strip.cells) {
        lefts.push_back(c.left);
        widths.push_back(c.width);
        EXPECT_EQ(c.top, 20);
        EXPECT_EQ(c.height, 195);
    }
    // Cells start at left 20, and each left is the previous left plus its width: 20+135=155,
    // 155+135=290, 290+60=350.
    EXPECT_THAT(lefts, ::testing::ElementsAre(20, 155, 290, 350));
    EXPECT_THAT(widths, ::testing::ElementsAre(135, 135, 60, 105));
    EXPECT_STREQ(strip.cells[1].glyph->picture, "imga2");
    // The strip ends at the last cell, 350+105=455, and its height 235 is 20 + 195 + 20.
    EXPECT_EQ(strip.width, 455);
    EXPECT_EQ(strip.height, 235);
    EXPECT_EQ(strip.converted, "h\xE1:t");

    // A symbol without a glyph is a blank cell; capitals find their glyph.
    const TranscriptionStrip odd = drawTranscription("yM");
    EXPECT_STREQ(odd.cells[0].glyph->picture, "imgspc");
    EXPECT_STREQ(odd.cells[1].glyph->picture, "imgm");
    // The expected width counts in steps of 15 after the left margin of 20: four steps for the
    // blank cell and fourteen for "m".
    EXPECT_EQ(odd.width, 20 + 4 * 15 + 14 * 15);
}

TEST(Transcription, AtMostNineteenSymbolsAreDrawn) {
    EXPECT_EQ(drawTranscription(std::string(19, 's')).cells.size(), 19u);
    // Eighteen "s" plus "xs" convert to 21 symbols because "x" becomes "ks". Only the first 19 are
    // drawn, so cell 18 is the "k" and the width is 20 plus 19 cells of 8*15.
    const TranscriptionStrip longer = drawTranscription(std::string(18, 's') + "xs");
    EXPECT_EQ(longer.converted.size(), 21u);
    ASSERT_EQ(longer.cells.size(), 19u);
    EXPECT_STREQ(longer.cells[18].glyph->picture, "imgk");
    EXPECT_EQ(longer.width, 20 + 19 * 8 * 15);
}

// The recording runs up to and including the first ".wav", matched in any case. The transcription
// is everything after the first bar, further bars included, and a field with neither gives two
// empty parts.
TEST(SoundField, TheRecordingEndsAtTheFirstWavAndTheTranscriptionFollowsTheBar) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"house.br.wav|haus", "house.br.wav", "haus"},
        {"|haus", "", "haus"},
        {"house.WAV", "house.WAV", ""},
        {"a.wav.wav|x|y", "a.wav", "x|y"},
        {"haus", "", ""},
        {"", "", ""},
    };
    for (const auto& [field, recording, transcription] : cases) {
        const SoundField parts = splitSoundField(field);
        EXPECT_EQ(parts.recording, recording) << field;
        EXPECT_EQ(parts.transcription, transcription) << field;
    }
}

// The stem comes from the recording with its accent and ".wav" ending removed, or from the
// headword when the field names none. stem.am.wav is preferred, then stem.wav, and only then the
// recording the field names. The returned name keeps the stem's spelling, as "HOUSE.am.wav" shows.
TEST(SoundField, TheAmericanRecordingIsPreferredWhicheverTheFieldNames) {
    struct Case {
        std::vector<std::string> bank;
        std::string recording;
        std::string headword;
        std::string played;
    };
    const std::vector<Case> cases = {
        {{"house.am.wav"}, "house.br.wav", "house", "house.am.wav"},
        {{"house.br.wav"}, "house.br.wav", "house", "house.br.wav"},
        {{"house.wav", "house.br.wav"}, "house.br.wav", "house", "house.wav"},
        {{"house.am.wav", "house.wav"}, "house.wav", "house", "house.am.wav"},
        {{"cat.wav"}, "", "cat", "cat.wav"},
        {{"house.am.wav"}, "HOUSE.AM.WAV", "house", "HOUSE.am.wav"},
        {{"\xE8"
          "aj.wav"},
         "",
         "\xC8"
         "AJ",
         "\xC8"
         "AJ.wav"},
        {{"dog.wav"}, "", "cat", ""},
        {{}, "", "", ""},
    };
    for (const Case& c : cases) {
        DictionaryTree tree;
        // Bank names are written in UTF-8, so the Czech case checks that a Windows-1250 headword
        // finds a bank file spelled in another letter case.
        for (const auto& name : c.bank) tree.sound(cp1250ToUtf8(name));
        DictionaryFiles files(tree.folder());
        EXPECT_EQ(resolveSoundFile(files, c.recording, c.headword), c.played) << c.recording;
    }
}

// The player who chose British hears the British recording where the bank has one,
// and otherwise whatever recording there is.
TEST(SoundField, TheBritishChoicePrefersTheBritishRecording) {
    struct Case {
        std::vector<std::string> bank;
        std::string recording;
        std::string played;
    };
    // With the British choice, stem.br.wav comes first, then stem.wav, then stem.am.wav. An empty
    // recording falls back to the "house" headword.
    const std::vector<Case> cases = {
        {{"house.am.wav", "house.br.wav"}, "house.am.wav", "house.br.wav"},
        {{"house.am.wav", "house.wav", "house.br.wav"}, "", "house.br.wav"},
        {{"house.am.wav", "house.wav"}, "house.br.wav", "house.wav"},
        {{"house.am.wav"}, "house.br.wav", "house.am.wav"},
        {{}, "house.am.wav", ""},
    };
    for (const Case& c : cases) {
        DictionaryTree tree;
        for (const auto& name : c.bank) tree.sound(name);
        DictionaryFiles files(tree.folder());
        EXPECT_EQ(resolveSoundFile(files, c.recording, "house", Accent::British), c.played)
            << c.recording;
    }
}

// Files are planted at the folder root, directly in Dictionary and in a subfolder of each bank.
// Parent references with either slash, subfolder paths, drive prefixes, an absolute path, "..",
// "." and a name with an embedded NUL must all resolve to nothing, whether given as the recording
// or as the headword.
TEST(Banks, NamesFromTheDataFindFilesOnlyInsideTheirBank) {
    DictionaryTree tree;
    tree.dir.write("secret.am.wav", "x");
    tree.dir.write("Dictionary/secret.wav", "x");
    tree.dir.write("Dictionary/secret.png", "x");
    tree.sound("sub/inner.wav").picture("sub/inner.png").sound("plain.wav").picture("plain.png");
    DictionaryFiles files(tree.folder());
    const std::string outside = (tree.dir.path() / "secret.am.wav").string();
    for (const std::string& recording : std::vector<std::string>{
             "../secret.wav", "..\\secret.wav", "../../secret.wav", "sub/inner.wav",
             "sub\\inner.wav", "C:secret.wav", "c:\\secret.wav", outside, "..", "."}) {
        EXPECT_EQ(resolveSoundFile(files, recording, "x"), "") << recording;
        EXPECT_EQ(resolveSoundFile(files, "", recording), "") << recording;
    }
    for (const std::string& name :
         std::vector<std::string>{"../secret.png", "..\\secret.png", "sub/inner.png", "/etc/hosts",
                                  "C:plain.png", std::string("plain.png\0x", 11)})
        EXPECT_TRUE(files.pictureBankFile(name).empty()) << name;
    // Plain names inside the bank are found. Picture names match regardless of case and return the
    // path of the file as it is stored.
    EXPECT_EQ(resolveSoundFile(files, "plain.wav", "x"), "plain.wav");
    EXPECT_EQ(files.pictureBankFile("PLAIN.PNG"), tree.dir.path() / "Dictionary/PicBank/plain.png");
}

}  // namespace
}  // namespace marrowick
