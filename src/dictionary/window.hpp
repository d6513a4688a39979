#pragma once
// The dictionary window as a state machine: the searches, the entry on display, the
// buttons offered and the lesson list. The Qt window paints `view()` after every call
// and forwards the player's clicks and keys; the text front end drives the same object.
//
// Sizes are twips, 15 to a pixel. Texts are Windows-1250.

#include <array>
#include <filesystem>
#include <string_view>

#include "dictionary/dictfiles.hpp"
#include "dictionary/entry.hpp"
#include "dictionary/lesson.hpp"
#include "dictionary/lookup.hpp"
#include "dictionary/transcription.hpp"
#include "world/files.hpp"

namespace marrowick {

// What the word frame shows.
enum class EntryLayout { None, English, Czech, EnglishNotFound, CzechNotFound };

struct ResultButton {  // its caption is its index + 1
    bool visible = false;
    bool enabled = false;
};

struct PictureView {
    static constexpr int kPanel = 2295;  // the panel is a square of this side
    static constexpr int kBox = 2055;    // the picture fits into this square...
    static constexpr int kMargin = 120;  // ...this far from the panel's corner

    bool panelVisible = false;   // picPic
    std::filesystem::path file;  // the picture to load; empty when there is none
    bool loaded = false;         // the window loaded it; the rectangle below is set
    int left = 0;                // inside the panel
    int top = 0;
    int width = 0;
    int height = 0;
};

// The size and place of a picture of that natural size inside the panel.
PictureView fitPicture(int naturalWidth, int naturalHeight);

struct DictionaryView {
    static constexpr int kHeight = 2910;
    static constexpr int kOpeningWidth = 9585;  // when created, to centre it
    static constexpr int kNarrowWidth = 7105;
    static constexpr int kWideWidth = 9580;  // with the picture panel
    static constexpr int kCloseMarkFromRight = 380;

    Text searchText;  // text1
    Direction direction = Direction::English;
    EntryLayout layout = EntryLayout::None;
    int displays = 0;   // counts the entries shown, so a painter sees a new one
    Text searchedWord;  // the word of the latest search, after trimming

    Text headword;                // lblEng
    Text grammarNote;             // lblGrm, hidden
    Text irregular;               // lblIrreg
    Text translation;             // lblCze
    Text definition;              // txtDef
    Text pictureName;             // lblPic, hidden
    Text recording;               // lblRec, hidden
    Text transcription;           // lblTsc, hidden: converted once the strip is drawn
    Text soundFile;               // lblSnd, hidden: the resolved recording's file name
    bool speakerEnglish = false;  // imgSnd, beside the headword
    bool speakerCzech = false;    // imgSndCz, beside the translation
    TranscriptionStrip strip;     // frmPrn; placed left of imgSnd by the painter
    bool coverVisible = false;    // lblHideCz over the translation
    PictureView picture;
    bool installMessageVisible = false;

    bool addEnabled = false;   // "Add to Lesson"
    bool prevEnabled = false;  // "< Prev"
    bool nextEnabled = false;  // "Next >"
    std::array<ResultButton, 9> results{};
    int width = kOpeningWidth;
};

class DictionaryWindow {
  public:
    // Creating the window reads the lesson list.
    explicit DictionaryWindow(const GameFolder& folder);
    DictionaryWindow(const DictionaryWindow&) = delete;
    DictionaryWindow& operator=(const DictionaryWindow&) = delete;

    const DictionaryView& view() const { return view_; }
    const DictionarySearch& results() const { return search_; }
    const Lesson& lesson() const { return lesson_; }

    // The window became active: it narrows and searches what the search box holds.
    // Returns whether a search ran.
    bool activate();
    void setSearchText(std::string_view text) { view_.searchText = text; }
    void setDirection(Direction direction) { view_.direction = direction; }
    // Which recording plays from the next entry on, where the bank has both.
    void setAccent(Accent accent) { accent_ = accent; }
    Accent accent() const { return accent_; }
    // ">" or Enter in the search box. Returns whether a search ran.
    bool search();
    // Double-click in the definition box with text selected there.
    bool searchSelection(std::string_view selected);
    void chooseResult(int index);  // result button 0 to 8
    void previous();               // "< Prev"
    void next();                   // "Next >"
    // A click on the cover label, or a key while "Cz - Eng" has the focus.
    void uncoverTranslation() { view_.coverVisible = false; }
    void addToLesson();
    void clickSpeaker();
    // The painter loaded the picture of `view().picture.file`; natural size in twips.
    void pictureLoaded(int naturalWidth, int naturalHeight);

    // The recording to play now (the painter waits 40 ms first), once; empty when none.
    std::filesystem::path takeSound();

    // The window closes: the lesson is written if words were added. A failure is
    // for the player to see.
    LessonSaveResult close();

  private:
    void hideResults();
    void offerResults(int count);
    void rebuildResults();
    void showEnglishEntry();
    void showCzechEntry();
    void showNotFound(EntryLayout layout);
    void showSound(const DictionaryEntry& entry, bool englishLayout);
    int group() const { return search_.currentSlot() / 10; }

    DictionaryFiles files_;
    DictionarySearch search_;
    Lesson lesson_;
    DictionaryView view_;
    std::filesystem::path pendingSound_;
    Accent accent_ = Accent::American;
};

}  // namespace marrowick
