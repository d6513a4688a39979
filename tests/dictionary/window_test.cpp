/*
 * Tests DictionaryWindow, which ties the search, the sound and picture banks and the lesson to a
 * DictionaryView that describes what the window shows. Each test fills a DictionaryTree, types or
 * selects a word and then checks the view. The checks cover the layout, the shown fields, the nine
 * result buttons, paging between search groups, the speaker and the queued sound, the
 * transcription strip, the picture panel and window width, and the lesson written on close.
 * fitPicture's fitting into a square is tested on its own at the end.
 */
#include "dictionary/window.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dictionary/dictionary_tree.hpp"

namespace marrowick {
namespace {

using testing::DictionaryTree;
using ::testing::ElementsAre;

class WindowTest : public ::testing::Test {
  protected:
    // Both irregular lists are written so the install message stays hidden in tests that don't set
    // it up themselves.
    WindowTest() { tree.irregular({"mouse", "+mice"}, {"go", "+went", "+gone"}); }

    DictionaryWindow& window() {
        // The window is created lazily so each test can fill tree before the window reads the
        // folder.
        if (!window_) window_ = std::make_unique<DictionaryWindow>(tree.folder());
        return *window_;
    }
    const DictionaryView& view() { return window().view(); }
    bool search(const std::string& text) {
        window().setSearchText(text);
        // Returns what search() returns, which is whether a search ran, not whether it found
        // anything.
        return window().search();
    }
    // The result buttons as "offered and enabled" (E), "offered and disabled" (D) or
    // hidden (-).
    std::string buttons() {
        std::string out;
        for (const ResultButton& b : view().results)
            out += !b.visible ? '-' : b.enabled ? 'E' : 'D';
        return out;
    }

