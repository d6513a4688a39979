// The map screen: opening it from the game and the menu, what it paints, pointing and
// selecting rooms, the notes box, and the notes going back to the game on every way
// the map closes.

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/pictures.hpp"
#include "shell/style.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"
#include "world/files.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// Room 3 lies north of room 2 on the map, joined by the code "A1"; room 1 shares room
// 2's square. Centres in pixels: room 2 (100, 166), room 3 (100, 66).
const std::vector<std::string> kRooms = {
    "plain",
    "rm:01/txt:Welcome to the test game./nme:Title/exs:000000000000000000000000/shw:0/"
    "coo:1500x2500/map:--------------------/",
    "rm:02/txt:I stand in a small square with an !iold welli!./nme:Square/"
    "exs:030000000000000000000000/shw:1/coo:1500x2500/map:A1------------------/",
    "rm:03/txt:I am in a narrow lane./nme:Lane/exs:000200000000000000000000/shw:1/"
    "coo:1500x1000/map:--A1----------------/",
    "rm:00"};

const QPoint kSquare(100, 166);
const QPoint kLane(100, 66);

}  // namespace

class MapTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        fixture->game.folder.writeLines("Quindles/data/rooms.dat", kRooms);
        // A game in room 2 that has seen room 3, with a note of two lines on room 3.
        auto initial = shelltest::TestGame::savedGame({"Square", 0, 2, 0});
        initial[48 + 2] = " 1 ";
        initial[48 + 3] = " 2 ";
        initial[52 + 3] = "Lane note\xA7\nsecond line";
        fixture->game.folder.writeLines("Quindles/data/initial.dat", initial);
        game = fixture->shell->createGame();
    }
    void cleanup() { fixture.reset(); }

    void theMapOpensOverAnInactiveGame_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("F5") << "F5";
        QTest::newRow("map icon") << "icon";
        QTest::newRow("typed map command") << "typed";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("menu F5") << "menu F5";
    }
    void theMapOpensOverAnInactiveGame() {
        QFETCH(QString, way);
        std::filesystem::remove(fixture->game.root() / "Quindles/data/quicksave.dat");
        if (way == "F5") {
            QTest::keyClick(game->txtEnterCommand, Qt::Key_F5);
        } else if (way == "icon") {
            QTest::mouseClick(game->imgMap, Qt::LeftButton);
        } else if (way == "typed") {
            // What a typed map command asks for once the game has written the quick save.
            QVERIFY(game->game().writeQuickSave());
            game->game().effects.openMap();
            game->runEngineRequests();
        } else {
            QTest::keyClick(game->txtEnterCommand, Qt::Key_F1);
            Menu* menu = fixture->shell->menu();
            QVERIFY(menu);
            if (way == "menu F5") {
                QTest::keyClick(menu, Qt::Key_F5);
            } else {
                QTest::mouseClick(menu->items[4], Qt::LeftButton);
            }
            QVERIFY(!fixture->shell->menu());
        }
        Map* map = fixture->shell->map();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->size(), QSize(798, 589));
        QCOMPARE(map->pos(), QPoint(1024 / 2 - 798 / 2, 768 / 2 - 589 / 2));
        QVERIFY(!game->isEnabled());
        QVERIFY(!game->focusTimer.isActive());
        // It drew from the quick save written for it, and shows the current room.
        QVERIFY(std::filesystem::exists(fixture->game.root() / "Quindles/data/quicksave.dat"));
        QVERIFY(!map->model().shapes().empty());
        QCOMPARE(map->selectedRoom(), 2);
        QCOMPARE(map->lblRoomName->text(), QStringLiteral("Square"));
        QCOMPARE(map->lblRoomName->textFormat(), Qt::PlainText);  // a name, never markup
        QVERIFY(!map->imgRoomImage->pixmap().isNull());
        QCOMPARE(map->notesChanged(), 0);
        QVERIFY(map->txtNotes->hasFocus());
    }

    void theDrawingIsPaintedOnTheBasePicture() {
        Map* map = openMap();
        const QImage image = map->picMap->grab().toImage();
        QCOMPARE(image.size(), QSize(721, 529));
        QCOMPARE(image.pixelColor(kSquare), QColor(128, 255, 128));  // the current room
        QCOMPARE(image.pixelColor(kLane), QColor(255, 255, 255));
        // The two strokes of the connection between them, halfway.
        bool black = false;
        for (int x = 97; x <= 103; ++x) black = black || image.pixelColor(x, 116) == Qt::black;
        QVERIFY(black);
        QCOMPARE(map->lblRoomName->palette().color(QPalette::WindowText), QColor(255, 192, 128));
        QCOMPARE(map->lblRoomName->palette().color(QPalette::Window), QColor(64, 64, 64));
        QVERIFY(map->lblRoomName->font().bold());
        // "Return to Game" is a button of the game: light orange on dark red.
        QCOMPARE(map->lblBack->text(), QStringLiteral("Return to Game"));
        QCOMPARE(textColour(map->lblBack), colours::lightOrange());
        QCOMPARE(backgroundColour(map->lblBack), colours::buttonBack());
        // The room picture keeps its proportions inside its box.
        QCOMPARE(map->imgRoomImage->size(), QSize(201, 137));
        const QSizeF shown = map->imgRoomImage->pixmap().deviceIndependentSize();
        const QSize drawn = pictureSize(roomPicturePath(2));
        QCOMPARE(shown.height(), 137.0);
        QVERIFY(qAbs(shown.width() / shown.height() - double(drawn.width()) / drawn.height()) <
                0.01);
    }

    // The base picture is drawn for the surface it fills; its water stays off the panel
    // and off every room square of the game, and the squares and labels stay left of
    // the panel.
    void theBasePictureLeavesTheRoomsAndThePanelClear() {
        Map* map = openMap();
        const QString base = QStringLiteral(":/art/map_base.svg");
        QCOMPARE(pictureSize(base), map->picMap->size());
        const QImage image = renderPicture(base, map->picMap->size(), 1.0).toImage();
        auto waterIn = [&image](const QRect& area) {
            int water = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.blue() > c.red() + 30) ++water;  // the parchment is warm
                }
            return water;
        };
        const int panelLeft = map->lblRoomName->x();
        QVERIFY(waterIn(QRect(0, 0, image.width(), image.height())) > 1000);
        QCOMPARE(waterIn(QRect(panelLeft, 0, image.width() - panelLeft, image.height())), 0);

        FaultList faults;
        const auto rooms =
            readMapRooms(std::filesystem::path(MARROWICK_SOURCE_DIR) / "content/rooms.dat", faults);
        QVERIFY(rooms && rooms->size() > 30);
        const QFontMetrics label(arial(kMapLabelPoints));
        for (std::size_t n = 0; n < rooms->size(); ++n) {
            const std::string& record = (*rooms)[n];
            const auto centre = mapPoint(record, "coo:");
            QVERIFY(centre);
            // The square with its orange band, in pixels.
            const QRect square(
                QPoint((centre->x - 230) / kTwipsPerPixel, (centre->y - 230) / kTwipsPerPixel),
                QPoint((centre->x + 200) / kTwipsPerPixel, (centre->y + 200) / kTwipsPerPixel));
            QVERIFY2(waterIn(square) == 0, qPrintable(QStringLiteral("room %1").arg(n + 1)));
            QVERIFY(square.right() < panelLeft);
            if (const auto corner = mapPoint(record, "mtc:")) {
                const QString text = fromGame(exactFieldValue(record, "mtx:").value_or(""));
                QVERIFY(corner->x / kTwipsPerPixel + label.horizontalAdvance(text) < panelLeft);
            }
        }
    }

    void pointingAtARoomShowsThePointingCursor() {
        Map* map = openMap();
        struct Case {
            QPoint at;
            Qt::CursorShape shape;
        } cases[] = {
            {kLane, Qt::BitmapCursor},
            {kLane + QPoint(13, 0), Qt::BitmapCursor},  // 195 twips from the centre
            {kLane + QPoint(14, 0), Qt::ArrowCursor},   // 210 twips
            {QPoint(300, 400), Qt::ArrowCursor},
        };
        for (const Case& c : cases) {
            QTest::mouseMove(map->picMap, c.at);
            QTRY_COMPARE(map->picMap->cursor().shape(), c.shape);
        }
        // "Return to Game" turns bold under the mouse and plain again over the map.
        QTest::mouseMove(map->lblBack);
        QTRY_VERIFY(map->lblBack->font().bold());
        QTest::mouseMove(map->picMap, QPoint(300, 400));
        QTRY_VERIFY(!map->lblBack->font().bold());
    }

    // Coming back to the program draws the map again from the files: here the quick
    // save has moved on to the lane meanwhile.
    void theMapIsDrawnAgainEachTimeItIsActivated() {
        Map* map = openMap();
        QTest::mouseClick(map->picMap, Qt::LeftButton, {}, kLane);
        QCOMPARE(map->selectedRoom(), 3);
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QCOMPARE(fixture->shell->map(), map);
        auto moved = shelltest::TestGame::savedGame({"Lane", 0, 3, 4});
        moved[48 + 2] = " 2 ";
        moved[48 + 3] = " 1 ";
        fixture->game.folder.writeLines("Quindles/data/quicksave.dat", moved);
        fixture->shell->frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture->shell->frame()));
        QTRY_COMPARE(map->selectedRoom(), 3);
        QCOMPARE(map->lblRoomName->text(), QStringLiteral("Lane"));
        // The current room's light green centre is on the lane now.
        const QImage image = map->picMap->grab().toImage();
        QCOMPARE(image.pixelColor(kLane), QColor(128, 255, 128));
        QCOMPARE(image.pixelColor(kSquare), QColor(255, 255, 255));
    }

    void theLeftButtonSelectsARoomAndShowsItsNote() {
        Map* map = openMap();
        QTest::mouseClick(map->picMap, Qt::RightButton, {}, kLane);
        QCOMPARE(map->selectedRoom(), 2);
        QTest::mouseClick(map->picMap, Qt::LeftButton, {}, QPoint(300, 400));
        QCOMPARE(map->selectedRoom(), 2);
        QTest::mouseClick(map->picMap, Qt::LeftButton, {}, kLane);
        QCOMPARE(map->selectedRoom(), 3);
        QCOMPARE(map->lblRoomName->text(), QStringLiteral("Lane"));
        QVERIFY(!map->imgRoomImage->pixmap().isNull());
        QCOMPARE(map->txtNotes->toPlainText(), QStringLiteral("Lane note\nsecond line"));
        // Filling the box counts as a change.
        QCOMPARE(map->notesChanged(), 1);
    }

    void aNoteTypedThenEscapeGoesBackToTheGame() {
        Map* map = openMap();
        const auto before = readLines(fixture->game.root() / "Quindles/data/quicksave.dat");
        QVERIFY(before);
        QTest::keyClicks(map->txtNotes, QStringLiteral("Well, deep"));
        QTest::keyClick(map->txtNotes, Qt::Key_Return);
        QTest::keyClicks(map->txtNotes, QStringLiteral("rope?"));
        QTest::keyClick(map->txtNotes, Qt::Key_Escape);

        QVERIFY(!fixture->shell->map());
        QVERIFY(game->isEnabled());
        // The quick save as the game wrote it, with the note of room 2 changed.
        auto expected = *before;
        expected[expected.size() - 3] = "Well, deep\xA7\nrope?";
        QCOMPARE(fixture->game.read("Quindles/data/quicksave.dat"), joinLines(expected));
        // The game took the notes back on activation and deleted the notes file.
        QCOMPARE(game->game().world.roomNotes[2], std::string("Well, deep\xA7\nrope?"));
        QCOMPARE(game->game().world.roomNotes[3], std::string("Lane note\xA7\nsecond line"));
        QVERIFY(!fixture->shell->control().chkNotes);
        QVERIFY(
            !std::filesystem::exists(fixture->game.root() / "Quindles/data/quicksavenotes.dat"));

        // The next opening shows the note in two lines again.
        map = openMap();
        QCOMPARE(map->txtNotes->toPlainText(), QStringLiteral("Well, deep\nrope?"));
    }

    void clickingAnotherRoomSavesTheNoteFirst() {
        Map* map = openMap();
        QTest::keyClicks(map->txtNotes, QStringLiteral("bucket"));
        QTest::mouseClick(map->picMap, Qt::LeftButton, {}, kLane);
        QCOMPARE(map->selectedRoom(), 3);
        QVERIFY(fixture->shell->control().chkNotes);
        QCOMPARE(fixture->game.read("Quindles/data/quicksavenotes.dat"),
                 std::string("\r\n\r\nbucket\r\nLane note\xA7\nsecond line\r\n"));
        const std::string quickSave = fixture->game.read("Quindles/data/quicksave.dat");
        QVERIFY(quickSave.ends_with(
            " 3 \r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\n\r\n\r\nbucket\r\nLane note\xA7\nsecond line\r\n"
            "!end\r\n"));
    }

    void everyWayOfClosingKeepsTheNote_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Return to Game") << "back";
        QTest::newRow("Esc on the map") << "Esc map";
        QTest::newRow("F5 in the notes box") << "F5 notes";
        QTest::newRow("F5 on the drawing") << "F5 picture";
        QTest::newRow("a click beside the map") << "click frame";
        QTest::newRow("the focus going elsewhere") << "focus frame";
    }
    void everyWayOfClosingKeepsTheNote() {
        QFETCH(QString, way);
        Map* map = openMap();
        QTest::keyClicks(map->txtNotes, QStringLiteral("last words"));
        if (way == "back") QTest::mouseClick(map->lblBack, Qt::LeftButton);
        if (way == "Esc map") QTest::keyClick(map, Qt::Key_Escape);
        if (way == "F5 notes") QTest::keyClick(map->txtNotes, Qt::Key_F5);
        if (way == "F5 picture") QTest::keyClick(map->picMap, Qt::Key_F5);
        if (way == "click frame")
            QTest::mouseClick(fixture->shell->frame(), Qt::LeftButton, {}, QPoint(2, 2));
        if (way == "focus frame") fixture->shell->frame()->setFocus();
        QVERIFY(!fixture->shell->map());
        QVERIFY(game->isEnabled());
        QCOMPARE(game->game().world.roomNotes[2], std::string("last words"));
    }

    void openingAndClosingAtOnceRewritesOnlyANonEmptyNote_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("written");
        QTest::newRow("empty note") << "" << false;
        QTest::newRow("a note") << "kept" << true;
    }
    void openingAndClosingAtOnceRewritesOnlyANonEmptyNote() {
        QFETCH(QString, note);
        QFETCH(bool, written);
        game->game().world.roomNotes[2] = toGame(note);
        Map* map = openMap();
        fixture->game.folder.write("Quindles/data/quicksave.dat", "marker");
        QTest::keyClick(map, Qt::Key_Escape);
        QCOMPARE(fixture->game.read("Quindles/data/quicksave.dat") != "marker", written);
        QCOMPARE(game->game().world.roomNotes[2], toGame(note));
    }

    void theNotesBoxTakesFiveHundredCharacters() {
        Map* map = openMap();
        map->txtNotes->setPlainText(QString(497, QLatin1Char('a')));
        map->txtNotes->moveCursor(QTextCursor::End);
        QTest::keyClick(map->txtNotes, Qt::Key_Return);  // a line break counts two
        QCOMPARE(map->txtNotes->boxText().size(), 499);
        QTest::keyClick(map->txtNotes, Qt::Key_Return);
        QCOMPARE(map->txtNotes->boxText().size(), 499);
        QTest::keyClicks(map->txtNotes, QStringLiteral("bc"));
        QCOMPARE(map->txtNotes->boxText().size(), 500);
        QVERIFY(map->txtNotes->toPlainText().endsWith(QStringLiteral("\nb")));
        // A paste keeps what fits in place of the selection.
        map->txtNotes->moveCursor(QTextCursor::End);
        map->txtNotes->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        map->txtNotes->paste();
        QVERIFY(map->txtNotes->toPlainText().endsWith(QStringLiteral("\nx")));
        // A longer note from the files is shown whole.
        QTest::keyClick(map, Qt::Key_Escape);
        game->game().world.roomNotes[2] = std::string(600, 'n');
        map = openMap();
        QCOMPARE(map->txtNotes->toPlainText().size(), 600);
    }

    void aNoteThatCannotBeSavedIsReported() {
        Map* map = openMap();
        fixture->game.blockReplacing("Quindles/data/quicksave.dat");
        QTest::keyClicks(map->txtNotes, QStringLiteral("lost"));
        QTest::keyClick(map, Qt::Key_Escape);
        QVERIFY(!fixture->shell->map());
        QVERIFY(game->isEnabled());
        QVERIFY(game->findChild<QMessageBox*>());
        QVERIFY(!fixture->shell->control().chkNotes);
        QCOMPARE(game->game().world.roomNotes[2], std::string());
    }

  private:
    Map* openMap() {
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F5);
        Map* map = fixture->shell->map();
        if (!map) qFatal("the map did not open");
        return map;
    }

    std::unique_ptr<shelltest::TestShell> fixture;
    QPointer<GameEnvironment> game;
};

QTEST_MAIN(MapTest)
#include "map_test.moc"
