// The save and load dialog: focus frames, choosing slots, saving and loading.

#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/loadsave.hpp"
#include "shell/style.hpp"
#include "shell/tips.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

// Qt Test runs each private slot below as a test, calling init before it and cleanup after it, so
// every test starts with a fresh shell, a fresh game folder and a fresh game.
class LoadSaveTest : public QObject {
    Q_OBJECT
  private slots:
    // The slot file is written before the game is created, so every dialog opened in a test finds
    // slot 2 filled. The four fields are the slot's name, the score, the room and the turn count.
    // The later load test expects room 3 and turn 7 back from them.
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        // Slot 2 holds a game in the lane with 25 points.
        fixture->game.folder.writeLines("Quindles/saved/saved2.sav",
                                        shelltest::TestGame::savedGame({"Lane", 25, 3, 7}));
        // Held through a QPointer, so it turns null if the shell deletes this game screen, for
        // example when a load replaces it.
        game = fixture->shell->createGame();
    }
    // Destroying the fixture tears down the shell and every window it owns before the next test
    // builds its own.
    void cleanup() { fixture.reset(); }

    void openingReadsTheSlotsAndFocusesCancel() {
        // F10 typed into the command box is the player's way to open the dialog in load mode.
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F10);
        LoadSave* dialog = fixture->shell->loadSave();
        QVERIFY(dialog);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("Load a Saved Game"));
        QCOMPARE(dialog->lblLittleLbl->text(), QStringLiteral("Saved games available:"));
        QCOMPARE(dialog->lblSaveLoad->text(), QStringLiteral("Load"));
        // Slots are indexed from 1 to 4. Slot 1 has no file, so it reads as empty, while slot 2
        // comes from the file written in init.
        QCOMPARE(dialog->lblSlot[1]->text(), QStringLiteral("<empty>"));
        // The score with a blank in front, then the per cent sign.
        QCOMPARE(dialog->lblSlot[2]->text(), QStringLiteral("Lane ( 25%)"));
        // Row numbers are padded to two characters, so slot 3 shows a leading blank before the
        // digit.
        QCOMPARE(dialog->lbl[3]->text(), QStringLiteral(" 3:"));
        // Button 2 is the one that Return closes the dialog from (see cancelKeys), so focus starts
        // there while nothing is chosen.
        QCOMPARE(dialog->focusedButton(), 2);
        QVERIFY(!dialog->canAct());
        // With no slot chosen, the action label is drawn in a different colour from the one it
        // takes once a slot is picked (compare keysChooseSlots).
        QCOMPARE(textColour(dialog->lblSaveLoad), colourFromBgr("&H40"));
        // While the dialog is open, the game screen behind it takes no input.
        QVERIFY(!game->isEnabled());
    }

    void theSaveDialogHasItsOwnWords() {
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F9);
        LoadSave* dialog = fixture->shell->loadSave();
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("Save the Game"));
        QCOMPARE(dialog->lblLittleLbl->text(), QStringLiteral("Save as:"));
        QCOMPARE(dialog->lblSaveLoad->text(), QStringLiteral("Save"));
    }

    // Opens in save mode without a key, so no slot is chosen yet.
    void focusMovesToTheActionButtonOnlyWhenItCanAct() {
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::save);
        // Until a slot is chosen, Tab and Left keep focus on button 2. Pressing 3 chooses a slot
        // and moves focus to button 1. From then on Right, Tab and Left move focus back and forth
        // between the two buttons.
        QTest::keyClick(dialog, Qt::Key_Tab);
        QCOMPARE(dialog->focusedButton(), 2);
        QTest::keyClick(dialog, Qt::Key_Left);
        QCOMPARE(dialog->focusedButton(), 2);
        QTest::keyClick(dialog, Qt::Key_3);
        QCOMPARE(dialog->focusedButton(), 1);
        QTest::keyClick(dialog, Qt::Key_Right);
        QCOMPARE(dialog->focusedButton(), 2);
        QTest::keyClick(dialog, Qt::Key_Tab);
        QCOMPARE(dialog->focusedButton(), 1);
        QTest::keyClick(dialog, Qt::Key_Tab);
        QCOMPARE(dialog->focusedButton(), 2);
        QTest::keyClick(dialog, Qt::Key_Left);
        QCOMPARE(dialog->focusedButton(), 1);
    }

    // Each row presses one key and names the slot it should choose. F-keys, top-row digits and
    // keypad digits (sent with the keypad modifier) all count as choices.
    void keysChooseSlots_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("slot");
        QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("digit 2") << int(Qt::Key_2) << Qt::KeyboardModifiers() << 2;
        QTest::newRow("keypad 3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 3;
        QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << 4;
    }
    // In save mode every slot can be chosen, empty or not, so any of the four keys enables the
    // action.
    void keysChooseSlots() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, slot);
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::save);
        QTest::keyClick(dialog, Qt::Key(key), modifiers);
        QCOMPARE(dialog->chosenSlot(), slot);
        QVERIFY(dialog->canAct());
        QCOMPARE(textColour(dialog->lblSaveLoad), colourFromBgr("&H80C0FF"));
        // Only the chosen row is inverted, and both labels of that row change. The slot text turns
        // black on light cyan, while the number label's background turns light cyan. Every other
        // row keeps light cyan on black.
        for (int row = 1; row <= 4; ++row) {
            const bool inverted = row == slot;
            QCOMPARE(textColour(dialog->lblSlot[row]),
                     inverted ? QColor(Qt::black) : colours::lightCyan());
            QCOMPARE(backgroundColour(dialog->lbl[row]),
                     inverted ? colours::lightCyan() : QColor(Qt::black));
        }
        // A slot chosen: the action button points; it is read from the cursor file.
        QCOMPARE(dialog->lblSaveLoad->cursor().shape(), Qt::BitmapCursor);
        // The hot spot (5, 0) tells this bitmap pointer apart from the no-drop one, whose hot spot
        // is (15, 15).
        QCOMPARE(dialog->lblSaveLoad->cursor().hotSpot(), QPoint(5, 0));
    }

    void emptySlotsCannotBeLoaded() {
        // In load mode, an empty slot is refused rather than chosen, so the chosen slot stays 0.
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::load);
        QTest::mouseClick(dialog->lblSlot[1], Qt::LeftButton);
        QCOMPARE(dialog->chosenSlot(), 0);
        QVERIFY(!dialog->canAct());
        // The attempt leaves the no-drop pointer on the action button.
        QCOMPARE(dialog->lblSaveLoad->cursor().hotSpot(), QPoint(15, 15));
        // With nothing chosen, clicking the action leaves the dialog open and in load mode.
        QTest::mouseClick(dialog->lblSaveLoad, Qt::LeftButton);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("Load a Saved Game"));
        QCOMPARE(fixture->shell->loadSave(), dialog);
        // ... but the game screen is usable again behind the dialog.
        QVERIFY(game->isEnabled());
        // The number label is a click target too, so clicking it chooses slot 2 just as clicking
        // the slot text would.
        QTest::mouseClick(dialog->lbl[2], Qt::LeftButton);
        QCOMPARE(dialog->chosenSlot(), 2);
    }

    void emptyRowsShowTheNoDropPointerInLoadMode() {
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::load);
        // Pointers are set in load mode once the mouse is over the rows, and QTRY_COMPARE waits
        // until that happens. Empty rows 1, 3 and 4 get the no-drop bitmap on both labels. Row 2,
        // which holds a game, gets the pointing hand.
        QTest::mouseMove(dialog->lblSlot[3]);
        QTRY_COMPARE(dialog->lblSlot[1]->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(dialog->lbl[4]->cursor().hotSpot(), QPoint(15, 15));
        QCOMPARE(dialog->lblSlot[2]->cursor().shape(), Qt::PointingHandCursor);
    }

    void savingFillsTheSlotAndEndsChoosing() {
        // The score is set before saving, so the new row for slot 1 must show 12 and not the fresh
        // game's 0.
        game->game().world.score = 12;
        LoadSave* dialog = openSaveDialogByKey();
        QTest::keyClick(dialog, Qt::Key_1);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("Game Saved Successfully!"));
        QCOMPARE(dialog->lblSlot[1]->text(), QStringLiteral("Square ( 12%)"));
        QCOMPARE(dialog->lblCancel->text(), QStringLiteral("Exit"));
        QVERIFY(!dialog->canAct());
        // The slot file and quicksave.dat end up byte for byte the same.
        QCOMPARE(fixture->game.read("Quindles/saved/saved1.sav"),
                 fixture->game.read("Quindles/data/quicksave.dat"));
        // No further choice: keys and clicks leave the rows alone.
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::mouseClick(dialog->lblSlot[3], Qt::LeftButton);
        // After a save the choice is frozen. Neither the key 2 nor a click on row 3 moves it off
        // slot 1, and row 3 is not inverted.
        QCOMPARE(dialog->chosenSlot(), 1);
        QCOMPARE(backgroundColour(dialog->lblSlot[3]), QColor(Qt::black));
        // Focus is still on the action button after saving. Return there does nothing, because the
        // action is spent.
        QTest::keyClick(dialog, Qt::Key_Return);  // on the spent action button: nothing
        QCOMPARE(fixture->shell->loadSave(), dialog);
        // One Tab moves focus to Exit, and Return there closes the dialog.
        QTest::keyClick(dialog, Qt::Key_Tab);
        QTest::keyClick(dialog, Qt::Key_Return);  // Enter on Exit
        QVERIFY(!fixture->shell->loadSave());
    }

    void aFailedSaveIsNotShownAsSaved() {
        // Replacing slot 3's file is made to fail, so the save cannot complete.
        fixture->game.blockReplacing("Quindles/saved/saved3.sav");
        LoadSave* dialog = openSaveDialogByKey();
        QTest::keyClick(dialog, Qt::Key_3);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(dialog->lblCaption->text() != QStringLiteral("Game Saved Successfully!"));
        QCOMPARE(dialog->lblSlot[3]->text(), QStringLiteral("<empty>"));
        // The slot stays chosen and the action stays enabled, which is what lets the next test
        // retry with a second Return.
        QVERIFY(dialog->canAct());
    }

    // The title reports the failure; the dialog keeps its mode, so the player can try
    // again, and an empty slot still cannot be chosen for loading.
    void aFailedSaveCanBeTriedAgain() {
        fixture->game.blockReplacing("Quindles/saved/saved3.sav");
        LoadSave* dialog = openSaveDialogByKey();
        QTest::keyClick(dialog, Qt::Key_3);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("The game could not be saved!"));
        // Once the block is lifted, Return is pressed again without choosing anew. The same slot
        // and focus carry over. The score is 0 because the game was never changed from its fresh
        // state.
        fixture->game.unblockReplacing("Quindles/saved/saved3.sav");
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("Game Saved Successfully!"));
        QCOMPARE(dialog->lblSlot[3]->text(), QStringLiteral("Square ( 0%)"));
        QCOMPARE(fixture->game.read("Quindles/saved/saved3.sav"),
                 fixture->game.read("Quindles/data/quicksave.dat"));
    }

    void aFailedLoadCanBeTriedAgain() {
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::load);
        // Blocking quicksave.dat makes the load fail, so loading goes through replacing that file.
        fixture->game.blockReplacing("Quindles/data/quicksave.dat");
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("The game could not be loaded!"));
        // After a failed load, the shell still runs the original game screen.
        QCOMPARE(fixture->shell->game(), game.data());
        // Slot 1 is empty, so clicking it in load mode keeps slot 2 chosen and leaves row 1
        // uninverted.
        QTest::mouseClick(dialog->lblSlot[1], Qt::LeftButton);
        QCOMPARE(dialog->chosenSlot(), 2);
        QCOMPARE(backgroundColour(dialog->lblSlot[1]), QColor(Qt::black));
        fixture->game.unblockReplacing("Quindles/data/quicksave.dat");
        // The retry closes the dialog and swaps in a new game screen. That screen's turn 7 and
        // room 3 are the values written in init.
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!fixture->shell->loadSave());
        GameEnvironment* loaded = fixture->shell->game();
        QVERIFY(loaded && loaded != game);
        QCOMPARE(int(loaded->game().world.turnCount), 7);
        QCOMPARE(int(loaded->game().world.currentRoom), 3);
    }

    // A slot's name comes from a file that may have been handed round: it is shown as it
    // is, never as markup that would load a picture from anywhere (or /dev/zero).
    void slotNamesAreShownAsPlainText() {
        // The name is HTML image markup pointing into the test folder.
        const std::string name = "<img src=\"" + (fixture->game.root() / "x.png").string() + "\">";
        fixture->game.folder.writeLines("Quindles/saved/saved3.sav",
                                        shelltest::TestGame::savedGame({name, 5, 2, 1}));
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::load);
        QCOMPARE(dialog->lblSlot[3]->textFormat(), Qt::PlainText);
        // The markup comes back character for character, followed by the usual score suffix.
        QCOMPARE(dialog->lblSlot[3]->text(), QString::fromStdString(name + " ( 5%)"));
    }

    // A slot that holds no game of this data is refused before the quick save is touched;
    // the player reads why, and the game behind the dialog goes on.
    void aSlotThatCannotBeLoadedIsReportedAndTheGameGoesOn_data() {
        // Each row gives the raw bytes of slot 3 and the reason the player should be shown.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("why");
        // Room 101 goes in the room field, and the lines are joined with CRLF as a saved game file
        // would be.
        std::vector<std::string> lines = shelltest::TestGame::savedGame({"Lane", 25, 101, 7});
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        QTest::newRow("room 101") << QByteArray::fromStdString(bytes)
                                  << "the room number 101 is not a room of this game (line 3)";
        // A file of nothing but carriage returns fails at the score line, the first check reached.
        QTest::newRow("carriage returns")
            << QByteArray(3000, '\r') << "the score is not a number (line 2)";
        lines = shelltest::TestGame::savedGame({"Lane", 25, 3, 7});
        lines[4] = " 3 ";
        bytes.clear();
        for (const auto& l : lines) bytes += l + "\r\n";
        QTest::newRow("item count")
            << QByteArray::fromStdString(bytes) << "the item count 3 is not this game's 2 (line 5)";
    }
    void aSlotThatCannotBeLoadedIsReportedAndTheGameGoesOn() {
        QFETCH(QByteArray, slot);
        QFETCH(QString, why);
        fixture->game.folder.write("Quindles/saved/saved3.sav", slot.toStdString());
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F10);
        LoadSave* dialog = fixture->shell->loadSave();
        // quicksave.dat is read before the attempt so the test can prove afterwards that the
        // refused load never wrote to it.
        const std::string quickSave = fixture->game.read("Quindles/data/quicksave.dat");
        QTest::keyClick(dialog, Qt::Key_3);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->lblCaption->text(), QStringLiteral("The game could not be loaded!"));
        // The reason appears in a message box owned by the dialog, shown as plain text just like
        // slot names.
        auto* box = dialog->findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("This saved game cannot be loaded: ") + why);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(fixture->game.read("Quindles/data/quicksave.dat"), quickSave);
        QCOMPARE(fixture->shell->game(), game.data());
        // Accepting the box and pressing Escape closes the dialog. Then a "look" command must
        // still advance the old game by exactly one turn.
        box->accept();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!fixture->shell->loadSave());
        const int turns = game->game().world.turnCount;
        game->txtEnterCommand->setText(QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        QCOMPARE(int(game->game().world.turnCount), turns + 1);
    }

    void savingThenLoadingRestoresTheGame() {
        // One command is run first, so the saved state holds a non-empty history to compare.
        game->txtEnterCommand->setText(QStringLiteral("look"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        // This is a copy of the world taken at save time, not a reference to it.
        const auto saved = game->game().world;
        LoadSave* dialog = openSaveDialogByKey();
        QTest::mouseClick(dialog->lblSlot[4], Qt::LeftButton);
        QTest::mouseClick(dialog->lblSaveLoad, Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);

        // Playing on after the save moves the turn count past the saved one, so the load must roll
        // it back.
        game->txtEnterCommand->setText(QStringLiteral("look again"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        QCOMPARE(game->game().world.turnCount, saved.turnCount + 1);

        QTest::keyClick(game->txtEnterCommand, Qt::Key_F10);
        dialog = fixture->shell->loadSave();
        QTest::keyClick(dialog, Qt::Key_4);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!fixture->shell->loadSave());
        GameEnvironment* loaded = fixture->shell->game();
        QVERIFY(loaded && loaded != game);
        QCOMPARE(loaded->game().world.turnCount, saved.turnCount);
        QCOMPARE(loaded->game().world.historyCommands, saved.historyCommands);
        QCOMPARE(loaded->game().world.previousRoom, 1);
        QVERIFY(loaded->isEnabled());
        // After a load, gameStart reads newGame.
        QCOMPARE(fixture->shell->control().gameStart, GameStart::newGame);
        // QTRY_VERIFY waits, because the command box gets focus only once the event loop has run.
        QTRY_VERIFY(loaded->txtEnterCommand->hasFocus());
    }

    // With nothing chosen, each of these keys closes a load dialog. Return works because focus
    // starts on Cancel.
    void cancelKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Return);
        QTest::newRow("F9") << int(Qt::Key_F9);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }
    void cancelKeys() {
        QFETCH(int, key);
        LoadSave* dialog = fixture->shell->openLoadSave(LoadSaveMode::load);
        QTest::keyClick(dialog, Qt::Key(key));
        QVERIFY(!fixture->shell->loadSave());
        QVERIFY(game->isEnabled());
        // Focus returns to the command box, but only after events are processed, hence the wait.
        QTRY_VERIFY(game->txtEnterCommand->hasFocus());
    }

    void loadGameFromTheIntroOpensTheDialogOverTheNewGame() {
        // This test drops the init fixture and builds its own, writing the ini file before the
        // shell starts.
        fixture.reset();
        fixture = std::make_unique<shelltest::TestShell>();
        fixture->game.writeIni("Yes", "0");
        IntroScreen* intro = fixture->shell->showIntro();
        // Load Game on the intro records loadChosen, logs the choice, starts a new game behind the
        // scenes and closes the intro.
        QTest::mouseClick(intro->cmdLoadGame, Qt::LeftButton);
        QCOMPARE(fixture->shell->control().gameStart, GameStart::loadChosen);
        QVERIFY(fixture->game.read("Quindles/data/log.txt").find("LOAD GAME\r\n") !=
                std::string::npos);
        GameEnvironment* started = fixture->shell->game();
        QVERIFY(started);
        QVERIFY(!fixture->shell->intro());
        // Never two windows at once, at any moment of what follows.
        int mostOpen = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this,
                [&] { mostOpen = std::max(mostOpen, int(fixture->shell->openDialogs().size())); });
        // With a 1 ms period, the timer samples the number of open windows throughout the waits
        // that follow.
        watch.start(1);
        // The load window alone first.
        QTRY_VERIFY(fixture->shell->loadSave() && fixture->shell->loadSave()->isVisible());
        // The pause gives a tips window time to appear if it were wrongly scheduled alongside the
        // load window.
        QTest::qWait(300);
        QVERIFY(!fixture->shell->tips());
        QCOMPARE(fixture->shell->openDialogs(), std::vector<QWidget*>{fixture->shell->loadSave()});
        QVERIFY(!started->isEnabled());
        // The player turns back to the new game: its tip of the day follows, alone.
        QTest::keyClick(fixture->shell->loadSave(), Qt::Key_Escape);
        QCOMPARE(fixture->shell->control().gameStart, GameStart::newGame);
        QCOMPARE(fixture->shell->game(), started);
        QTRY_VERIFY(fixture->shell->tips() && fixture->shell->tips()->isVisible());
        QVERIFY(!fixture->shell->loadSave());
        QCOMPARE(fixture->shell->openDialogs(), std::vector<QWidget*>{fixture->shell->tips()});
        // A short wait lets the timer sample after the tips appear, before the peak count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(mostOpen, 1);
    }

  private:
    // Opens the save dialog the way a player does, with F9 in the command box, rather than through
    // openLoadSave.
    LoadSave* openSaveDialogByKey() {
        QTest::keyClick(game->txtEnterCommand, Qt::Key_F9);
        return fixture->shell->loadSave();
    }

    // Owns the shell and its game folder. Resetting it ends everything a test created.
    std::unique_ptr<shelltest::TestShell> fixture;
    QPointer<GameEnvironment> game;
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot of
// LoadSaveTest as a test.
QTEST_MAIN(LoadSaveTest)
#include "loadsave_test.moc"
