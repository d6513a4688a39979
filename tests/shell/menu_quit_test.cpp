// The game menu and the quit confirmation, by keys and by mouse.

#include <QTest>

#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/loadsave.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/tips.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

class MenuQuitTest : public QObject {
    Q_OBJECT
  private slots:
    // A fresh shell and game screen are made before each test, so menu and quit state never leak
    // between tests.
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        game = fixture->shell->createGame();
    }
    void cleanup() { fixture.reset(); }

    void theMenuOpensOnItsFirstItemOverAnInactiveGame() {
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F1);
        Menu* menu = fixture->shell->menu();
        QVERIFY(menu);
        // Highlights are numbered from 1, so 1 is the first item, Resume.
        QCOMPARE(menu->highlighted(), 1);
        QVERIFY(!game->isEnabled());
        // The stopped focus timer is what opened() below looks for in telling the game apart from
        // an open dialog.
        QVERIFY(!game->focusTimer.isActive());
        // The menu works on the quick save written as it opened.
        QVERIFY(std::filesystem::exists(fixture->game.root() / "Quindles/data/quicksave.dat"));
    }

    void keysMoveTheHighlightRound_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("highlighted");
        // The highlight wraps: Up from item 1 goes to the last item, 9.
        QTest::newRow("Up from Resume to Quit") << QList<int>{Qt::Key_Up} << 9;
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 2;
        // Up goes to 9, then Tab moves forward and wraps past the end back to 1.
        QTest::newRow("Tab from Quit to Resume") << QList<int>{Qt::Key_Up, Qt::Key_Tab} << 1;
        // Nine Downs from item 1 wrap all the way round to 1 again, which proves there are exactly
        // nine items.
        QTest::newRow("nine Downs") << QList<int>(9, Qt::Key_Down) << 1;
        QTest::newRow("other keys do nothing") << QList<int>{Qt::Key_Left, Qt::Key_A} << 1;
    }
    void keysMoveTheHighlightRound() {
        QFETCH(QList<int>, keys);
        QFETCH(int, highlighted);
        Menu* menu = fixture->shell->openMenu();
        // The list holds plain ints for the data table, so each one is cast back to Qt::Key.
        for (int key : keys) QTest::keyClick(menu, Qt::Key(key));
        QCOMPARE(menu->highlighted(), highlighted);
    }

    // About and How to Play both open the about dialog, so opened() reports "about" for either.
    void enterCarriesOutTheHighlightedItem_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Resume") << 1 << "game";
        QTest::newRow("Save Game") << 2 << "save";
        QTest::newRow("Load Game") << 3 << "load";
        QTest::newRow("Game Map") << 4 << "map";
        QTest::newRow("Dictionary") << 5 << "dictionary";
        QTest::newRow("About") << 6 << "about";
        QTest::newRow("How to Play") << 7 << "about";
        QTest::newRow("Tips") << 8 << "tips";
        QTest::newRow("Quit") << 9 << "quit";
    }
    void enterCarriesOutTheHighlightedItem() {
        QFETCH(int, item);
        QFETCH(QString, opens);
        Menu* menu = fixture->shell->openMenu();
        // Starting from item 1, item − 1 presses of Down reach the wanted item. For example item 4
        // takes three Downs.
        for (int i = 1; i < item; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(opened(), opens);
    }

    void functionKeysOfTheMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "game";
        QTest::newRow("F4") << int(Qt::Key_F4) << "tips";
        QTest::newRow("F5") << int(Qt::Key_F5) << "map";
        QTest::newRow("F9") << int(Qt::Key_F9) << "save";
        QTest::newRow("F10") << int(Qt::Key_F10) << "load";
        QTest::newRow("F12") << int(Qt::Key_F12) << "dictionary";
    }
    void functionKeysOfTheMenu() {
        QFETCH(int, key);
        QFETCH(QString, opens);
        Menu* menu = fixture->shell->openMenu();
        QTest::keyClick(menu, Qt::Key(key));
        QCOMPARE(opened(), opens);
    }

    void clicksCarryOutItems() {
        Menu* menu = fixture->shell->openMenu();
        // items is indexed by item number from 1, so items[8] is Tips, the eighth row of the table
        // above.
        QTest::mouseClick(menu->items[8], Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("tips"));
        // Tips opened from the menu offers "Back to Game" on its start button.
        QCOMPARE(fixture->shell->tips()->lblStart->text(), QStringLiteral("Back to Game"));
        // The tips dialog is closed before the menu is reopened, because opened() checks tips
        // before the menu.
        fixture->shell->tips()->closeTips();
        menu = fixture->shell->openMenu();
        QTest::mouseClick(menu->lblClose, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("game"));
        // Polls, because the command box gets its focus later rather than at once.
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
    }

    void turningAwayFromTheMenuResumes() {
        fixture->shell->openMenu();
        // A click on the frame beside the menu, or focus moving to the frame, both resume the
        // game.
        QTest::mouseClick(fixture->shell->frame(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(opened(), QStringLiteral("game"));
        fixture->shell->openMenu();
        fixture->shell->frame()->setFocus();
        QCOMPARE(opened(), QStringLiteral("game"));
    }

    void aboutFromTheMenuGivesTheGameBackOnClosing() {
        Menu* menu = fixture->shell->openMenu();
        QTest::mouseClick(menu->items[6], Qt::LeftButton);
        // The game stays disabled while the about dialog opened from the menu is up, and gets
        // control back only once it closes.
        QVERIFY(!game->isEnabled());
        QTest::keyClick(fixture->shell->about(), Qt::Key_Escape);
        QCOMPARE(opened(), QStringLiteral("game"));
    }

    // The help says How to Play is in the menu: it is, and it opens on that page.
    void howToPlayFromTheMenuOpensThatPage() {
        Menu* menu = fixture->shell->openMenu();
        QCOMPARE(menu->items[7]->text(), QStringLiteral("How to Play"));
        QTest::mouseClick(menu->items[7], Qt::LeftButton);
        About* about = fixture->shell->about();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->selectedTab(), About::kHowToPlayTab);
        QCOMPARE(about->tabs[About::kHowToPlayTab]->text(), QStringLiteral("How to Play"));
        QVERIFY(about->txtInstructions->toPlainText().contains(QStringLiteral("HowToPlay")));
        QVERIFY(!game->isEnabled());
        QTest::keyClick(about, Qt::Key_Escape);
        QCOMPARE(opened(), QStringLiteral("game"));
        // Every item lies inside the menu.
        menu = fixture->shell->openMenu();
        // Items run from 1 to kItems inclusive, matching the 1-based indexing.
        for (int item = 1; item <= Menu::kItems; ++item)
            QVERIFY(menu->rect().contains(menu->items[item]->geometry()));
    }

    // ---------------------------------------------------------------- quit

    void quitKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("highlighted");
        // The quit window opens on NO (2). Left and Right stop at the ends rather than wrapping,
        // while Tab switches between the two.
        QTest::newRow("opens on NO") << QList<int>{} << 2;
        QTest::newRow("Left to YES") << QList<int>{Qt::Key_Left} << 1;
        QTest::newRow("Left on YES stays") << QList<int>{Qt::Key_Left, Qt::Key_Left} << 1;
        QTest::newRow("Right back to NO") << QList<int>{Qt::Key_Left, Qt::Key_Right} << 2;
        QTest::newRow("Right on NO stays") << QList<int>{Qt::Key_Right} << 2;
        QTest::newRow("one Tab moves once") << QList<int>{Qt::Key_Tab} << 1;
        QTest::newRow("two Tabs come back") << QList<int>{Qt::Key_Tab, Qt::Key_Tab} << 2;
    }
    void quitKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(int, highlighted);
        // Escape in the command box is what opens the quit window here.
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Escape);
        Quit* quit = fixture->shell->quit();
        QVERIFY(quit);
        for (int key : keys) QTest::keyClick(quit, Qt::Key(key));
        QCOMPARE(quit->highlighted(), highlighted);
    }

    void enterOnAFreshQuitWindowAnswersNo() {
        Quit* quit = fixture->shell->openQuit();
        QTest::keyClick(quit, Qt::Key_Return);
        // A fresh window highlights NO, so Return gives "cancel".
        QCOMPARE(quit->answer(), QStringLiteral("cancel"));
        QCOMPARE(opened(), QStringLiteral("game"));
        // The same game screen object is still in use, not a new one.
        QCOMPARE(fixture->shell->game(), game.data());
    }

    // Escape, the close mark and a click on the frame each answer No. The window is reopened
    // before each of them.
    void escapeAndTheCloseMarkAnswerNo() {
        Quit* quit = fixture->shell->openQuit();
        QTest::keyClick(quit, Qt::Key_Escape);
        QCOMPARE(opened(), QStringLiteral("game"));
        quit = fixture->shell->openQuit();
        QTest::mouseClick(quit->lblClose, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("game"));
        quit = fixture->shell->openQuit();
        QTest::mouseClick(fixture->shell->frame(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(quit->answer(), QStringLiteral("cancel"));
        QCOMPARE(opened(), QStringLiteral("game"));
    }

    void yesLeavesTheGameForTheIntroScreen() {
        // Tips are opened first, to check that quitting closes them too.
        fixture->shell->openTips(true);
        Quit* quit = fixture->shell->openQuit();
        QTest::keyClick(quit, Qt::Key_Left);
        QTest::keyClick(quit, Qt::Key_Return);
        QCOMPARE(quit->answer(), QStringLiteral("quit"));
        QVERIFY(!fixture->shell->game());
        QVERIFY(!fixture->shell->tips());
        // The QPointer becomes null only once the game screen is actually destroyed, which may
        // happen on a later pass of the event loop, so this polls.
        QTRY_VERIFY(!game);  // destroyed with all its state
        QVERIFY(fixture->shell->intro() && fixture->shell->intro()->isVisible());
        QVERIFY(!fixture->shell->intro()->storyShown());
    }

    void aNewGameAfterQuittingStartsFromTheDataFiles() {
        game->txtEnterCommand->setText(QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        // One command takes the turn count to 1, so the check below that the new game reads 0
        // shows it did not inherit the quit game's state.
        QCOMPARE(game->game().world.turnCount, 1);
        QTest::mouseClick(fixture->shell->openQuit()->lblYes, Qt::LeftButton);
        fixture->shell->intro()->newGame();
        fixture->shell->intro()->startGame();
        QVERIFY(fixture->shell->game());
        QCOMPARE(fixture->shell->game()->game().world.turnCount, 0);
        QCOMPARE(fixture->shell->game()->game().world.historyCommands[0], std::string());
    }

  private:
    // Which screen has the player now: a dialog's name, or "game" for the game screen.
    QString opened() const {
        // The first match wins, so when several screens are open, the one earliest in this order
        // is reported.
        Shell& shell = *fixture->shell;
        if (shell.quit()) return QStringLiteral("quit");
        if (shell.tips()) return QStringLiteral("tips");
        if (shell.about()) return QStringLiteral("about");
        if (shell.loadSave()) {
            // Load and save share one dialog and are told apart only by its caption.
            return shell.loadSave()->lblCaption->text() == QStringLiteral("Save the Game")
                       ? QStringLiteral("save")
                       : QStringLiteral("load");
        }
        if (shell.menu()) return QStringLiteral("menu");
        if (shell.map()) return QStringLiteral("map");
        if (shell.dictionary()) return QStringLiteral("dictionary");
        // The game counts as the player's screen only when it is enabled and its focus timer is
        // running. Anything else gives "nothing".
        if (shell.game() && shell.game()->isEnabled() && shell.game()->focusTimer.isActive())
            return QStringLiteral("game");
        return QStringLiteral("nothing");
    }

    std::unique_ptr<shelltest::TestShell> fixture;
    // A QPointer, so tests can see the game screen disappear after a Yes to quit.
    QPointer<GameEnvironment> game;
};

QTEST_MAIN(MenuQuitTest)
#include "menu_quit_test.moc"
