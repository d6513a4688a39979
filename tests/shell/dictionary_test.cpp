// The dictionary window: every way in, the search, paging, the cover label, the picture
// panel, the transcription strip, the recordings, the lesson and the way out.

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <cmath>

#include "shell/control.hpp"
#include "shell/dictscreen.hpp"
#include "shell/endscreen.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/speaker.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"
#include "world/settings.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// Records of seven lines: headword, grammar note, Czech, definition, picture, sound
// field, separator.
std::vector<std::string> englishRecords(std::initializer_list<std::array<const char*, 6>> records) {
    // Each field is converted from UTF-8 to code page 1250 before it is written, so the Czech
    // letters reach the files in that encoding. The "---" line closes each record as its seventh
    // line.
    std::vector<std::string> lines;
    for (const auto& record : records) {
        for (const char* field : record) lines.push_back(utf8ToCp1250(field));
        lines.push_back("---");
    }
    return lines;
}

void writeDictionary(const testing::TempFolder& folder) {
    folder.writeLines("Dictionary/Eng/w.dat",
                      englishRecords({{"well", "n", "studna",
                                       "A deep hole in the ground for water.", "-", "|wel"}}));
    folder.writeLines("Dictionary/Eng/h.dat",
                      englishRecords({{"house", "n", "dům", "A building that people live in.",
                                       "house.png", "house.br.wav|haus"}}));
    folder.writeLines("Dictionary/Eng/c.dat",
                      englishRecords({{"cat", "n", "kočka", "A small furry animal.", "", "|kat"},
                                      {"cat", "v", "zvracet", "To be sick.", "", ""}}));
    folder.writeLines(
        "Dictionary/Eng/d.dat",
        englishRecords({{"dog", "n", "pes", "An animal that barks.", "<none>", "dog.wav|dog"}}));
    folder.writeLines(
        "Dictionary/Eng/g.dat",
        englishRecords({{"go", "v *irr:went, gone*", "jít", "To move.", "", "|gou"}}));
    // The irregular lists let a search for "went" find "go".
    folder.writeLines("Dictionary/irreg.dat", {"go", "+went", "+gone"});
    folder.writeLines("Dictionary/irregverbs.dat", {"be", "+was", "+been"});
    // The Czech side has a single record, so a Czech search for "pes" gives "dog" together with
    // its recording field.
    folder.writeLines("Dictionary/Cze/p.dat", {"pes", "dog", "dog.wav|dog", "---"});
    // The recordings only need to exist; their content is never decoded by the silent speaker.
    // Only the American file of "house" exists, although the record names the British one.
    folder.write("Dictionary/SndBank/house.am.wav", "RIFF");
    folder.write("Dictionary/SndBank/dog.wav", "RIFF");
    // A picture twice as wide as high, wider than the panel's square.
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    std::filesystem::create_directories(folder.path() / "Dictionary/PicBank");
    picture.save(QString::fromStdString((folder.path() / "Dictionary/PicBank/house.png").string()));
}

// Selects the first occurrence of `word` in a text box as the player's mouse would.
void select(QTextEdit* box, const QString& word) {
    // QTextDocument::find returns a null cursor when the word is absent, so a missing word fails
    // the test by name. Setting the cursor makes the selection the way a mouse drag would.
    QTextCursor cursor = box->document()->find(word);
    QVERIFY2(!cursor.isNull(), qPrintable(word));
    box->setTextCursor(cursor);
}

}  // namespace

class DictionaryTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        writeDictionary(fixture->game.folder);
        // A silent speaker whose pointer is kept before ownership moves to the shell, so the tests
        // can read what it played.
        auto silent = std::make_unique<SilentSpeaker>(300);
        speaker = silent.get();
        fixture->shell->setSpeaker(std::move(silent));
    }
    void cleanup() { fixture.reset(); }

    void aWordSelectedInTheGameOpensTheWindowAndIsSearched() {
        GameEnvironment* game = fixture->shell->createGame();
        select(game->txtRoomDesc, QStringLiteral("well"));
        DictionaryScreen* dictionary = fixture->shell->dictionary();
        QVERIFY(dictionary && dictionary->isVisible());
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("well"));
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("studna"));
        // The dictionary's texts are never markup.
        for (QLabel* field : {dictionary->lblEng, dictionary->lblCze, dictionary->lblIrreg})
            QCOMPARE(field->textFormat(), Qt::PlainText);
        // Found by a selection, the entry shows with its definition, and the search box is
        // cleared.
        QCOMPARE(dictionary->txtDef->toPlainText(),
                 QStringLiteral("A deep hole in the ground for water."));
        // Found: the box is empty; one result, on display, so its button cannot act.
        QCOMPARE(dictionary->searchBox->text(), QString());
        QVERIFY(!dictionary->resultButtons[0]->isHidden());
        QVERIFY(!dictionary->resultButtons[0]->isEnabled());
        QVERIFY(dictionary->resultButtons[1]->isHidden());
        // The game waits behind the window, its focus timer stopped.
        QVERIFY(!game->isEnabled());
        QVERIFY(!game->focusTimer.isActive());
        QCOMPARE(fixture->shell->control().mainScreen, MainScreen::game);
        // Narrow, 2910 twips high, centred as if 9585 twips wide.
        QCOMPARE(dictionary->size(), QSize(474, 194));
        // The expected x centres a window 639 pixels wide (9585 / 15, as the comment above gives),
        // with 639 / 2 rounded down to 319 by integer division. The window's own narrow width
        // plays no part.
        QCOMPARE(dictionary->x(), fixture->shell->frame()->width() / 2 - 639 / 2);
        // The close mark sits 25 pixels in from the right edge, and it moves with the edge when
        // the window widens.
        QCOMPARE(dictionary->lblClose->x(), 474 - 25);
        // A moment later the keyboard is back in the search box.
        QTRY_VERIFY(dictionary->searchBox->hasFocus());

        // Not found: the word stays in the box and an older search can be paged to.
        QTest::keyClicks(dictionary->searchBox, QStringLiteral("xyzzy!!"));
        QTest::keyClick(dictionary->searchBox, Qt::Key_Return);
        // The typed "!!" is trimmed from what stays in the box, so the box holds "xyzzy".
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("xyzzy"));
        QCOMPARE(dictionary->lblEng->text(), QString());
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("výraz nenalezen"));
        QVERIFY(dictionary->lblHideCz->isHidden());
        // Paging back is possible because the earlier "well" search is kept. Nothing newer exists,
        // so the next button stays disabled.
        QVERIFY(dictionary->previousButton->isEnabled());
        QVERIFY(!dictionary->nextButton->isEnabled());
    }

    void aSelectionInAStoryOpensTheWindowOverThatScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("the opening story") << "intro";
        QTest::newRow("the closing story") << "end";
    }
    void aSelectionInAStoryOpensTheWindowOverThatScreen() {
        QFETCH(QString, screen);
        QWidget* opener = nullptr;
        if (screen == QStringLiteral("intro")) {
            IntroScreen* intro = fixture->shell->showIntro();
            QTest::mouseClick(intro->cmdNewGame, Qt::LeftButton);
            // The opening story must contain "time" for the selection to be made; the select
            // helper fails otherwise.
            select(intro->rtbStory, QStringLiteral("time"));
            opener = intro;
        } else {
            fixture->shell->endGame();
            EndScreen* end = fixture->shell->endScreen();
            QVERIFY(end);
            // The closing story is set directly, so the word to select is sure to be there.
            end->rtbStory->setPlainText(QStringLiteral("The old house stands."));
            select(end->rtbStory, QStringLiteral("house"));
            opener = end;
        }
        DictionaryScreen* dictionary = fixture->shell->dictionary();
        QVERIFY(dictionary);
        // The opener is disabled while the dictionary is open and enabled again once Escape has
        // closed it.
        QVERIFY(!opener->isEnabled());
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);
        QVERIFY(!fixture->shell->dictionary());
        QVERIFY(opener->isEnabled());
    }

    void theOtherWaysInOpenAnEmptyWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("F12") << "F12";
        QTest::newRow("the icon") << "icon";
        QTest::newRow("the menu") << "menu";
        QTest::newRow("a typed code") << "code";
    }
    void theOtherWaysInOpenAnEmptyWindow() {
        QFETCH(QString, way);
        GameEnvironment* game = fixture->shell->createGame();
        if (way == QStringLiteral("F12")) {
            QTest::keyClick(game->txtEnterCommand, Qt::Key_F12);
        } else if (way == QStringLiteral("icon")) {
            QTest::mouseClick(game->imgDictionary, Qt::LeftButton);
        } else if (way == QStringLiteral("menu")) {
            Menu* menu = fixture->shell->openMenu();
            // items[5] is the menu entry that opens the dictionary. Choosing it closes the menu.
            QTest::mouseClick(menu->items[5], Qt::LeftButton);
            QVERIFY(!fixture->shell->menu());
        } else {
            // The engine only queues the request; runEngineRequests carries it out, as happens
            // after a typed command.
            game->game().effects.openDictionary();
            game->runEngineRequests();
        }
        DictionaryScreen* dictionary = fixture->shell->dictionary();
        QVERIFY(dictionary && dictionary->isVisible());
        QCOMPARE(dictionary->searchBox->text(), QString());
        QVERIFY(dictionary->searchBox->hasFocus());
        QVERIFY(dictionary->resultButtons[0]->isHidden());
        for (QPushButton* button :
             {dictionary->addToLessonButton, dictionary->previousButton, dictionary->nextButton})
            QVERIFY(!button->isEnabled());
        // An empty window starts in the English-to-Czech direction, with nothing to add and
        // nothing to page through.
        QVERIFY(dictionary->optEn->isChecked());
        QVERIFY(!game->isEnabled());
        QVERIFY(!game->focusTimer.isActive());
    }

    // The code that opens the map and then the dictionary leaves the dictionary on top;
    // closing it leaves the map in charge.
    void theMapAndTheDictionaryTogether() {
        GameEnvironment* game = fixture->shell->createGame();
        game->game().effects.openMap();
        game->game().effects.openDictionary();
        game->runEngineRequests();
        QVERIFY(fixture->shell->map());
        DictionaryScreen* dictionary = fixture->shell->dictionary();
        QVERIFY(dictionary);
        // A widget's children are listed in stacking order, with raised widgets moved to the end,
        // so a later index means the dictionary is drawn above the map.
        const auto order = fixture->shell->frame()->children();
        QVERIFY(order.indexOf(dictionary) > order.indexOf(fixture->shell->map()));
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);
        QVERIFY(!fixture->shell->dictionary());
        QVERIFY(fixture->shell->map());
        // The map still holds the screen, so the game's focus timer does not restart.
        QVERIFY(!game->focusTimer.isActive());
    }

    void escapeAnywhereClosesTheWindowAndTheGameTakesOver_data() {
        QTest::addColumn<QString>("control");
        // Object names of controls inside the window. The last is the window's own name, which
        // findChild cannot find among its children.
        for (const char* name :
             {"text1", "Command1", "optCz", "txtDef", "Command3_0", "picPic", "frmDictionary"})
            QTest::newRow(name) << name;
    }
    void escapeAnywhereClosesTheWindowAndTheGameTakesOver() {
        QFETCH(QString, control);
        GameEnvironment* game = fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        // The window itself is matched by its own name because findChild searches only
        // descendants.
        QWidget* target = control == dictionary->objectName()
                              ? dictionary
                              : dictionary->findChild<QWidget*>(control);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!fixture->shell->dictionary());
        QVERIFY(game->isEnabled());
        QVERIFY(game->focusTimer.isActive());
        // The keyboard returns to the command line a moment after closing, hence the retrying
        // check.
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
    }

    // In the first room no focus timer brings the keyboard back: closing does.
    void theKeyboardReturnsToTheGameInItsFirstRoom() {
        // The game starts from this saved state, which per the comment above is its first room.
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame({"Title", 0, 1, 0}));
        GameEnvironment* game = fixture->shell->createGame();
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F12);
        DictionaryScreen* dictionary = fixture->shell->dictionary();
        QVERIFY(dictionary);
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);
        // The focus is checked at once, with no retry, so closing itself must hand the keyboard
        // back. The second F12 shows the keys really reach the game.
        QCOMPARE(QApplication::focusWidget(), game->txtEnterCommand);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QVERIFY(fixture->shell->dictionary());
    }

    void theCloseMarkClosesTheWindowToo() {
        GameEnvironment* game = fixture->shell->createGame();
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::game);
        QTest::mouseClick(dictionary->lblClose, Qt::LeftButton);
        QVERIFY(!fixture->shell->dictionary());
        QVERIFY(game->isEnabled());
    }

    void onlyOneWindowAtATime() {
        fixture->shell->createGame();
        // A QPointer, because opening a second window may delete the first.
        QPointer<DictionaryScreen> first =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        DictionaryScreen* second =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("cat"));
        // The first window must be either gone or marked dismissed.
        QVERIFY(!first || first->dismissed());
        QCOMPARE(fixture->shell->dictionary(), second);
        QCOMPARE(
            fixture->shell->frame()->findChildren<DictionaryScreen*>().size() - (first ? 1 : 0), 1);
        QVERIFY(!fixture->shell->game()->isEnabled());
    }

    void pagingThroughTheLatestSearches() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::game);
        // Three searches in a row; searchFor waits out each entry's recording before the next.
        for (const char* word : {"house", "cat", "dog"}) searchFor(dictionary, word);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("dog"));
        QVERIFY(dictionary->previousButton->isEnabled());
        QVERIFY(!dictionary->nextButton->isEnabled());

        QTest::mouseClick(dictionary->previousButton, Qt::LeftButton);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("cat"));
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("kočka"));
        // The two results of that search are offered again, the first on display.
        QVERIFY(!dictionary->resultButtons[1]->isHidden());
        QVERIFY(dictionary->resultButtons[1]->isEnabled());
        // Button 0 is the entry on display, so it cannot act, while button 1, the verb, can.
        QVERIFY(!dictionary->resultButtons[0]->isEnabled());
        QVERIFY(dictionary->resultButtons[2]->isHidden());
        QVERIFY(dictionary->previousButton->isEnabled());
        QVERIFY(dictionary->nextButton->isEnabled());

        QTest::mouseClick(dictionary->resultButtons[1], Qt::LeftButton);
        // Choosing the second result shows the verb's Czech word and swaps which button is
        // disabled.
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("zvracet"));
        QVERIFY(dictionary->resultButtons[0]->isEnabled());
        QVERIFY(!dictionary->resultButtons[1]->isEnabled());

        QTest::mouseClick(dictionary->previousButton, Qt::LeftButton);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("house"));
        // "house" was the first search, so nothing is left to page back to, and it had one result,
        // so button 1 is hidden.
        QVERIFY(!dictionary->previousButton->isEnabled());  // no search before it
        QVERIFY(dictionary->resultButtons[1]->isHidden());

        QTest::mouseClick(dictionary->nextButton, Qt::LeftButton);
        QTest::mouseClick(dictionary->nextButton, Qt::LeftButton);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("dog"));
        QVERIFY(!dictionary->nextButton->isEnabled());

        // A new search after paging back lands in the latest group.
        QTest::mouseClick(dictionary->previousButton, Qt::LeftButton);
        searchFor(dictionary, "well");
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("well"));
        QVERIFY(!dictionary->nextButton->isEnabled());
        QVERIFY(dictionary->previousButton->isEnabled());
    }

    void theCoverLabelHidesTheCzechTranslation() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        // An English entry starts with its Czech word covered by a label of the same size and
        // place, with a hand cursor that invites a click.
        QVERIFY(!dictionary->lblHideCz->isHidden());
        QCOMPARE(dictionary->lblHideCz->text(), QStringLiteral("Click here for Czech translation"));
        QCOMPARE(dictionary->lblHideCz->geometry(), dictionary->lblCze->geometry());
        QCOMPARE(dictionary->lblHideCz->cursor().shape(), Qt::PointingHandCursor);
        // What the player began to type meanwhile stays in the box.
        QTRY_VERIFY(!dictionary->listening() && !dictionary->soundTimer.isActive());
        QTest::keyClicks(dictionary->searchBox, QStringLiteral("ca"));
        QTest::mouseClick(dictionary->lblHideCz, Qt::LeftButton);
        QVERIFY(dictionary->lblHideCz->isHidden());
        // Uncovering shows the Czech word and leaves the half-typed "ca" in the box.
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("pes"));
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("ca"));

        // A key while "Cz - Eng" has the focus uncovers it too.
        searchFor(dictionary, "dog");
        QVERIFY(!dictionary->lblHideCz->isHidden());
        dictionary->optCz->setFocus();
        // Any key while the "Cz - Eng" option has focus uncovers the translation as a click would.
        QTest::keyClick(dictionary->optCz, Qt::Key_A);
        QVERIFY(dictionary->lblHideCz->isHidden());

        // A Czech search shows the English word at once, with its speaker beside it.
        QTest::mouseClick(dictionary->optCz, Qt::LeftButton);
        QVERIFY(dictionary->optCz->isChecked());
        searchFor(dictionary, "pes");
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("pes"));
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("dog"));
        QVERIFY(dictionary->lblHideCz->isHidden());
        QVERIFY(!dictionary->imgSndCz->isHidden());
        QVERIFY(dictionary->imgSnd->isHidden());
        QVERIFY(dictionary->frmPrn->isHidden());
    }

    void aPictureWidensTheWindowAndIsFittedIntoItsSquare() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        // 9580 twips with the picture panel.
        QCOMPARE(dictionary->width(), 639);
        QCOMPARE(dictionary->lblClose->x(), 639 - 25);
        QVERIFY(!dictionary->picPic->isHidden());
        // The panel is a square that lies wholly in the strip the picture adds, from 474 to 638.
        QCOMPARE(dictionary->picPic->size(), QSize(153, 153));
        QVERIFY(dictionary->picPic->geometry().left() >= 474);
        QVERIFY(dictionary->picPic->geometry().right() < 639);
        // 300 x 150 pixels are 4500 x 2250 twips: 2055 wide, 1028 high, centred in the
        // square that starts 120 twips in: left 120, top 120 + 1027 / 2.
        QTRY_VERIFY(!dictionary->pictureImage->isHidden());
        // In pixels: left 120 / 15 = 8; top (120 + 513) / 15 = 633 / 15, about 42.2, so 42; width
        // 2055 / 15 = 137; height 1028 / 15, about 68.5, so 69.
        QCOMPARE(dictionary->pictureImage->geometry(), QRect(8, 42, 137, 69));
        QVERIFY(!dictionary->pictureImage->pixmap().isNull());

        searchFor(dictionary, "well");
        // "well" has "-" for its picture, so the window narrows again and the picture is hidden.
        QCOMPARE(dictionary->width(), 474);
        QVERIFY(dictionary->pictureImage->isHidden());
    }

    void aMissingPictureLeavesTheWindowNarrow() {
        // The record still names house.png, but the file is gone.
        std::filesystem::remove(fixture->game.root() / "Dictionary/PicBank/house.png");
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("house"));
        QCOMPARE(dictionary->width(), 474);
        // The picture appears only after a delay, so the test waits before checking that nothing
        // appeared.
        QTest::qWait(20);
        QVERIFY(dictionary->pictureImage->isHidden());
    }

    void theTranscriptionIsDrawnOneCellPerSymbolLeftOfTheSpeaker() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        QVERIFY(!dictionary->frmPrn->isHidden());
        const auto& cells = dictionary->frmPrn->cells();
        // "haus": h a u s, drawn h a ʊ s, 9 + 9 + 9 + 8 pixels from 20 twips in.
        QCOMPARE(cells.size(), std::size_t(4));
        const QString symbols[] = {QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("ʊ"),
                                   QStringLiteral("s")};
        // 20 twips is about 1.3 pixels, so the first cell starts at 1. Each left is the previous
        // left plus its width: 1 + 9 = 10, 10 + 9 = 19, 19 + 9 = 28.
        const int lefts[] = {1, 10, 19, 28};
        const int widths[] = {9, 9, 9, 8};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(cells[i].symbol, symbols[i]);
            QCOMPARE(cells[i].left, lefts[i]);
            QCOMPARE(cells[i].width, widths[i]);
        }
        // Strip: 20 + 35 * 15 twips wide, 235 high, its right edge 20 twips left of the
        // speaker, 780 twips from the top.
        QCOMPARE(dictionary->frmPrn->size(), QSize(36, 16));
        // right() + 1 is the strip's end. The gap of 20 twips rounds to one pixel before the
        // speaker's x.
        QCOMPARE(dictionary->frmPrn->geometry().right() + 1, dictionary->imgSnd->x() - 1);
        // 780 twips / 15 = 52 pixels from the top.
        QCOMPARE(dictionary->frmPrn->y(), 52);
        QCOMPARE(dictionary->frmPrn->palette().color(QPalette::Window), QColor(255, 224, 192));

        // An entry without a transcription has no strip.
        searchFor(dictionary, "cat");
        // The verb entry of "cat" has an empty recording field, so it has no transcription either.
        QTest::mouseClick(dictionary->resultButtons[1], Qt::LeftButton);
        QVERIFY(dictionary->frmPrn->isHidden());
    }

    void theIrregularFormsShowInTheSmallLabel() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("went"));
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("go"));
        QCOMPARE(dictionary->lblIrreg->text(), QStringLiteral("went, gone"));
        QVERIFY(dictionary->lblIrreg->alignment() & Qt::AlignRight);
        searchFor(dictionary, "dog");
        QCOMPARE(dictionary->lblIrreg->text(), QString());
    }

    void theInstallMessageShowsWithoutTheIrregularLists() {
        // Without irreg.dat the window still opens; the install message waits for the first
        // search.
        std::filesystem::remove(fixture->game.root() / "Dictionary/irreg.dat");
        fixture->shell->createGame();
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::game);
        QVERIFY(dictionary->fmeInstall->isHidden());
        searchFor(dictionary, "dog");
        QVERIFY(!dictionary->fmeInstall->isHidden());
        // In the game's words: what is missing, where it was looked for, what to do.
        const QString message = dictionary->lblInstall->text();
        QVERIFY(message.contains(QStringLiteral("The dictionary is missing")));
        // The folder is shown with the platform's separators, and it must lie inside the game
        // folder under test.
        QVERIFY(message.contains(QDir::toNativeSeparators(dictionary->dictionaryFolder())));
        QVERIFY(dictionary->dictionaryFolder().startsWith(
            QString::fromStdString(fixture->game.root().string())));
        QVERIFY(message.contains(QStringLiteral("install the game again")));
        QVERIFY(!message.contains(QStringLiteral("README")));
        QCOMPARE(dictionary->fmeInstall->geometry(), dictionary->txtDef->geometry());
        const QRect room = dictionary->lblInstall->contentsRect();
        // The message must fit whole inside the label when word-wrapped with the label's own font
        // and alignment.
        QVERIFY(room.contains(
            QFontMetrics(dictionary->lblInstall->font())
                .boundingRect(room, dictionary->lblInstall->alignment() | Qt::TextWordWrap,
                              message)));
        // It stays for the window's life.
        QTest::mouseClick(dictionary->optCz, Qt::LeftButton);
        searchFor(dictionary, "pes");
        QVERIFY(!dictionary->fmeInstall->isHidden());
    }

    void aDoubleClickInTheDefinitionSearchesTheWord() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        QCOMPARE(dictionary->txtDef->toPlainText(), QStringLiteral("An animal that barks."));
        QTextEdit* box = dictionary->txtDef;
        QTextCursor at = box->document()->find(QStringLiteral("barks"));
        // The cursor is moved one character into "barks", so the double click lands inside the
        // word and not on its edge.
        at.setPosition(at.selectionStart() + 1);
        const QPoint point = box->cursorRect(at).center();
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
        // "barks" is trimmed of nothing and reduced: no entry, not found.
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("barks"));
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("výraz nenalezen"));
    }

    void theRecordingPlaysAMomentAfterTheEntryAndOnTheSpeaker() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        QVERIFY(!dictionary->imgSnd->isHidden());
        QVERIFY(dictionary->imgSndCz->isHidden());
        // The entry has just been shown; the recording waits for the 40 ms timer.
        QVERIFY(speaker->played.isEmpty());  // 40 ms later
        QVERIFY(dictionary->soundTimer.isActive());
        QCOMPARE(dictionary->soundTimer.interval(), 40);
        QTRY_COMPARE(speaker->played.size(), 1);
        // The field names the British recording; the American one is there and wins.
        QVERIFY(speaker->played[0].endsWith(QStringLiteral("Dictionary/SndBank/house.am.wav")));
        QVERIFY(QFileInfo(speaker->played[0]).isAbsolute());
        // The silent speaker holds each recording for 300 ms, and the window reports listening for
        // that time.
        QVERIFY(dictionary->listening());

        // Meanwhile the window takes no second playback and no search.
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        dictionary->searchBox->setText(QStringLiteral("dog"));
        QTest::mouseClick(dictionary->searchButton, Qt::LeftButton);
        QTest::keyClick(dictionary->searchBox, Qt::Key_Return);
        // 60 ms exceeds the 40 ms sound delay, so a second playback or a new entry would already
        // show.
        QTest::qWait(60);
        QCOMPARE(speaker->played.size(), 1);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("house"));

        QTRY_VERIFY(!dictionary->listening());
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QTRY_COMPARE(speaker->played.size(), 2);
        // Playing again repeats the same file.
        QCOMPARE(speaker->played[1], speaker->played[0]);
        QTRY_VERIFY(!dictionary->listening());

        // An entry without a recording has no speaker and plays nothing.
        searchFor(dictionary, "well");
        QVERIFY(dictionary->imgSnd->isHidden());
        QTest::qWait(60);
        QCOMPARE(speaker->played.size(), 2);
    }

    void escapeStillClosesWhileARecordingPlays() {
        GameEnvironment* game = fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        QTRY_VERIFY(dictionary->listening());
        // Escape is not held back by the recording: the window closes and the speaker stops.
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);
        QVERIFY(!fixture->shell->dictionary());
        QVERIFY(!speaker->playing());
        QVERIFY(game->isEnabled());
    }

    void theSilentSpeakerPlaysOneRecordingAtATime() {
        SilentSpeaker silent(30);
        // A speaker built with 30 is used here without the shell. The spy records each finished
        // signal.
        QSignalSpy finished(&silent, &Speaker::finished);
        QVERIFY(silent.play(QStringLiteral("/a.wav")));
        QVERIFY(silent.playing());
        // While the first recording plays, a second play call is refused and not recorded.
        QVERIFY(!silent.play(QStringLiteral("/b.wav")));
        QCOMPARE(silent.played, QStringList{QStringLiteral("/a.wav")});
        QVERIFY(finished.wait(1000));
        QVERIFY(!silent.playing());
        QVERIFY(silent.play(QStringLiteral("/b.wav")));
        // Stopping a playing recording also emits finished, which makes two signals in all.
        silent.stop();
        QVERIFY(!silent.playing());
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(silent.played.size(), 2);
    }

    // Without a sound device, or with a file that is no recording, the machine's
    // speaker is silent and says so at once rather than hold the window.
    void theSoundSpeakerFailsSilently() {
        // The real speaker is given a file that is not a recording.
        SoundSpeaker sound;
        QSignalSpy finished(&sound, &Speaker::finished);
        const auto bad = fixture->game.folder.write("bad.wav", "not a recording");
        // play still accepts the file; the failure must then show as a finished signal within the
        // wait, not as a refusal.
        QVERIFY(sound.play(QString::fromStdString(bad.string())));
        QVERIFY(finished.wait(6000));
        QVERIFY(!sound.playing());
    }

    // Where there is a sound device, a recording is heard to its end before the
    // speaker is free again.
    void theSoundSpeakerPlaysARecordingToItsEnd() {
        // Without an audio output the duration cannot be measured.
        if (QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has no sound device");
        // 0.4 seconds of a quiet tone, 16-bit mono at 8000 samples a second.
        const int samples = 3200;
        // A standard RIFF WAVE file is built by hand, with each number written little-endian in
        // the given number of bytes.
        QByteArray wav("RIFF");
        auto number = [&wav](quint32 value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav.append(char((value >> (8 * i)) & 0xFF));
        };
        // RIFF size: 36 header bytes after this field plus 3200 × 2 data bytes, so 6436.
        number(36 + samples * 2, 4);
        wav.append("WAVEfmt ");
        // The fmt chunk is 16 bytes: PCM format 1, one channel, 8000 samples a second, 16000 bytes
        // a second, 2-byte blocks, 16 bits a sample.
        number(16, 4);
        number(1, 2);
        number(1, 2);
        number(8000, 4);
        number(16000, 4);
        number(2, 2);
        number(16, 2);
        wav.append("data");
        number(samples * 2, 4);
        for (int i = 0; i < samples; ++i)
            number(quint16(qint16(2000 * std::sin(i * 2 * M_PI * 440 / 8000))), 2);
        const auto file =
            fixture->game.folder.write("tone.wav", std::string(wav.constData(), wav.size()));
        SoundSpeaker sound;
        QSignalSpy finished(&sound, &Speaker::finished);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sound.play(QString::fromStdString(file.string())));
        QVERIFY(finished.wait(5000));
        // The file lasts 400 ms. Requiring at least 300 ms shows the speaker was not freed at
        // once, with room for timing slack.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    }

    void addedWordsAreWrittenWhenTheWindowCloses() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        QVERIFY(dictionary->addToLessonButton->isEnabled());
        QCOMPARE(dictionary->addToLessonButton->text(), QStringLiteral("Add to Lesson"));
        QTest::mouseClick(dictionary->addToLessonButton, Qt::LeftButton);
        // Once added, the button reads "Added" and is disabled, and the keyboard goes back to the
        // search box.
        QVERIFY(!dictionary->addToLessonButton->isEnabled());
        QCOMPARE(dictionary->addToLessonButton->text(), QStringLiteral("Added"));
        QVERIFY(dictionary->searchBox->hasFocus());
        // Another word can be added again; back at the first, it is in the lesson.
        searchFor(dictionary, "cat");
        // Each entry's button reflects only whether that entry was added.
        QCOMPARE(dictionary->addToLessonButton->text(), QStringLiteral("Add to Lesson"));
        searchFor(dictionary, "dog");
        QCOMPARE(dictionary->addToLessonButton->text(), QStringLiteral("Added"));
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);
        // Closing writes the lesson. Its record lines end in CRLF, with the Czech word after the
        // definition, the reverse of the dictionary file's order.
        const std::string lesson = fixture->game.read("Lexorium/Lessons/My Quindles Vcb.txt");
        QVERIFY(lesson.find("dog\r\nn\r\nAn animal that barks.\r\npes\r\n<none>\r\ndog.wav|dog\r\n"
                            "---\r\n") != std::string::npos);
        // A successful write raises no error box.
        QVERIFY(fixture->shell->lessonErrorBox() == nullptr);
        // The word is in the lesson now.
        dictionary = fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        QVERIFY(!dictionary->addToLessonButton->isEnabled());
        QCOMPARE(dictionary->addToLessonButton->text(), QStringLiteral("Added"));
    }

    void aLessonThatCannotBeWrittenIsShownToThePlayer() {
        // A file where the lessons folder would be made.
        fixture->game.folder.write("Lexorium", "in the way");
        GameEnvironment* game = fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("dog"));
        QTest::mouseClick(dictionary->addToLessonButton, Qt::LeftButton);
        // The error is reported when the window closes, and the game is usable again behind the
        // message.
        QTest::mouseClick(dictionary->lblClose, Qt::LeftButton);
        QMessageBox* box = fixture->shell->lessonErrorBox();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->text().contains(QStringLiteral("could not be saved")));
        // The path in the message uses backslashes on every platform.
        QVERIFY(box->text().contains(QStringLiteral("Lexorium\\Lessons\\My Quindles Vcb.txt")));
        QVERIFY(box->text().contains(QStringLiteral("Please check")));
        QVERIFY(game->isEnabled());
        box->accept();
        // Without a reason the message names the lesson file itself.
        fixture->shell->reportLessonNotSaved(QString());
        QCOMPARE(fixture->shell->lessonErrorBox()->text(),
                 QStringLiteral("The words added to the lesson could not be saved in "
                                "Lexorium\\Lessons\\My Quindles Vcb.txt.\nPlease check that the "
                                "game folder can be written to."));
    }

    // Wherever a click leaves the focus, what the player types goes into the search box.
    void keysReachTheSearchBoxAfterAnyClick_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("words");  // searched first, the last one shown
        QTest::newRow("the cover label") << "lblHideCz"
                                         << "house";
        QTest::newRow("the speaker") << "imgSnd"
                                     << "house";
        // "cat" has two results, so button Command3_1 is visible and enabled.
        QTest::newRow("a result button") << "Command3_1"
                                         << "cat";
        QTest::newRow("the definition") << "txtDef"
                                        << "house";
        QTest::newRow("Add to Lesson") << "Command5"
                                       << "house";
        // Two searches are needed so that "< Prev" is enabled.
        QTest::newRow("< Prev") << "Command2"
                                << "cat house";
        QTest::newRow("an option") << "optEn"
                                   << "house";
        QTest::newRow("the accent") << "cmdAccent"
                                    << "house";
        QTest::newRow("the picture") << "picPic"
                                     << "house";
        QTest::newRow("the word frame") << "fmeWord"
                                        << "house";
    }
    void keysReachTheSearchBoxAfterAnyClick() {
        QFETCH(QString, control);
        QFETCH(QString, words);
        fixture->shell->createGame();
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::game);
        for (const QString& word : words.split(QLatin1Char(' ')))
            searchFor(dictionary, word.toUtf8().constData());
        QTRY_VERIFY(!dictionary->listening() && !dictionary->soundTimer.isActive());
        auto* target = dictionary->findChild<QWidget*>(control);
        QVERIFY(target && target->isVisible() && target->isEnabled());
        // Scroll areas take mouse events on their viewport, so the click is sent there.
        if (auto* box = qobject_cast<QAbstractScrollArea*>(target)) target = box->viewport();
        // Clicking at (4, 4) stays inside even the smallest control.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        // A click on a speaker, or on the accent, is heard out first.
        QTRY_VERIFY(!dictionary->listening() && !dictionary->soundTimer.isActive());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QStringLiteral("dog"));
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("dog"));
        // The focus widget is asked again because typing may have moved the focus into the search
        // box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("dog"));
    }

    // Found or not, the word searched is selected, so that the next one replaces it.
    void theNextWordReplacesTheOneSearched() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::game);
        QTest::keyClicks(dictionary->searchBox, QStringLiteral("xyzzy"));
        QTest::keyClick(dictionary->searchBox, Qt::Key_Return);
        // The selection arrives a moment after the search, so the check retries.
        QTRY_COMPARE(dictionary->searchBox->selectedText(), QStringLiteral("xyzzy"));
        QTest::keyClicks(dictionary->searchBox, QStringLiteral("cat"));
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("cat"));
        QTest::keyClick(dictionary->searchBox, Qt::Key_Return);
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("cat"));
        QTRY_VERIFY(dictionary->searchBox->hasFocus());
        QTest::keyClicks(dictionary->searchBox, QStringLiteral("dog"));
        QCOMPARE(dictionary->searchBox->text(), QStringLiteral("dog"));
    }

    // Two entries of one word are told apart by their part of speech: beside the
    // headword, and on the result buttons when the mouse rests on them.
    void thePartOfSpeechTellsTheEntriesApart() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("cat"));
        QCOMPARE(dictionary->lblGrm->text(), QStringLiteral("noun"));
        QVERIFY(dictionary->lblGrm->isVisible());
        // The x where the headword's text ends, measured in its own font.
        const int headwordEnd =
            dictionary->lblEng->x() +
            QFontMetrics(dictionary->lblEng->font()).horizontalAdvance(QStringLiteral("cat"));
        QVERIFY(dictionary->lblGrm->x() > headwordEnd);
        // The part of speech follows the headword within 20 pixels.
        QVERIFY(dictionary->lblGrm->x() < headwordEnd + 20);
        // The tooltip of the result on display adds ", shown now". Choosing the other result moves
        // that note to it.
        QCOMPARE(dictionary->resultButtons[0]->toolTip(), QStringLiteral("cat (noun), shown now"));
        QCOMPARE(dictionary->resultButtons[1]->toolTip(), QStringLiteral("cat (verb)"));
        QTest::mouseClick(dictionary->resultButtons[1], Qt::LeftButton);
        QCOMPARE(dictionary->lblGrm->text(), QStringLiteral("verb"));
        QCOMPARE(dictionary->resultButtons[0]->toolTip(), QStringLiteral("cat (noun)"));
        // The irregular forms stay in their own label, out of the part of speech.
        searchFor(dictionary, "went");
        QCOMPARE(dictionary->lblGrm->text(), QStringLiteral("verb"));
        // The part of speech must end before the right-aligned irregular text begins: the label's
        // right edge minus the width of that text.
        QVERIFY(dictionary->lblGrm->geometry().right() <
                dictionary->lblIrreg->geometry().right() -
                    QFontMetrics(dictionary->lblIrreg->font())
                        .horizontalAdvance(dictionary->lblIrreg->text()));
        // The static helper expands "adj." to "adjective" and drops the irregular note. An
        // abbreviation it does not expand, such as "phr.", is returned unchanged.
        QCOMPARE(DictionaryScreen::partOfSpeech(QStringLiteral("adj. *irr:better, best*")),
                 QStringLiteral("adjective"));
        QCOMPARE(DictionaryScreen::partOfSpeech(QStringLiteral("phr.")), QStringLiteral("phr."));
    }

    // The button of the entry on display is painted in the headword's light colour, as
    // chosen, not greyed like a button that cannot act.
    void theChosenResultLooksChosen() {
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("cat"));
        // The share of the button's grabbed pixels whose lightness is above 180.
        auto lightShare = [](QPushButton* button) {
            const QImage face = button->grab().toImage();
            int light = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (QColor(face.pixel(x, y)).lightness() > 180) ++light;
            return double(light) / (face.width() * face.height());
        };
        QVERIFY2(lightShare(dictionary->resultButtons[0]) > 0.5,
                 qPrintable(QString::number(lightShare(dictionary->resultButtons[0]))));
        QVERIFY(lightShare(dictionary->resultButtons[1]) < 0.2);
        // A disabled button must look dark like an unchosen one, so the light face of the chosen
        // button is its own colour and not the disabled look.
        QVERIFY(lightShare(dictionary->previousButton) < 0.2);  // disabled, and looks it
    }

    // The accent is the player's choice, kept in the settings over a restart; without
    // one the American recording plays.
    void theAccentChoiceIsKeptAcrossARestart() {
        // Both recordings of "house" exist now, so the chosen accent decides which one plays.
        fixture->game.folder.write("Dictionary/SndBank/house.br.wav", "RIFF");
        fixture->shell->createGame();
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        // With no accent saved, American is the default, and its recording plays.
        QCOMPARE(dictionary->accent(), Accent::American);
        QCOMPARE(dictionary->cmdAccent->text(), QStringLiteral("Accent: American"));
        QTRY_COMPARE(speaker->played.size(), 1);
        QVERIFY(speaker->played[0].endsWith(QStringLiteral("house.am.wav")));
        QTRY_VERIFY(!dictionary->listening());
        QTest::mouseClick(dictionary->cmdAccent, Qt::LeftButton);
        QCOMPARE(dictionary->cmdAccent->text(), QStringLiteral("Accent: British"));
        // Switching the accent plays the entry again in the new accent without another search.
        QTRY_COMPARE(speaker->played.size(), 2);  // heard at once
        QVERIFY(speaker->played[1].endsWith(QStringLiteral("house.br.wav")));
        const auto values =
            readSettingsValues(fixture->game.root() / "Quindles/data/ini.dat").value();
        QCOMPARE(values[kAccentSetting], std::string("British"));
        // Writing the accent keeps the value at index 1.
        QCOMPARE(values[1], std::string("No"));  // the other settings stay
        QTest::keyClick(dictionary->searchBox, Qt::Key_Escape);

        // The program starts again.
        fixture->shell = std::make_unique<Shell>(fixture->game.root(), true);
        // The old speaker belonged to the replaced shell, so a new one is installed and its
        // pointer kept.
        auto silent = std::make_unique<SilentSpeaker>(50);
        speaker = silent.get();
        fixture->shell->setSpeaker(std::move(silent));
        fixture->shell->createGame();
        dictionary = fixture->shell->openDictionary(MainScreen::game, QStringLiteral("house"));
        // The new shell reads the saved accent, so British is chosen and its recording plays.
        QCOMPARE(dictionary->accent(), Accent::British);
        QCOMPARE(dictionary->cmdAccent->text(), QStringLiteral("Accent: British"));
        QTRY_COMPARE(speaker->played.size(), 1);
        QVERIFY(speaker->played[0].endsWith(QStringLiteral("house.br.wav")));
    }

  private:
    // Searches as the player does, who hears the recording of the last entry out first.
    static void searchFor(DictionaryScreen* dictionary, const char* word) {
        // The window ignores searches while a recording plays or waits to play, so each search
        // first waits for both to end.
        QTRY_VERIFY(!dictionary->listening() && !dictionary->soundTimer.isActive());
        dictionary->searchBox->setText(QString::fromUtf8(word));
        QTest::mouseClick(dictionary->searchButton, Qt::LeftButton);
    }

    // Recreated for each test by init and destroyed by cleanup.
    std::unique_ptr<shelltest::TestShell> fixture;
    // Owned by the shell; valid only while the shell that was given it lives.
    SilentSpeaker* speaker = nullptr;
};

QTEST_MAIN(DictionaryTest)
#include "dictionary_test.moc"
