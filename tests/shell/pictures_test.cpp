// The program's pictures and cursors, and the one place where colours are converted.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "shell/control.hpp"
#include "shell/pictures.hpp"
#include "shell/style.hpp"
#include "testgame.hpp"

using namespace marrowick;
using namespace marrowick::shell;

// The numbers of the game's rooms that have a picture: all from 2 on.
std::vector<int> gameRooms() {
    QFile records(QStringLiteral(MARROWICK_SOURCE_DIR "/content/rooms.dat"));
    if (!records.open(QIODevice::ReadOnly)) return {};
    std::vector<int> rooms;
    const QRegularExpression number(QStringLiteral("^rm:(\\d+)/"));
    for (const QByteArray& line : records.readAll().split('\n'))
        if (const auto found = number.match(QString::fromLatin1(line)); found.hasMatch())
            if (const int room = found.captured(1).toInt(); room >= 2) rooms.push_back(room);
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void coloursAreBlueGreenRed_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("plain text") << "&H80C0FF" << QColor(0xFF, 0xC0, 0x80);
        QTest::newRow("highlight") << "&H80FFFF" << QColor(0xFF, 0xFF, 0x80);
        QTest::newRow("dark red, short") << "&H40" << QColor(0x40, 0x00, 0x00);
        QTest::newRow("light cyan") << "&HFFFFC0" << QColor(0xC0, 0xFF, 0xFF);
        QTest::newRow("lower-case h") << "&h0000FF" << QColor(0xFF, 0x00, 0x00);
    }
    void coloursAreBlueGreenRed() {
        QFETCH(QString, written);
        QFETCH(QColor, colour);
        QCOMPARE(colourFromBgr(written.toStdString()), colour);
    }

    // Every room of the game from 2 on (room 1 is in bed, before the game starts).
    void everyRoomOfTheGameHasItsOwnPicture() {
        const std::vector<int> rooms = RoomPictures::shipped().rooms();
        QCOMPARE(rooms, gameRooms());
        Control control;
        QSet<QString> seen;
        for (int room : rooms) {
            const QString path = roomPicturePath(room);
            QVERIFY2(!control.picRm(room, QSize(252, 189)).isNull(), qPrintable(path));
            seen.insert(path);
        }
        QCOMPARE(seen.size(), static_cast<qsizetype>(rooms.size()));
        for (int room : {0, 1, rooms.back() + 1, -1})
            QVERIFY(control.picRm(room, QSize(252, 189)).isNull());
    }

    // A room added to the game gets its picture from data alone: a drawing in the scene
    // folder and a line of the table, with a state scene beside it.
    void aRoomAddedWithoutCodeGetsItsPicture() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* scene : {"attic", "attic_lit", "bedroom"}) {
            QVERIFY(QFile::copy(QStringLiteral(":/art/rooms/bedroom.svg"),
                                folder.filePath(QStringLiteral("%1.svg").arg(scene))));
        }
        const RoomPictures pictures("# rooms\n2 bedroom\n\n32   attic  # the new room\n",
                                    folder.path());
        QCOMPARE(pictures.rooms(), (std::vector<int>{2, 32}));
        const QString attic = folder.filePath(QStringLiteral("attic.svg"));
        QCOMPARE(pictures.path(32), attic);
        QVERIFY(!renderPicture(pictures.path(32), QSize(120, 90), 1.0).isNull());
        QCOMPARE(pictures.path(32, QStringLiteral("attic_lit")),
                 folder.filePath(QStringLiteral("attic_lit.svg")));
        QCOMPARE(pictures.path(32, QStringLiteral("no_such_scene")), attic);
        QCOMPARE(pictures.path(32, QStringLiteral("../attic")), attic);
        QCOMPARE(pictures.path(33), QString());
        QCOMPARE(pictures.path(33, QStringLiteral("attic")), QString());
        // Lines that are not "room scene" are skipped.
        QCOMPARE(RoomPictures("x bedroom\n2\n3 a b\n-4 bedroom\n", folder.path()).rooms(),
                 std::vector<int>());
    }

    // A room's scene covers its whole picture with a drawing (not one flat colour), no two
    // rooms look the same, and the resources hold no scene that no room shows.
    void roomPicturesAreDrawnAndDistinct() {
        QList<QImage> images;
        QStringList shown;
        const std::vector<int> rooms = RoomPictures::shipped().rooms();
        for (int room : rooms) {
            const QString path = roomPicturePath(room);
            const QImage image = renderPicture(path, QSize(120, 90), 1.0).toImage();
            QVERIFY2(!image.isNull(), qPrintable(path));
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY2(
                        qAlpha(pixel) == 255,
                        qPrintable(
                            QStringLiteral("%1 is see-through at %2,%3").arg(path).arg(x).arg(y)));
                    colours.insert(pixel);
                }
            QVERIFY2(colours.size() >= 8, qPrintable(path));
            for (qsizetype other = 0; other < images.size(); ++other)
                QVERIFY2(
                    image != images[other],
                    qPrintable(
                        QStringLiteral("room %1 looks like room %2").arg(room).arg(rooms[other])));
            images.append(image);
            shown.append(QFileInfo(path).fileName());
        }
        // The states of rooms, as the game's room records name them ("pi1:" beside
        // "at1:"): each drawn, and unlike every other picture.
        QFile records(QStringLiteral(MARROWICK_SOURCE_DIR "/content/rooms.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        const QRegularExpression stateScene(QStringLiteral("/pi[1-4]:([^/]*)/"));
        int room = -1;
        int states = 0;
        for (const QByteArray& line : records.readAll().split('\n')) {
            ++room;
            auto found = stateScene.globalMatch(QString::fromLatin1(line));
            while (found.hasNext()) {
                const QString scene = found.next().captured(1);
                QVERIFY2(hasRoomScene(scene), qPrintable(scene));
                const QString path = roomPicturePath(room, scene);
                QVERIFY2(path != roomPicturePath(room), qPrintable(scene));
                const QImage image = renderPicture(path, QSize(120, 90), 1.0).toImage();
                for (const QImage& other : images) QVERIFY2(image != other, qPrintable(scene));
                images.append(image);
                shown.append(QFileInfo(path).fileName());
                ++states;
            }
        }
        QVERIFY(states >= 14);
        QVERIFY(!hasRoomScene(QStringLiteral("../icons/menu")));
        QCOMPARE(roomPicturePath(5, QStringLiteral("no_such_scene")), roomPicturePath(5));
        QStringList files = QDir(QStringLiteral(":/art/rooms")).entryList(QDir::Files);
        files.sort();
        shown.sort();
        QCOMPARE(files, shown);
    }

    // Qt's SVG reader skips what it cannot draw with only a warning: every picture of the
    // program must be read without one.
    void everyPictureIsReadWithoutWarnings() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QDirIterator it(QStringLiteral(":/art"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int pictures = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!renderPicture(path, QSize(64, 48), 1.0).isNull(), qPrintable(path));
            ++pictures;
        }
        QVERIFY(pictures > static_cast<int>(RoomPictures::shipped().rooms().size()));
    }

    void everyFigurineHasAPicture() {
        Control control;
        for (int code = 11; code <= 20; ++code) {
            QVERIFY(figurinePicture(code));
            QVERIFY(!control.figurine(code, QSize(260, 520)).isNull());
        }
    }

    void otherCodesHaveNoFigurine() {
        for (int code : {10, 21, 25, 0}) QVERIFY(!figurinePicture(code));
    }

    void cursorFilesLoadWithTheirHotSpots() {
        shelltest::TestGame game;
        const GameFolder folder(game.root());
        const auto point = loadCursorFile(folder, kPointCursor);
        const auto noDrop = loadCursorFile(folder, kNoDropCursor);
        QVERIFY(point && noDrop);
        QCOMPARE(point->shape(), Qt::BitmapCursor);
        QCOMPARE(point->hotSpot(), QPoint(5, 0));
        QCOMPARE(point->pixmap().size(), QSize(32, 32));
        QCOMPARE(noDrop->hotSpot(), QPoint(15, 15));
        // The pointing hand is drawn, not empty: its fingertip is opaque.
        QCOMPARE(point->pixmap().toImage().pixelColor(5, 0).alpha(), 255);
        QCOMPARE(point->pixmap().toImage().pixelColor(20, 0).alpha(), 0);
    }

    void aMissingCursorFileGivesNone() {
        shelltest::TestGame game;
        std::filesystem::remove(game.root() / "Quindles/gfx/icons/point.cur");
        QVERIFY(!loadCursorFile(GameFolder(game.root()), kPointCursor));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
