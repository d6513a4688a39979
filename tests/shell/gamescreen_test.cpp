// The game screen: its key table, the command box, the transcript, the focus timer
// with its mouse rule, the hand-over of selected words, and the figurine window.

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/dictscreen.hpp"
#include "shell/figurine.hpp"
#include "shell/gamescreen.hpp"
#include "shell/loadsave.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/style.hpp"
#include "shell/tips.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

// Every test gets a fresh TestShell from init, so files written, dialogs opened and game state
// never carry over to the next test.
class GameScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // init and cleanup run around each test function and around each of its data rows.
    void init() { fixture = std::make_unique<shelltest::TestShell>(); }
    void cleanup() { fixture.reset(); }

    void keyTable_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        for (int room : {1, 2}) {
            const bool inRoom1 = room == 1;
            // Row names are built as QByteArray, so each key gets one row per room.
            const QByteArray where = inRoom1 ? " in room 1" : " outside room 1";
            QTest::newRow("Escape" + where) << room << int(Qt::Key_Escape) << "quit";
            QTest::newRow("F1" + where)
                << room << int(Qt::Key_F1) << (inRoom1 ? "nothing" : "menu");
            QTest::newRow("F4" + where)
                << room << int(Qt::Key_F4) << (inRoom1 ? "nothing" : "tips");
            QTest::newRow("F9" + where)
                << room << int(Qt::Key_F9) << (inRoom1 ? "nothing" : "save");
            QTest::newRow("F10" + where)
                << room << int(Qt::Key_F10) << (inRoom1 ? "nothing" : "load");
            QTest::newRow("F5" + where) << room << int(Qt::Key_F5) << (inRoom1 ? "nothing" : "map");
            // Outside room 1 every listed key except F2 opens a screen. In room 1 only Escape and
            // F12 do, and F2 opens nothing in either room.
            QTest::newRow("F12" + where) << room << int(Qt::Key_F12) << "dictionary";
            QTest::newRow("F2" + where) << room << int(Qt::Key_F2) << "nothing";
        }
    }
    void keyTable() {
        QFETCH(int, room);
        QFETCH(int, key);
        QFETCH(QString, opens);
        // The saved game is written before createGame so that the new game starts in the row's
        // room. The QCOMPARE below confirms that it did.
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame({"Square", 0, room, 0}));
        GameEnvironment* game = fixture->shell->createGame();
        QCOMPARE(int(game->game().world.currentRoom), room);
        // Every control passes its keys to the one handler.
        for (QWidget* control : {static_cast<QWidget*>(game->txtEnterCommand),
                                 static_cast<QWidget*>(game->rtbTx[3])}) {
            QTest::keyClick(control, Qt::Key(key));
            QCOMPARE(opened(), opens);
            // Any dialog is closed before the next control gets the key. Otherwise the open dialog
            // would take the key or hide what it opens.
            closeDialogs();
        }
    }

    // The prologue asks the player to type at once, so the keyboard starts in the
    // command box even where the focus timer leaves it alone.
    void theCommandBoxHasTheKeyboardFromTheStart() {
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame({"Title", 0, 1, 0}));
        // Room 1 is the room where the focus timer leaves the keyboard alone, as the room-1 focus
        // test further down shows.
        GameEnvironment* game = fixture->shell->createGame();
        QCOMPARE(int(game->game().world.currentRoom), 1);
        // The focus arrives on a later event, so the check waits for it.
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("get up"));
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("get up"));
    }

    // Whenever the game screen is active again with no dialog over it, what the player
    // types reaches the command box, in room 1 too, however the mouse moves afterwards.
    void theKeyboardIsInTheCommandBoxWhenTheGameIsActiveAgain_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("way");
        for (int room : {1, 2}) {
            const QByteArray where = room == 1 ? " in room 1" : " outside room 1";
            for (const char* way : {"start tips: Escape", "start tips: Start the Game", "quit: NO",
                                    "menu: Resume", "load: cancelled", "help pages: Escape"})
                QTest::newRow(way + where) << room << QString::fromLatin1(way);
        }
    }
    void theKeyboardIsInTheCommandBoxWhenTheGameIsActiveAgain() {
        QFETCH(int, room);
        QFETCH(QString, way);
        Shell& shell = *fixture->shell;
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame({"Square", 0, room, 0}));
        // Only the two tips routes write this ini setting, which makes the start tips open by
        // themselves once the game screen exists, as the QTRY_VERIFY calls below wait for.
        if (way.startsWith(QStringLiteral("start tips"))) fixture->game.writeIni("Yes", "0");
        GameEnvironment* game = shell.createGame();
        if (way == QStringLiteral("start tips: Escape")) {
            QTRY_VERIFY(shell.tips());
            QTest::keyClick(shell.tips(), Qt::Key_Escape);
        } else if (way == QStringLiteral("start tips: Start the Game")) {
            QTRY_VERIFY(shell.tips());
            QTest::mouseClick(shell.tips()->lblStart, Qt::LeftButton);
        } else if (way == QStringLiteral("quit: NO")) {
            // Escape goes wherever the keyboard is, like a real key press, and opens the quit
            // dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(shell.quit());
            QTest::mouseClick(shell.quit()->lblNo, Qt::LeftButton);
        } else if (way == QStringLiteral("menu: Resume")) {
            QTest::mouseClick(game->imgMenu, Qt::LeftButton);
            QVERIFY(shell.menu());
            // Index 1 of the menu items is the one the row calls Resume, and index 6 below is the
            // one it calls the help pages.
            QTest::mouseClick(shell.menu()->items[1], Qt::LeftButton);
        } else if (way == QStringLiteral("load: cancelled")) {
            QTest::mouseClick(game->imgLoad, Qt::LeftButton);
            QVERIFY(shell.loadSave());
            QTest::keyClick(shell.loadSave(), Qt::Key_Escape);
        } else if (way == QStringLiteral("help pages: Escape")) {
            QTest::mouseClick(game->imgMenu, Qt::LeftButton);
            QTest::mouseClick(shell.menu()->items[6], Qt::LeftButton);
            QVERIFY(shell.about());
            QTest::keyClick(shell.about(), Qt::Key_Escape);
        }
        QVERIFY(!shell.topDialog());
        // The game screen is enabled again, so the checks that follow test the game screen itself,
        // not a dialog.
        QVERIFY(game->isEnabled());
        // The mouse resting on the transcript stops the focus timer; the keyboard stays.
        QTest::mouseMove(game->rtbTx[1]->viewport(), QPoint(30, 8));
        QTest::mouseMove(game->rtbTx[1]->viewport(), QPoint(60, 9));
        // Several 5 ms timer periods pass here, so a focus change that came late would already
        // have taken place.
        QTest::qWait(20);
        typeAsPlayer(QStringLiteral("turn off"));
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("turn off"));
        // Escape, and outside room 1 the function keys, work at once too.
        QTest::keyClick(QApplication::focusWidget(), room == 1 ? Qt::Key_Escape : Qt::Key_F1);
        // In room 1 Escape opens the quit dialog, and elsewhere F1 opens the menu.
        QVERIFY(room == 1 ? static_cast<QWidget*>(shell.quit()) : shell.menu());
    }

    // A click in the description, on a transcript line, on the scroll bar or on the
    // screen itself leaves the typing in the command box.
    void typingAfterAClickReachesTheCommandBox_data() {
        QTest::addColumn<QString>("target");
        for (const char* target : {"description", "transcript line", "scroll bar", "screen"})
            QTest::newRow(target) << QString::fromLatin1(target);
    }
    void typingAfterAClickReachesTheCommandBox() {
        QFETCH(QString, target);
        GameEnvironment* game = fixture->shell->createGame();
        // Four exchanges are entered so that the transcript scroll bar appears and can be one of
        // the targets.
        for (int i = 0; i < 4; ++i) {
            game->txtEnterCommand->setText(QStringLiteral("look %1").arg(i));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        QVERIFY(!game->vslResult->isHidden());
        QWidget* clicked = target == QStringLiteral("description") ? game->txtRoomDesc->viewport()
                           : target == QStringLiteral("transcript line")
                               ? game->rtbTx[1]->viewport()
                           : target == QStringLiteral("scroll bar") ? game->vslResult
                                                                    : static_cast<QWidget*>(game);
        // On its way the pointer crosses the transcript, which stops the focus timer.
        QTest::mouseMove(game->rtbTx[2]->viewport(), QPoint(30, 8));
        QTest::mouseMove(game->rtbTx[2]->viewport(), QPoint(60, 9));
        QVERIFY(!game->focusTimer.isActive());
        // The screen is clicked at (5, 5), away from its child controls. The other targets are
        // clicked at (8, 10) inside them.
        const QPoint at = target == QStringLiteral("screen") ? QPoint(5, 5) : QPoint(8, 10);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        typeAsPlayer(QStringLiteral("go north"));
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("go north"));
        QVERIFY(game->txtEnterCommand->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Four "look" turns plus "go north" give a turn count of 5. That proves the Return reached
        // the command box.
        QCOMPARE(game->game().world.turnCount, 5);
    }

    // Copying a word selected in the description stays with the description, once the
    // dictionary the selection opened is closed again.
    void copyingASelectionStaysWithItsBox() {
        GameEnvironment* game = fixture->shell->createGame();
        game->txtRoomDesc->setFocus();
        // Position 2 is just after "I " in the description, so extending the selection to the end
        // of the word selects "stand".
        QTextCursor cursor = cursorAt(game->txtRoomDesc, 2);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        game->txtRoomDesc->setTextCursor(cursor);
        // Setting the selection alone opens the dictionary with the selected word in its search
        // box.
        QVERIFY(fixture->shell->dictionary());
        QCOMPARE(fixture->shell->dictionary()->searchBox->text(), QStringLiteral("stand"));
        fixture->shell->dictionary()->closeWindow();
        QTRY_VERIFY(!fixture->shell->dictionary());
        game->txtRoomDesc->setFocus();
        // The clipboard is cleared so that only the Ctrl+C below can put "stand" there.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(game->txtRoomDesc, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("stand"));
        // The copy leaves the command box empty, so the shortcut was not passed on to the command
        // box.
        QCOMPARE(game->txtEnterCommand->text(), QString());
    }

    void theWheelOverTheTranscriptLinesScrollsIt() {
        GameEnvironment* game = fixture->shell->createGame();
        for (int i = 0; i < 6; ++i) {
            game->txtEnterCommand->setText(QStringLiteral("look %1").arg(i));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        // Six exchanges make the transcript longer than the visible lines, so the scroll bar has
        // room to move.
        QVERIFY(game->vslResult->maximum() > 3);
        // rtbTx[0] and rtbTx[9] are the first and last transcript lines, so the wheel is tried at
        // both ends of the list.
        for (QTextEdit* line : {game->rtbTx[0], game->rtbTx[9]}) {
            wheel(line->viewport(), -120);  // one notch towards the player: older lines
            QVERIFY(game->vslResult->value() > 0);
            QCOMPARE(game->game().transcriptTop, game->vslResult->value());
            QVERIFY(game->rtbTx[0]->toPlainText() != QStringLiteral("look 5"));
            // One notch back the other way returns to value 0, where the newest command, "look 5",
            // is on top again.
            wheel(line->viewport(), 120);
            QCOMPARE(game->vslResult->value(), 0);
            QCOMPARE(game->rtbTx[0]->toPlainText(), QStringLiteral("look 5"));
        }
        // The description box is not the transcript.
        wheel(game->txtRoomDesc->viewport(), -120);
        QCOMPARE(game->vslResult->value(), 0);
    }

    // However wide a line is set, all of it stands left of the scroll bar.
    void noTranscriptLineRunsUnderTheScrollBar() {
        GameEnvironment* game = fixture->shell->createGame();
        // This gives four groups of "wwwwwwwww mmmmmmmmm" joined by spaces, 79 characters, which
        // is wider than a line has room for.
        const QString wide = QStringLiteral("wwwwwwwww mmmmmmmmm ").repeated(4).trimmed();
        for (int i = 0; i < 4; ++i) {
            game->txtEnterCommand->setText(i == 3 ? wide : QStringLiteral("look"));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        QVERIFY(!game->vslResult->isHidden());
        QCOMPARE(game->rtbTx[0]->toPlainText(), wide);
        for (QTextEdit* line : game->rtbTx) {
            QVERIFY(line->geometry().right() < game->vslResult->x());
            // Besides the widget geometry, the laid-out text width must also end left of the
            // scroll bar, so no text is drawn under it. The line's text is reported if this fails.
            QVERIFY2(line->x() + line->document()->idealWidth() <= game->vslResult->x(),
                     qPrintable(line->toPlainText()));
        }
        // Lines that fit keep their size.
        int fitting = 0;
        for (QTextEdit* line : game->rtbTx)
            if (line->toPlainText() == QStringLiteral("look")) {
                const QTextCharFormat format =
                    line->document()->begin().begin().fragment().charFormat();
                QCOMPARE(format.font().pixelSize(), pointsToPixels(11));
                ++fitting;
            }
        // The three "look" command lines are the ones counted here, and each keeps the usual 11
        // point size.
        QCOMPARE(fitting, 3);
    }

    void tipsFromTheGameSayBackToGame() {
        GameEnvironment* game = fixture->shell->createGame();
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F4);
        // Tips opened from a running game show "Back to Game", whereas tips that open by
        // themselves at the start show "Start the Game".
        QCOMPARE(fixture->shell->tips()->lblStart->text(), QStringLiteral("Back to Game"));
        // The game screen is disabled while the tips are open and enabled again once they close.
        QVERIFY(!game->isEnabled());
        QTest::keyClick(fixture->shell->tips(), Qt::Key_Escape);
        QVERIFY(game->isEnabled());
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
    }

    void theIconsOpenTheirScreens() {
        GameEnvironment* game = fixture->shell->createGame();
        QTest::mouseClick(game->imgMenu, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("menu"));
        closeDialogs();
        QTest::mouseClick(game->imgSave, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("save"));
        closeDialogs();
        QTest::mouseClick(game->imgLoad, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("load"));
        closeDialogs();
        QTest::mouseClick(game->imgMap, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("map"));
        closeDialogs();
        QTest::mouseClick(game->imgDictionary, Qt::LeftButton);
        QCOMPARE(opened(), QStringLiteral("dictionary"));
    }

    void theInventoryIconAddsAnExchange() {
        GameEnvironment* game = fixture->shell->createGame();
        QTest::mouseClick(game->imgInv, Qt::LeftButton);
        // The inventory icon runs one turn whose command line reads "inventory".
        QCOMPARE(game->game().world.turnCount, 1);
        QCOMPARE(game->rtbTx[0]->toPlainText(), QStringLiteral("inventory"));
    }

    void enterRunsATurnAndShowsItInTheTranscript() {
        GameEnvironment* game = fixture->shell->createGame();
        QTest::keyClicks(game->txtEnterCommand, QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        QCOMPARE(game->game().world.turnCount, 1);
        QCOMPARE(game->txtEnterCommand->text(), QString());
        // The newest exchange at the top: its command line, grey, bold, 11 points.
        QTextEdit* line = game->rtbTx[0];
        QCOMPARE(line->toPlainText(), QStringLiteral("look"));
        // The first fragment of the first block carries the format of the command line.
        const QTextCharFormat format = line->document()->begin().begin().fragment().charFormat();
        QCOMPARE(format.foreground().color(), QColor(128, 128, 128));
        QVERIFY(format.font().bold());
        QCOMPARE(format.font().pixelSize(), pointsToPixels(11));
        // The answer follows on the next line.
        QVERIFY(!game->rtbTx[1]->toPlainText().isEmpty());
        // The command is also stored as the newest history entry, which the Up key reads later.
        QVERIFY(game->game().world.historyCommands[0] == "look");
        QTest::mouseClick(game->cmdEnterCommand,
                          Qt::LeftButton);  // the Enter button, on an empty box
        // Clicking the Enter button while the box is empty leaves the turn count at 1, so an empty
        // command runs no turn.
        QCOMPARE(game->game().world.turnCount, 1);
    }

    void theDescriptionShowsItsHighlights() {
        GameEnvironment* game = fixture->shell->createGame();
        QVERIFY(game->txtRoomDesc->toPlainText().startsWith(
            QStringLiteral("I stand in a small square")));
        QStringList highlighted;
        // Every fragment of every block is visited, and the bold ones are collected in order to
        // check the highlighted words.
        for (QTextBlock block = game->txtRoomDesc->document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.font().pixelSize() == 1) continue;  // a paragraph's line feed
                QCOMPARE(format.font().pixelSize(), pointsToPixels(14));
                // Bold fragments are yellow (FFFF80) and plain fragments light orange (FFC080),
                // both at 14 points.
                QCOMPARE(format.foreground().color(), format.font().bold()
                                                          ? QColor(0xFF, 0xFF, 0x80)
                                                          : QColor(0xFF, 0xC0, 0x80));
                if (format.font().bold()) highlighted.append(it.fragment().text());
            }
        // The room text's highlight, the item noticed and the way out.
        QCOMPARE(highlighted, (QStringList{"old well", "a lamp", "north"}));
        QVERIFY(!game->imgRoomPicture->pixmap().isNull());
    }

    void upAndDownRecallEarlierLines() {
        GameEnvironment* game = fixture->shell->createGame();
        for (const char* line : {"look", "take the lamp", "look"}) {
            game->txtEnterCommand->setText(QLatin1String(line));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        // The half-typed "go" should come back once Down goes past the newest history entry.
        QTest::keyClicks(game->txtEnterCommand, QStringLiteral("go"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Up);
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Up);
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("take the lamp"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Up);
        // History, newest first: look, take the lamp, look. The third Up reaches the oldest "look"
        // and the fourth stays there. That is why one Down then gives "take the lamp".
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Up);
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Down);
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("take the lamp"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Down);
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Down);
        // Down from the newest entry restores the text that was in the box before the first Up.
        QCOMPARE(game->txtEnterCommand->text(), QStringLiteral("go"));
        // A new game screen remembers nothing of the last one.
        GameEnvironment* next = fixture->shell->createGame();
        QTest::keyClick(next->txtEnterCommand, Qt::Key_Up);
        QCOMPARE(next->txtEnterCommand->text(), QString());
    }

    void theScrollBarShowsOlderLines() {
        GameEnvironment* game = fixture->shell->createGame();
        // With no exchanges yet the scroll bar is hidden.
        QVERIFY(game->vslResult->isHidden());
        for (int i = 0; i < 4; ++i) {
            game->txtEnterCommand->setText(QStringLiteral("look %1").arg(i));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        QVERIFY(!game->vslResult->isHidden());
        QCOMPARE(game->vslResult->maximum(), game->game().scrollBarMaximum);
        // Value 0 shows the newest exchange on top. The page step is 9 and the maximum comes from
        // the game's scrollBarMaximum.
        QCOMPARE(game->vslResult->pageStep(), 9);
        QCOMPARE(game->vslResult->value(), 0);
        QCOMPARE(game->rtbTx[0]->toPlainText(), QStringLiteral("look 3"));
        game->vslResult->setValue(game->vslResult->maximum());
        // Moving the scroll bar to its maximum sets transcriptTop to the same value, so older
        // lines take the top.
        QCOMPARE(game->game().transcriptTop, game->vslResult->maximum());
        QVERIFY(game->rtbTx[0]->toPlainText() != QStringLiteral("look 3"));
    }

    void theFocusTimerKeepsTheKeyboardInTheCommandBox() {
        GameEnvironment* game = fixture->shell->createGame();
        // The timer fires every 5 ms and moves the focus back to the command box from any other
        // control.
        QCOMPARE(game->focusTimer.interval(), 5);
        game->rtbTx[2]->setFocus();
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
    }

    void theSecondMouseMovementOverTheTextStopsTheFocusTimer() {
        GameEnvironment* game = fixture->shell->createGame();
        QWidget* text = game->rtbTx[1]->viewport();
        QTest::mouseMove(text, QPoint(30, 8));
        QVERIFY(game->focusTimer.isActive());
        // A second move event to the same point leaves the timer running. Only a move to a
        // different point stops it.
        QTest::mouseMove(text, QPoint(30, 8));
        QVERIFY(game->focusTimer.isActive());
        QTest::mouseMove(text, QPoint(60, 9));
        QVERIFY(!game->focusTimer.isActive());
        // Entering a command starts it again.
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        // Return in the command box starts the timer again, even with an empty command.
        QVERIFY(game->focusTimer.isActive());
    }

    void inRoom1TheFocusStaysWhereItIsAndThePromptReactsToTheMouse() {
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame({"Title", 0, 1, 0}));
        GameEnvironment* game = fixture->shell->createGame();
        game->rtbTx[0]->setFocus();
        QTest::qWait(50);  // ten ticks of the focus timer
        // In room 1 the focus timer does not take the keyboard from a transcript line.
        QVERIFY(game->rtbTx[0]->hasFocus());
        QTest::mouseMove(game->lblEnterCommandl);
        // The prompt label turns bold under the mouse and plain again when the mouse moves away.
        QTRY_VERIFY(game->lblEnterCommandl->font().bold());
        QTest::mouseMove(game, QPoint(5, 5));
        QTRY_VERIFY(!game->lblEnterCommandl->font().bold());
    }

    void aSelectedWordIsHandedToTheDictionary() {
        GameEnvironment* game = fixture->shell->createGame();
        QSignalSpy words(fixture->shell.get(), &Shell::wordForDictionary);
        QWidget* text = game->txtRoomDesc->viewport();
        // A click without a selection hands over nothing.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(40, 12));
        QCOMPARE(words.size(), 0);
        // Double-clicking a word selects it; it goes over when the button is released.
        const QRect word = game->txtRoomDesc->cursorRect(cursorAt(game->txtRoomDesc, 2));
        // cursorRect at position 2 is a thin rectangle at the start of "stand". Four pixels to the
        // right of its centre lands inside the word.
        QTest::mouseDClick(text, Qt::LeftButton, {}, word.center() + QPoint(4, 0));
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0][0].toString(), QStringLiteral("stand"));
        // After the word is handed over, selectedWord is empty again.
        QCOMPARE(game->selectedWord, QString());
    }

    void aSelectionInATranscriptLineIsHandedOverToo() {
        GameEnvironment* game = fixture->shell->createGame();
        game->txtEnterCommand->setText(QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        QSignalSpy words(fixture->shell.get(), &Shell::wordForDictionary);
        QTextCursor cursor(game->rtbTx[0]->document());
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        // A selection set in code, with no mouse, also emits the word once.
        game->rtbTx[0]->setTextCursor(cursor);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0][0].toString(), QStringLiteral("look"));
    }

    void aFigurineIsShownForFourSeconds() {
        GameEnvironment* game = fixture->shell->createGame();
        // Colour code 13 is shown. The request first starts figurineTimer, and the window opens
        // only when that timer fires.
        game->game().effects.showFigurine({13});
        QVERIFY(game->figurineTimer.isActive());
        QTRY_VERIFY(fixture->shell->figurine());
        FigurineWindow* figurine = fixture->shell->figurine();
        QCOMPARE(figurine->size(), QSize(313, 571));
        // The window stands 476 px to the right of and 5 px below the game screen's position, at a
        // fixed size of 313 x 571.
        QCOMPARE(figurine->pos(), game->pos() + QPoint(476, 5));
        QVERIFY(!figurine->imgFigurine->pixmap().isNull());
        // While the figurine is shown the focus timer is stopped, but the game stays enabled.
        QVERIFY(!game->focusTimer.isActive());
        QVERIFY(game->isEnabled());
        QCOMPARE(figurine->closeTimer.interval(), 4000);
        // The window closes itself after its 4000 ms timer. The 6000 ms timeout leaves room for
        // the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture->shell->figurine(), 6000);
        // Once the figurine has closed, the focus timer runs again.
        QVERIFY(game->focusTimer.isActive());
    }

    // The picture shows the room the player is in, in the state its text tells of: a
    // state named in the room record, and a room a per-turn rule moved the player to.
    void thePictureFollowsTheRoomAndItsState() {
        // The room and per-turn rule files are replaced before createGame so that the new game
        // reads these test records.
        fixture->game.folder.writeLines(
            "Quindles/data/rooms.dat",
            {"plain",
             "rm:01/txt:Welcome to the test game./nme:Title/exs:000000000000000000000000/shw:0/",
             "rm:02/txt:I stand in a small square with an !iold welli!./nme:Square/"
             "exs:030000000000000000000000/shw:1/at1:The key lies by the well now./"
             "pi1:bakery_happy/",
             "rm:03/txt:I am in a narrow lane./nme:Lane/exs:000200000000000000000000/shw:1/",
             "rm:00"});
        fixture->game.folder.writeLines(
            "Quindles/data/beforecom.dat",
            {"plain", "con:0/", "con:0=3/chg:0=2/txt:An icy wind blows me back./",
             "con:0=2:2=2/at:1/", "!end"});
        // The game's own word lists, so that the commands are understood.
        for (const char* list : {"WordID.dat", "verbs.dat"})
            std::filesystem::copy_file(
                std::filesystem::path(MARROWICK_GAME_DIR) / "Quindles/data" / list,
                fixture->game.root() / "Quindles/data" / list);
        GameEnvironment* game = fixture->shell->createGame();
        const QSize size = game->imgRoomPicture->size();
        // Pixmaps are compared as images against what control().picRm makes for the same room,
        // size and scene.
        auto shows = [&](int room, const QString& scene) {
            return game->imgRoomPicture->pixmap().toImage() ==
                   fixture->shell->control().picRm(room, size, scene).toImage();
        };
        auto type = [&](const char* command) {
            QTest::keyClicks(game->txtEnterCommand, QString::fromLatin1(command));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        };
        QVERIFY(shows(2, {}));
        QVERIFY(!shows(2, QStringLiteral("bakery_happy")));
        // The key comes to the square: the rule of the square's state holds from the
        // next turn on.
        game->game().world.itemLocation[2] = 2;
        type("wait");
        QVERIFY(game->txtRoomDesc->toPlainText().contains(QStringLiteral("by the well now")));
        QVERIFY(shows(2, QStringLiteral("bakery_happy")));
        // Moving the item to room 3 and waiting one more turn brings back the plain picture.
        game->game().world.itemLocation[2] = 3;
        type("wait");
        QVERIFY(shows(2, {}));
        // North into the lane, and the wind sends the player straight back.
        type("north");
        QString said;
        // All transcript lines are joined, so the check does not depend on which line carries the
        // message.
        for (QTextEdit* line : game->rtbTx) said += line->toPlainText();
        QVERIFY2(said.contains(QStringLiteral("An icy wind blows me back.")), qPrintable(said));
        // The rule moved the player back, so both the room number and the picture are those of
        // room 2, not room 3.
        QCOMPARE(int(game->game().world.currentRoom), 2);
        QVERIFY(shows(2, {}));
        QVERIFY(!shows(3, {}));
    }

    // Each of the ten quindles stands in the middle of its window.
    void everyFigurineStandsInTheMiddleOfItsWindow() {
        fixture->shell->createGame();
        // Codes 11 to 20 are the ten figurines. Each window's drawn area is the bounding box of
        // all pixels that are not fully transparent.
        for (int code = 11; code <= 20; ++code) {
            FigurineWindow* figurine = fixture->shell->openFigurine(code);
            QVERIFY(figurine);
            const QPixmap pixmap = figurine->imgFigurine->pixmap();
            const QImage image = pixmap.toImage();
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
            QVERIFY(!drawn.isEmpty());
            // Image pixels are divided by the device pixel ratio so that the centre is in widget
            // coordinates before it is compared with the window's middle.
            const QPointF centre = QPointF(figurine->imgFigurine->pos()) +
                                   QRectF(drawn).center() / pixmap.devicePixelRatio();
            const QString where =
                QStringLiteral("%1: %2, %3").arg(code).arg(centre.x()).arg(centre.y());
            // Up to 2 px of offset is allowed across and 4 px up and down.
            QVERIFY2(std::abs(centre.x() - figurine->width() / 2.0) <= 2, qPrintable(where));
            QVERIFY2(std::abs(centre.y() - figurine->height() / 2.0) <= 4, qPrintable(where));
        }
    }

    // The player turned to the map while the figurine was shown: when its four seconds
    // end, the typing goes on in the notes box.
    void theFigurineLeavesTheKeyboardInADialogOpenedMeanwhile() {
        GameEnvironment* game = fixture->shell->createGame();
        game->game().effects.showFigurine({13});
        QTRY_VERIFY(fixture->shell->figurine());
        // F5 opens the map while the figurine is still up, and the map puts the keyboard in its
        // notes box.
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F5);
        Map* map = fixture->shell->map();
        QVERIFY(map && map->txtNotes->hasFocus());
        typeAsPlayer(QStringLiteral("well "));
        QTRY_VERIFY_WITH_TIMEOUT(!fixture->shell->figurine(), 6000);
        QVERIFY(map->txtNotes->hasFocus());
        typeAsPlayer(QStringLiteral("rope"));
        QCOMPARE(map->txtNotes->toPlainText(), QStringLiteral("well rope"));
        // Closing the figurine does not restart the focus timer while the map is open, so the
        // timer cannot pull the keyboard away from the notes.
        QVERIFY(!game->focusTimer.isActive());
    }

    // A turn that opens a dialog and shows a figurine: the figurine stands behind the
    // dialog, and what the dialog needs stays clickable.
    void theFigurineStaysUnderADialogOfTheSameTurn_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("map") << "map";
        QTest::newRow("save dialog") << "save";
    }
    void theFigurineStaysUnderADialogOfTheSameTurn() {
        QFETCH(QString, dialog);
        GameEnvironment* game = fixture->shell->createGame();
        // The quick save has to be written for the save dialog to open. The test below shows that
        // the dialog stays shut when writing it fails.
        QVERIFY(game->game().writeQuickSave());
        game->game().effects.showFigurine({11});
        if (dialog == QStringLiteral("map"))
            game->game().effects.openMap();
        else
            game->game().effects.openSaveDialog();
        // Both requests are queued in the same turn and carried out together here.
        game->runEngineRequests();
        QTRY_VERIFY(fixture->shell->figurine());
        QWidget* covered = dialog == QStringLiteral("map")
                               ? static_cast<QWidget*>(fixture->shell->map()->txtNotes)
                               : fixture->shell->loadSave()->lblCancel;
        QWidget* frame = fixture->shell->frame();
        // The figurine overlaps the control, so only the order decides what shows.
        const QRect spot = QRect(covered->mapTo(frame, QPoint(0, 0)), covered->size())
                               .intersected(fixture->shell->figurine()->geometry());
        QVERIFY(!spot.isEmpty());
        // childAt returns the topmost widget at that point. Finding the dialog's control or one of
        // its children there shows that the figurine is behind the dialog.
        QWidget* shown = frame->childAt(spot.center());
        QVERIFY(shown == covered || covered->isAncestorOf(shown));
    }

    void anUnknownColourShowsOnlyTheBackground() {
        GameEnvironment* game = fixture->shell->createGame();
        // Code 25 lies outside 11 to 20. The window still opens, but it shows only its background
        // with the picture hidden.
        game->game().effects.showFigurine({25});
        QTRY_VERIFY(fixture->shell->figurine());
        QVERIFY(fixture->shell->figurine()->imgFigurine->isHidden());
    }

    void twoRequestsInOnePassShowTheLastOnce() {
        GameEnvironment* game = fixture->shell->createGame();
        game->game().effects.showFigurine({12});
        // Both requests come before the event loop runs, so only the second one, code 18, is
        // shown.
        game->game().effects.showFigurine({18});
        QTRY_VERIFY(fixture->shell->figurine());
        FigurineWindow* shown = fixture->shell->figurine();
        QCOMPARE(shown->colourCode(), 18);
        QTest::qWait(30);  // more than the 5 ms of the opening timer
        // After the opening timer has had time to fire again, the same window is still shown, so
        // no second window replaced it.
        QCOMPARE(fixture->shell->figurine(), shown);
    }

    void tipsOpenByThemselvesOncePerVisitToTheIntro() {
        fixture->game.writeIni("Yes", "0");
        GameEnvironment* game = fixture->shell->createGame();
        QVERIFY(game->tipsTimer.isActive());
        QTRY_VERIFY(fixture->shell->tips());
        QCOMPARE(fixture->shell->tips()->lblStart->text(), QStringLiteral("Start the Game"));
        QTest::keyClick(fixture->shell->tips(), Qt::Key_Return);
        // The tips timer starts again when the game becomes active, but the wait below shows the
        // tips do not open a second time.
        QVERIFY(game->tipsTimer.isActive());  // every activation starts it
        QTest::qWait(150);
        QVERIFY(!fixture->shell->tips());
    }

    void theNotesComeBackWhenTheMapChangedThem() {
        GameEnvironment* game = fixture->shell->createGame();
        fixture->game.folder.writeLines("Quindles/data/quicksavenotes.dat",
                                        {"", "", "a note, with a comma", ""});
        fixture->shell->control().chkNotes = true;
        game->deactivate();
        // With chkNotes set, activating the game reads the notes file. Then it clears the flag and
        // deletes the file.
        fixture->shell->activateGame();
        QCOMPARE(game->game().world.roomNotes[2], std::string("a note, with a comma"));
        QVERIFY(!fixture->shell->control().chkNotes);
        QVERIFY(
            !std::filesystem::exists(fixture->game.root() / "Quindles/data/quicksavenotes.dat"));
    }

    void aQuickSaveThatCannotBeWrittenKeepsTheSaveDialogShut() {
        GameEnvironment* game = fixture->shell->createGame();
        // Replacing the quick save file is blocked, so writing it fails.
        fixture->game.blockReplacing("Quindles/data/quicksave.dat");
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F9);
        QVERIFY(!fixture->shell->loadSave());
        QVERIFY(game->isEnabled());
        // Instead of the dialog, a message box is opened as a child of the game screen, and the
        // game stays enabled.
        QVERIFY(game->findChild<QMessageBox*>());
    }

  private:
    // Keys go where a keyboard would send them: to the control with the focus.
    static void typeAsPlayer(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        // In a static void helper, a failing QVERIFY2 returns from the helper. The calling test
        // goes on and fails at its next comparison.
        QVERIFY2(focused, "nothing has the keyboard");
        QTest::keyClicks(focused, text);
    }

    static void wheel(QWidget* over, int angle) {
        // The wheel event is built by hand at the widget's centre with a vertical angle delta, 120
        // per notch, and no pixel delta. It is sent straight to the widget.
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }

    static QTextCursor cursorAt(QTextEdit* box, int position) {
        QTextCursor cursor(box->document());
        // The position counts characters from the start of the document.
        cursor.setPosition(position);
        return cursor;
    }

    QString opened() const {
        Shell& shell = *fixture->shell;
        // The checks run in a fixed order and the first open screen wins. If nothing is open, the
        // result depends on whether the game screen is enabled.
        if (shell.quit()) return QStringLiteral("quit");
        if (shell.tips()) return QStringLiteral("tips");
        if (shell.menu()) return QStringLiteral("menu");
        if (shell.map()) return QStringLiteral("map");
        if (shell.dictionary()) return QStringLiteral("dictionary");
        if (shell.loadSave())
            return shell.loadSave()->lblCaption->text() == QStringLiteral("Save the Game")
                       ? QStringLiteral("save")
                       : QStringLiteral("load");
        return shell.game() && shell.game()->isEnabled() ? QStringLiteral("nothing")
                                                         : QStringLiteral("game inactive");
    }

    void closeDialogs() {
        Shell& shell = *fixture->shell;
        // All six pointers are read before any Escape is sent, and each open dialog gets one
        // Escape.
        for (QWidget* dialog :
             std::initializer_list<QWidget*>{shell.quit(), shell.tips(), shell.menu(),
                                             shell.loadSave(), shell.map(), shell.dictionary()})
            if (dialog) QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // Created in init and destroyed in cleanup around every test function and data row.
    std::unique_ptr<shelltest::TestShell> fixture;
};

QTEST_MAIN(GameScreenTest)
#include "gamescreen_test.moc"
