// The shipped game played to its end through the real game screen: every command of
// the winning walkthrough typed into the command box, each quindle's picture shown
// when it is found, and the end screen with the victory code at the end.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/endscreen.hpp"
#include "shell/figurine.hpp"
#include "shell/frame.hpp"
#include "shell/gamescreen.hpp"
#include "shell/shell.hpp"
#include "shell/tips.hpp"
#include "support/temp_folder.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

class PlaythroughTest : public QObject {
    Q_OBJECT
  private slots:
    void theWinningWalkthroughEndsOnTheEndScreen() {
        testing::TempFolder dir;
        std::filesystem::copy(MARROWICK_GAME_DIR, dir.path(),
                              std::filesystem::copy_options::recursive);
        Shell shell(dir.path(), true);
        shell.frame()->resize(1024, 768);
        shell.frame()->show();
        GameEnvironment* screen = shell.createGame();
        QVERIFY(screen);
        QCOMPARE(int(screen->game().world.currentRoom), 1);
        // The shipped settings show a tip at the start; the player closes it first.
        QVERIFY(screen->game().world.showTipsAtStart);
        QTRY_VERIFY(shell.tips());
        QTest::keyClick(shell.tips(), Qt::Key_Escape);
        QVERIFY(screen->isEnabled());

        QSet<int> figurines;
        QSet<QString> states;  // the scenes of rooms in another state that were shown
        int typed = 0;
        for (const QString& command : walkthrough()) {
            QVERIFY2(shell.game(), qPrintable("the game closed before: " + command));
            QTest::keyClicks(screen->txtEnterCommand, command);
            QTest::keyClick(screen->txtEnterCommand, Qt::Key_Return);
            ++typed;
            if (shell.game()) {
                // The picture is the room's, in the state its text tells of.
                const Game& game = screen->game();
                const QString scene = QString::fromLatin1(game.roomScene.c_str());
                QCOMPARE(game.roomPicture, int(game.world.currentRoom));
                QVERIFY2(screen->imgRoomPicture->pixmap().toImage() ==
                             shell.control()
                                 .picRm(game.roomPicture, screen->imgRoomPicture->size(), scene)
                                 .toImage(),
                         qPrintable(command));
                if (!scene.isEmpty()) states.insert(scene);
            }
            QTest::qWait(10);  // the figurine window opens from a 5 ms timer
            if (FigurineWindow* figurine = shell.figurine())
                figurines.insert(figurine->colourCode());
            if (shell.endScreen()) break;
        }
        QCOMPARE(typed, walkthrough().size());
        QCOMPARE(figurines, (QSet<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        // Every state picture that the room records name was shown on the way.
        QFile rooms(QStringLiteral(MARROWICK_SOURCE_DIR "/content/rooms.dat"));
        QVERIFY(rooms.open(QIODevice::ReadOnly));
        QSet<QString> named;
        auto found = QRegularExpression(QStringLiteral("/pi[1-4]:([a-z0-9_]+)/"))
                         .globalMatch(QString::fromLatin1(rooms.readAll()));
        while (found.hasNext()) named.insert(found.next().captured(1));
        QVERIFY(!named.isEmpty());
        QCOMPARE(states, named);
        QTRY_VERIFY(shell.endScreen() && shell.endScreen()->isVisible());
        QVERIFY(!shell.game());
        QVERIFY(shell.endScreen()->rtbStory->toPlainText().trimmed().endsWith("KVZ38w702193D"));
    }

  private:
    // The commands of the winning walkthrough, one a line after "> ".
    static QStringList walkthrough() {
        QFile file(QStringLiteral(MARROWICK_SOURCE_DIR "/tests/walkthrough/win.txt"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList commands;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("> ")) commands << QString::fromUtf8(line.mid(2)).trimmed();
        return commands;
    }
};

QTEST_MAIN(PlaythroughTest)
#include "playthrough_test.moc"