    DictionaryTree tree;
    std::unique_ptr<DictionaryWindow> window_;
};

TEST_F(WindowTest, AFoundEntryIsShownInTheEnglishLayout) {
    tree.english("house", "d\xF9m", "n.", "a building", "house.png", "house.br.wav|haus")
        .english("house", "sn\xECmovna", "n.", "parliament", "<none>", "")
        .sound("house.am.wav")
        .picture("house.png");
    // The width is the opening width before any search, narrow after one, and wide only once a
    // non-empty picture has loaded.
    EXPECT_EQ(view().width, DictionaryView::kOpeningWidth);
    // "Houses!" is trimmed to "Houses", which reaches "house" through its reduced forms. A
    // successful search empties the box.
    EXPECT_TRUE(search("Houses!"));
    EXPECT_EQ(view().searchedWord, "Houses");
    EXPECT_EQ(view().searchText, "");
    EXPECT_EQ(view().layout, EntryLayout::English);
    EXPECT_EQ(view().headword, "house");
    EXPECT_EQ(view().translation, "d\xF9m");
    EXPECT_EQ(view().definition, "a building");
    EXPECT_TRUE(view().coverVisible);
    // The button of the shown slot is disabled and the other match is enabled; the seven unused
    // buttons are hidden.
    EXPECT_EQ(buttons(), "DE-------");
    EXPECT_TRUE(view().addEnabled);
    EXPECT_FALSE(view().prevEnabled);
    EXPECT_FALSE(view().nextEnabled);

    EXPECT_TRUE(view().speakerEnglish);
    EXPECT_FALSE(view().speakerCzech);
    // The field names the British recording, but the bank's American one is chosen.
    EXPECT_EQ(view().soundFile, "house.am.wav");
    // takeSound hands out the queued sound once, then returns empty until the speaker is clicked.
    EXPECT_EQ(window().takeSound(), tree.dir.path() / "Dictionary/SndBank/house.am.wav");
    EXPECT_TRUE(window().takeSound().empty());  // played once
    window().clickSpeaker();
    EXPECT_EQ(window().takeSound(), tree.dir.path() / "Dictionary/SndBank/house.am.wav");

    EXPECT_TRUE(view().strip.visible);
    EXPECT_EQ(view().transcription, "haus");
    EXPECT_EQ(view().strip.cells.size(), 4u);

    EXPECT_EQ(view().width, DictionaryView::kNarrowWidth);
    EXPECT_TRUE(view().picture.panelVisible);
    EXPECT_EQ(view().picture.file, tree.dir.path() / "Dictionary/PicBank/house.png");
    window().pictureLoaded(0, 1500);  // an empty picture shows nothing
    EXPECT_EQ(view().width, DictionaryView::kNarrowWidth);
    // A 3000x1500 picture fills the 2055 width and is centred at top 633, as fitPicture computes.
    window().pictureLoaded(3000, 1500);
    EXPECT_EQ(view().width, DictionaryView::kWideWidth);
    EXPECT_EQ(view().picture.width, 2055);
    EXPECT_EQ(view().picture.top, 633);

    // The second meaning: no picture and no transcription; without a recording in
    // its field the headword names the recording.
    window().chooseResult(1);
    EXPECT_EQ(buttons(), "ED-------");
    EXPECT_EQ(view().translation, "sn\xECmovna");
    EXPECT_EQ(view().width, DictionaryView::kNarrowWidth);
    EXPECT_FALSE(view().picture.panelVisible);
    EXPECT_TRUE(view().speakerEnglish);
    EXPECT_FALSE(view().strip.visible);
    EXPECT_EQ(view().transcription, "");
    window().chooseResult(5);  // hidden: nothing happens
    EXPECT_EQ(window().results().currentSlot(), 2);
}

TEST_F(WindowTest, TheSpeakerBelongsToTheEntryOnDisplay) {
    tree.english("hop", "sk\xE1kat", "v.", "", "", "hop.wav|hop")
        .english("hope", "nad\xECje")
        .sound("hop.wav");
    // "hoping" finds "hop" first, whose recording is in the bank, so its sound is queued. "hope"
    // has no recording, so choosing it turns the speaker off and a click queues nothing.
    search("hoping");
    EXPECT_TRUE(view().speakerEnglish);
    EXPECT_FALSE(window().takeSound().empty());
    window().chooseResult(1);
    EXPECT_EQ(view().headword, "hope");
    EXPECT_FALSE(view().speakerEnglish);
    EXPECT_EQ(view().soundFile, "");
    EXPECT_TRUE(window().takeSound().empty());
    window().clickSpeaker();
    EXPECT_TRUE(window().takeSound().empty());
}

TEST_F(WindowTest, NothingFoundKeepsTheWordInTheBoxAndOffersNothing) {
    tree.english("cat", "ko\xE8ka", "n.", "", "", "cat.wav|kat").sound("cat.wav");
    search("cat");
    ASSERT_TRUE(view().addEnabled);
    window().takeSound();
    // A failed search still returns true. Previous stays enabled because the "cat" group lies
    // behind the not-found group.
    EXPECT_TRUE(search("xyzzy"));
    EXPECT_EQ(view().layout, EntryLayout::EnglishNotFound);
    EXPECT_EQ(view().searchText, "xyzzy");
    EXPECT_EQ(view().headword, "");
    EXPECT_EQ(view().translation, "v\xFDraz nenalezen");
    EXPECT_EQ(view().definition, "");
    EXPECT_EQ(buttons(), "---------");
    EXPECT_FALSE(view().speakerEnglish);
    EXPECT_FALSE(view().strip.visible);
    EXPECT_FALSE(view().coverVisible);
    EXPECT_FALSE(view().addEnabled);  // nothing to learn on display
    EXPECT_TRUE(view().prevEnabled);
    EXPECT_TRUE(window().takeSound().empty());

    window().setSearchText("");
    EXPECT_FALSE(window().search());
    window().setSearchText("  ");
    // Trimming keeps one character, so two blanks become a single blank that is searched, while an
    // empty box runs no search.
    EXPECT_TRUE(window().search());  // trimmed to one blank, which is searched
}

TEST_F(WindowTest, PagingReachesTheTenthLatestSearchAtMost) {
    // Searches for "qaz" to "qkz"; the fourth one finds two entries.
    const auto word = [](int i) { return "q" + std::string(1, char('a' + i)) + "z"; };
    // word(i) gives "qaz" to "qkz", and eleven searches leave only the last ten groups.
    for (int i = 0; i <= 10; ++i) tree.english(word(i), "t" + std::to_string(i));
    tree.english(word(3), "second meaning");
    for (int i = 0; i <= 10; ++i) search(word(i));
    EXPECT_TRUE(view().prevEnabled);
    for (int back = 1; back <= 9; ++back) {
        ASSERT_TRUE(view().prevEnabled) << back;
        window().previous();
        EXPECT_EQ(view().headword, word(10 - back));
        // Seven steps back reach word(3), the only group with two matches, so a second button
        // appears.
        EXPECT_EQ(buttons(), back == 7 ? "DE-------" : "D--------") << back;
        EXPECT_TRUE(view().nextEnabled);
    }
    EXPECT_FALSE(view().prevEnabled);  // the first search has been dropped
    window().previous();
    // After nine steps word(1) sits in the oldest kept group, so the disabled previous() changes
    // nothing.
    EXPECT_EQ(view().headword, word(1));

    window().next();
    EXPECT_EQ(view().headword, word(2));
    EXPECT_TRUE(view().prevEnabled);
    search(word(5));
    // A new search returns to slot 1 of the new group, which disables next.
    EXPECT_EQ(window().results().currentSlot(), 1);
    EXPECT_FALSE(view().nextEnabled);
    EXPECT_TRUE(view().prevEnabled);
    for (int forward = 0; forward < 3; ++forward) window().next();  // disabled: no effect
    EXPECT_EQ(window().results().currentSlot(), 1);
}

TEST_F(WindowTest, AGroupWithoutAMatchStopsThePagingBack) {
    tree.english("apple", "jablko")
        .english("bee",
                 "v\xE8"
                 "ela");
    // Previous is enabled only when the group right before the current one holds a headword. A
    // not-found group therefore blocks paging back onto it, but from a not-found group previous
    // still reaches the group behind.
    search("apple");
    search("xyzzy");
    EXPECT_TRUE(view().prevEnabled);
    window().previous();
    EXPECT_EQ(view().headword, "apple");
    EXPECT_FALSE(view().prevEnabled);  // nothing before apple

    // The groups are now bee, xyzzy, apple, so the not-found group lies right behind "bee".
    search("bee");
    EXPECT_FALSE(view().prevEnabled);  // the group before holds no headword
    // The groups become apple, bee, xyzzy, apple, so one step back shows "bee", and the not-found
    // group behind it stops further paging.
    search("apple");
    window().previous();
    EXPECT_EQ(view().headword, "bee");
    EXPECT_FALSE(view().prevEnabled);  // the not-found group counts as absent

    search("xyzzy");
    window().previous();
    EXPECT_EQ(view().headword, "apple");
    // Paging forward shows the not-found group as an entry, with nothing to offer.
    window().next();
    EXPECT_EQ(view().headword, "");
    EXPECT_EQ(view().translation, "v\xFDraz nenalezen");
    EXPECT_FALSE(view().addEnabled);
    EXPECT_EQ(buttons(), "---------");
}

TEST_F(WindowTest, ACzechEntryShowsItsEnglishTranslationAtOnce) {
    tree.english("cat", "ko\xE8ka")
        .english("dog", "pes")
        .czech("ko\xE8ka", "cat", "cat.wav|kat")
        .czech("ko\xE8ka", "pussy")
        .sound("cat.am.wav");
    search("dog");
    search("cat");
    window().previous();
    ASSERT_TRUE(view().nextEnabled);
    // The Czech direction matches records regardless of case and writes over group 0 only, so the
    // paging state left by the English searches is kept.
    window().setDirection(Direction::Czech);
    EXPECT_TRUE(search("KO\xC8KA"));
    EXPECT_EQ(view().layout, EntryLayout::Czech);
    EXPECT_EQ(view().headword, "ko\xE8ka");
    EXPECT_EQ(view().translation, "cat");
    EXPECT_FALSE(view().coverVisible);
    EXPECT_TRUE(view().speakerCzech);
    EXPECT_FALSE(view().speakerEnglish);
    // The record's sound field names "cat.wav", but the bank's American recording is chosen.
    EXPECT_EQ(view().soundFile, "cat.am.wav");
    EXPECT_FALSE(view().strip.visible);
    EXPECT_EQ(buttons(), "DE-------");
    EXPECT_TRUE(view().nextEnabled);  // paging is left as it was
    EXPECT_EQ(window().results().currentSlot(), 1);

    window().addToLesson();
    EXPECT_FALSE(view().addEnabled);
    EXPECT_EQ(window().lesson().entries().back(),
              (LessonEntry{"cat", "", "", "ko\xE8ka", "<none>", "cat.wav|kat"}));

    // A result button shows the entry in the English layout, even after a Czech search.
    window().chooseResult(1);
    EXPECT_EQ(view().layout, EntryLayout::English);
    EXPECT_EQ(view().translation, "pussy");
    EXPECT_TRUE(view().coverVisible);
    window().uncoverTranslation();
    EXPECT_FALSE(view().coverVisible);

    // The Czech search takes the word as typed: no trimming.
    EXPECT_TRUE(search("ko\xE8ka!"));
    EXPECT_EQ(view().layout, EntryLayout::CzechNotFound);
    EXPECT_EQ(view().headword, "no match found");
    EXPECT_EQ(view().translation, "");
    EXPECT_EQ(view().searchText, "ko\xE8ka!");
    EXPECT_FALSE(view().addEnabled);
    // Slot 11 still holds "dog" because a Czech search, found or not, moves no group.
    EXPECT_EQ(window().results().slot(11).headword, "dog");  // no group moved
}

TEST_F(WindowTest, TheIrregularFormsLabelShowsWhatTheGrammarNoteMarks) {
    // The label is the grammar note's text after "*irr:", matched in any case, up to the next "*"
    // or the end, with its leading blank kept. A note without the marker gives an empty label.
    // "went" reaches "go" through the verb list and "mice" reaches "mouse" through the noun list.
    tree.english("go", "j\xEDt", "v. *IRR: went, gone* intr.")
        .english("mouse", "my\x9A", "n. *irr:mice")
        .english("cat", "ko\xE8ka", "n.");
    search("went");
    EXPECT_EQ(view().irregular, " went, gone");
    search("cat");
    EXPECT_EQ(view().irregular, "");
    search("mice");
    EXPECT_EQ(view().irregular, "mice");
}

// The accent chosen while an entry is shown counts from the next click of the speaker.
TEST_F(WindowTest, TheChosenAccentPicksTheRecording) {
    tree.english("house", "d\xF9m", "n.", "a building", "", "house.am.wav|haus")
        .sound("house.am.wav")
        .sound("house.br.wav");
    const auto bank = tree.dir.path() / "Dictionary/SndBank";
    // British is set before the search, so the first sound queued is the British recording.
    // Switching to American then applies to the next click.
    window().setAccent(Accent::British);
    search("house");
    EXPECT_EQ(window().takeSound(), bank / "house.br.wav");
    window().setAccent(Accent::American);
    window().clickSpeaker();
    EXPECT_EQ(window().takeSound(), bank / "house.am.wav");
}

TEST_F(WindowTest, TheInstallMessageStaysOnceAListIsMissing) {
    // bare has no irregular lists. The Czech search doesn't use them and shows no message, while
    // the English search still finds "cat" and raises it.
    DictionaryTree bare;
    bare.english("cat", "ko\xE8ka").czech("ko\xE8ka", "cat");
    DictionaryWindow w(bare.folder());
    w.setDirection(Direction::Czech);
    w.setSearchText("ko\xE8ka");
    w.search();
    EXPECT_FALSE(w.view().installMessageVisible);
    w.setDirection(Direction::English);
    w.setSearchText("cat");
    EXPECT_TRUE(w.search());
    EXPECT_TRUE(w.view().installMessageVisible);
}

TEST_F(WindowTest, BecomingActiveNarrowsTheWindowAndSearchesTheBox) {
    tree.english("cat", "ko\xE8ka", "n.", "a pet");
    // activate narrows the window and searches the box only when it holds text, returning whether
    // a search ran. A successful search empties the box, so a second activate runs none.
    EXPECT_FALSE(window().activate());
    EXPECT_EQ(view().width, DictionaryView::kNarrowWidth);
    window().setSearchText("cat");
    EXPECT_TRUE(window().activate());
    EXPECT_EQ(view().headword, "cat");
    EXPECT_FALSE(window().activate());  // the box was emptied

    // searchSelection runs a search on the given text: empty text runs none, and "pets" runs one
    // that finds no match.
    EXPECT_FALSE(window().searchSelection(""));
    EXPECT_TRUE(window().searchSelection("pets"));
    EXPECT_EQ(view().layout, EntryLayout::EnglishNotFound);
}

TEST_F(WindowTest, AddedWordsAreWrittenWhenTheWindowCloses) {
    tree.english("cat", "ko\xE8ka", "n.", "a pet");
    search("cat");
    window().addToLesson();
    EXPECT_FALSE(view().addEnabled);
    // addToLesson disables itself, so this call adds no second entry.
    window().addToLesson();  // disabled: no second entry
    EXPECT_EQ(window().lesson().lessonCount(), 1);
    EXPECT_TRUE(window().close().written);
    // Closing writes the lesson file, whose last record holds the entry's lines and ends with a
    // "---" line.
    EXPECT_THAT(tree.dir.read("Lexorium/Lessons/My Quindles Vcb.txt"),
                ::testing::EndsWith("\r\n3\r\ncat\r\nn.\r\na pet\r\nko\xE8ka\r\n\r\n\r\n---\r\n"));

    // A new window reads the written lesson, so the same entry cannot be added again.
    DictionaryWindow again(tree.folder());
    again.setSearchText("cat");
    again.search();
    EXPECT_FALSE(again.view().addEnabled);  // already in the lesson
}

// The expected values fit a 2055 square placed at 120 on both axes, keeping the aspect and never
// enlarging. 3000x1500 becomes 2055x1028 with top 120 + (2055 - 1028) / 2 = 633. 1500x1500 keeps
// its size at 120 + 555 / 2 = 397.
TEST(Picture, ItIsFittedIntoItsSquareAndCentred) {
    struct Case {
        int width, height;
        int fitWidth, fitHeight, left, top;
    };
    const std::vector<Case> cases = {
        {1500, 1500, 1500, 1500, 397, 397}, {3000, 1500, 2055, 1028, 120, 633},
        {1000, 4110, 500, 2055, 897, 120},  {4110, 4110, 2055, 2055, 120, 120},
        {6000, 3000, 2055, 1028, 120, 633}, {2055, 2055, 2055, 2055, 120, 120},
    };
    for (const Case& c : cases) {
        const PictureView fit = fitPicture(c.width, c.height);
        EXPECT_EQ(fit.width, c.fitWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fit.height, c.fitHeight) << c.width << "x" << c.height;
        EXPECT_EQ(fit.left, c.left) << c.width << "x" << c.height;
        EXPECT_EQ(fit.top, c.top) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace marrowick
