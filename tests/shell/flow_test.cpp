// From the splash to the intro, the story, the game and back; the end screen; the
// critical error; where dialogs stand.

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/endscreen.hpp"
#include "shell/frame.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/menu.hpp"
#include "shell/splash.hpp"
#include "shell/style.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

class FlowTest : public QObject {
    Q_OBJECT
  private slots:
    // The Shell is built on the test game's folder and started directly, so this test sees the
    // splash phase that the TestShell fixture used by the other tests does not show. Right after
    // start the splash is visible and stays on top at 276 x 153, while the frame is still hidden
    // and no main screen is set.
    void theSplashLeadsToTheFrameAndTheIntro() {
        shelltest::TestGame game;
        Shell shell(game.root(), true);
        shell.start();
        QPointer<Splash> splash = shell.splash();
        QVERIFY(splash && splash->isVisible());
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash->size(), QSize(276, 153));
        QVERIFY(!shell.frame()->isVisible());
        QCOMPARE(shell.control().mainScreen, MainScreen::none);
        // The first timer makes the intro; the intro starts the second one.
        QTRY_VERIFY(shell.intro());
        QCOMPARE(shell.control().startUp, StartUp::introCreated);
        // The intro already exists while the splash's show timer is still running, and it stays
        // hidden until the frame appears. So the intro is made ahead of time and only shown once
        // the splash phase ends.
        QVERIFY(splash->showTimer()->isActive());
        QVERIFY(!shell.intro()->isVisible());
        QTRY_VERIFY(shell.frame()->isVisible());
        QVERIFY(shell.intro()->isVisible());
        // The QPointer becomes null once the splash object is destroyed, so QTRY_VERIFY waits for
        // its deletion rather than just for it to be hidden.
        QTRY_VERIFY(!splash);
        QCOMPARE(shell.frame()->windowTitle(), QStringLiteral("Marrowick"));
        QCOMPARE(shell.frame()->objectName(), QStringLiteral("mdiBlack"));
        QCOMPARE(shell.control().mainScreen, MainScreen::intro);
    }

    void introStoryGameAndBack() {
        shelltest::TestShell fixture;
        Shell& shell = *fixture.shell;
        IntroScreen* intro = shell.showIntro();
        QVERIFY(!intro->storyShown());
        QVERIFY(!intro->cmdNewGame->isHidden());

        // The first click on New Game does not start the game. It switches the intro to the story
        // page, hides the buttons and the red figurine, and appends "NEW START" with a CRLF ending
        // to the log file.
        QTest::mouseClick(intro->cmdNewGame, Qt::LeftButton);
        QVERIFY(intro->storyShown());
        QVERIFY(intro->cmdNewGame->isHidden());
        QVERIFY(intro->imgRedFigurine->isHidden());
        QCOMPARE(intro->rtbStory->toPlainText(), QStringLiteral("Once upon a time in Marrowick."));
        QVERIFY(fixture.game.read("Quindles/data/log.txt").find("NEW START\r\n") !=
                std::string::npos);

        QTest::keyClick(intro->rtbStory, Qt::Key_Escape);  // back to the buttons
        QVERIFY(!intro->storyShown());
        QVERIFY(!intro->cmdNewGame->isHidden());
        // A second click brings the story back, and Return on the intro starts the game from that
        // page.
        QTest::mouseClick(intro->cmdNewGame, Qt::LeftButton);
        QTest::keyClick(intro, Qt::Key_Return);  // START THE GAME

        GameEnvironment* game = shell.game();
        QVERIFY(game && game->isVisible());
        // Starting the game destroys the intro, so the shell holds only one main screen at a time.
        QVERIFY(!shell.intro());
        QCOMPARE(shell.control().mainScreen, MainScreen::game);
        QCOMPARE(shell.control().startUp, StartUp::gameCreated);
        QCOMPARE(game->size(), QSize(798, 589));

        QTest::keyClick(game->txtEnterCommand, Qt::Key_Escape);
        // Escape in the command box opened the quit dialog. Left changes its choice and Return
        // confirms it, and the checks below show that this choice leaves the game for a fresh
        // intro on its button page.
        QTest::keyClick(shell.quit(), Qt::Key_Left);
        QTest::keyClick(shell.quit(), Qt::Key_Return);
        QVERIFY(!shell.game());
        QVERIFY(shell.intro() && shell.intro()->isVisible());
        QVERIFY(!shell.intro()->storyShown());
        QCOMPARE(shell.control().mainScreen, MainScreen::intro);
        // The flag is cleared on the way back to the intro, which lets the start tips open again
        // in the next game.
        QVERIFY(!shell.control().chkTipShown);
    }

    void theStartLabelLightsUnderTheMouse() {
        shelltest::TestShell fixture;
        IntroScreen* intro = fixture.shell->showIntro();
        QTest::mouseMove(intro->cmdLoadGame);
        // Hover faces change on a later event, hence QTRY_VERIFY. Only face 2, the one under the
        // pointer, lights up.
        QTRY_VERIFY(intro->showsHoverFace(2));
        QVERIFY(!intro->showsHoverFace(1));
        QTest::mouseMove(intro, QPoint(5, 5));
        QTRY_VERIFY(!intro->showsHoverFace(2));
        intro->newGame();
        // "START THE GAME" starts in Arial 14 points, bold and light orange.
        QVERIFY(intro->lblStart->font().bold());
        // The label's font size is compared in pixels, converted from 14 points by the style
        // helper.
        QCOMPARE(intro->lblStart->font().pixelSize(), pointsToPixels(14));
        QCOMPARE(textColour(intro->lblStart), QColor(0xFF, 0xC0, 0x80));
        QTest::mouseMove(intro->rtbStory->viewport(), QPoint(20, 20));
        QTRY_VERIFY(!intro->lblStart->font().bold());
        QTest::mouseMove(intro->lblStart);
        QTRY_VERIFY(intro->lblStart->font().bold());
        // Under the mouse the label stays bold but its colour changes from light orange (FFC080)
        // to yellow (FFFF80).
        QCOMPARE(textColour(intro->lblStart), QColor(0xFF, 0xFF, 0x80));
        QTest::mouseMove(intro->rtbStory->viewport(), QPoint(20, 20));
        QTRY_VERIFY(!intro->lblStart->font().bold());
    }

    void escapeOnTheButtonPageEndsTheProgram() {
        shelltest::TestShell fixture;
        QSignalSpy ended(fixture.shell.get(), &Shell::programEnded);
        IntroScreen* intro = fixture.shell->showIntro();
        intro->newGame();
        // The first Escape only leaves the story page for the buttons. Only the second, on the
        // button page, emits programEnded.
        QTest::keyClick(intro, Qt::Key_Escape);
        QCOMPARE(ended.size(), 0);
        QTest::keyClick(intro, Qt::Key_Escape);
        QCOMPARE(ended.size(), 1);
    }

    void exitAndTheCloseMarkEndTheProgram() {
        shelltest::TestShell fixture;
        QSignalSpy ended(fixture.shell.get(), &Shell::programEnded);
        QTest::mouseClick(fixture.shell->showIntro()->cmdExit, Qt::LeftButton);
        QCOMPARE(ended.size(), 1);
        // A second fixture is used so that the close mark is tested on a shell whose program has
        // not already ended.
        shelltest::TestShell second;
        QSignalSpy endedToo(second.shell.get(), &Shell::programEnded);
        QTest::mouseClick(second.shell->showIntro()->lblClose, Qt::LeftButton);
        QCOMPARE(endedToo.size(), 1);
    }

    void theAboutButtonLeavesNoGameBehind() {
        shelltest::TestShell fixture;
        IntroScreen* intro = fixture.shell->showIntro();
        QTest::mouseClick(intro->cmdAboutGame, Qt::LeftButton);
        QVERIFY(fixture.shell->about());
        QTest::keyClick(fixture.shell->about(), Qt::Key_Escape);
        QVERIFY(!fixture.shell->about());
        QVERIFY(!fixture.shell->game());
        QVERIFY(fixture.shell->intro()->isVisible());
    }

    void winningShowsTheEndScreenAndLeadsBackToTheIntro() {
        shelltest::TestShell fixture;
        Shell& shell = *fixture.shell;
        QPointer<GameEnvironment> game = shell.createGame();
        // endGame only queues the outcome, and runEngineRequests carries it out. After that the
        // shell has dropped the game and shows the end screen.
        game->game().endGame();
        game->runEngineRequests();
        QVERIFY(!shell.game());
        EndScreen* end = shell.endScreen();
        QVERIFY(end);
        QCOMPARE(shell.control().mainScreen, MainScreen::end);
        QTRY_VERIFY(end->isVisible());
        QTest::mouseClick(end->lblExit, Qt::LeftButton);
        QVERIFY(shell.intro() && shell.intro()->isVisible());
        QVERIFY(!shell.endScreen());
        // The shell forgets the game screen at once, but the widget itself is destroyed only after
        // the event loop runs, which the QPointer shows.
        QTRY_VERIFY(!game);
    }

    void aMissingRoomRecordIsACriticalError() {
        shelltest::TestShell fixture;
        // The saved game starts in room 9, which the checks below show the game cannot set up.
        fixture.game.folder.writeLines("Quindles/data/initial.dat",
                                       shelltest::TestGame::savedGame({"Nowhere", 0, 9, 0}));
        QSignalSpy ended(fixture.shell.get(), &Shell::programEnded);
        fixture.shell->createGame();
        QMessageBox* box = fixture.shell->criticalErrorBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Critical error has occured."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(ended.size(), 0);
        box->accept();
        // programEnded is emitted only when the critical error box is accepted, not when it is
        // shown.
        QCOMPARE(ended.size(), 1);
    }

    void dialogsStandInTheMiddleOfTheFrame_data() {
        QTest::addColumn<QSize>("frame");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        // The 700 x 500 row places the dialogs in a frame smaller than they would have on a full
        // screen.
        QTest::newRow("smaller than a screen") << QSize(700, 500);
    }
    void dialogsStandInTheMiddleOfTheFrame() {
        QFETCH(QSize, frame);
        shelltest::TestShell fixture;
        Shell& shell = *fixture.shell;
        shell.frame()->resize(frame);
        GameEnvironment* game = shell.createGame();
        Menu* menu = shell.openMenu();
        // Worked example: for 1024 x 768 the middle is (512, 384), and a screen of width w and
        // height h must stand at (512 - w/2, 384 - h/2). Integer division is used as in the code
        // being checked.
        const QPoint middle(frame.width() / 2, frame.height() / 2);
        for (QWidget* screen : {static_cast<QWidget*>(game), static_cast<QWidget*>(menu)})
            QCOMPARE(screen->pos(), middle - QPoint(screen->width() / 2, screen->height() / 2));
        // They stay there when the frame changes its size.
        shell.frame()->resize(frame + QSize(100, 60));
        // Growing the frame by 100 x 60 moves the middle by (50, 30). For 1024 x 768 the middle
        // becomes (562, 414), and the open menu must follow it.
        QCOMPARE(menu->pos(),
                 middle + QPoint(50, 30) - QPoint(menu->width() / 2, menu->height() / 2));
    }
};

QTEST_MAIN(FlowTest)
#include "flow_test.moc"
