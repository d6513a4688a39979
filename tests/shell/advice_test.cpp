// Advice after the answers on the game screen: in its own colour in the transcript, and
// the game menu's switch that turns it off and keeps the choice in the settings.

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/menu.hpp"
#include "shell/style.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"
#include "world/settings.hpp"

using namespace marrowick;
using namespace marrowick::shell;

class AdviceTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test starts from a fresh shell over a game folder whose word list holds just "take" as
    // a verb and "lamp" as a noun, with "take" in verb group 1. The misspelt "tkae lamp" is then
    // not understood, but the advice the tests expect names "take lamp".
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        fixture->game.folder.writeLines("Quindles/data/WordID.dat",
                                        {"*vb", "take", "*n", "lamp", "*end"});
        fixture->game.folder.writeLines("Quindles/data/verbs.dat",
                                        {"*grp 1", "take", "", "", "*end"});
        // The game screen is created after the data files are written, so its game reads this
        // small vocabulary.
        game = fixture->shell->createGame();
    }
    // Destroying the fixture tears down the shell and its game folder, so no window or setting
    // carries over into the next test.
    void cleanup() { fixture.reset(); }

    void adviceFollowsTheAnswerInGreen() {
        game->txtEnterCommand->setText(QStringLiteral("tkae lamp"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        QTextEdit* adviceBox = nullptr;
        // The last transcript box whose text holds the advice sentence is kept; if none holds it,
        // adviceBox stays null and the check below fails.
        for (QTextEdit* box : game->rtbTx)
            if (box->toPlainText().contains(QStringLiteral("Did you mean take lamp?")))
                adviceBox = box;
        QVERIFY2(adviceBox, "no transcript line holds the advice");
        // The answer itself is the game's as always, in its own box above the advice.
        bool answerShown = false;
        // answerShown ends up true only when the last box holding the game's reply is a different
        // box from the advice. Reply and advice in one box would leave it false.
        for (QTextEdit* box : game->rtbTx)
            if (box->toPlainText().contains(QStringLiteral("don't understand")))
                answerShown = box != adviceBox;
        QVERIFY(answerShown);
        // The format of the first fragment of the first block is where the advice text begins, so
        // its foreground is the colour the player sees first.
        const QTextCharFormat first =
            adviceBox->document()->firstBlock().begin().fragment().charFormat();
        QCOMPARE(first.foreground().color(), colours::adviceGreen());
    }

    void theMenuSwitchTurnsItOffAndTheSettingsKeepIt() {
        // A fresh settings file means the switch starts at its default, shown as "Advice: On".
        Menu* menu = fixture->shell->openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->lblAdvice->text(), QStringLiteral("Advice: On"));
        QTest::mouseClick(menu->lblAdvice, Qt::LeftButton);
        QCOMPARE(menu->lblAdvice->text(), QStringLiteral("Advice: Off"));
        // The click changes the running game's flag as well as the label.
        QVERIFY(!game->game().adviceEnabled);
        // The settings are read back from the file on disk, so this proves the choice was written
        // and not just held in memory.
        const auto values = readSettingsValues(fixture->game.root() / "Quindles/data/ini.dat");
        QVERIFY(values);
        QCOMPARE(QString::fromStdString((*values)[kAdviceSetting]), QStringLiteral("No"));
        // Index 1 is another setting, already "No" in the test game. It must survive writing the
        // advice value.
        QCOMPARE(QString::fromStdString((*values)[1]), QStringLiteral("No"));  // tips kept

        // The A key on the menu flips the switch back, updating both the game flag and the label.
        QTest::keyClick(menu, Qt::Key_A);
        QVERIFY(game->game().adviceEnabled);
        QCOMPARE(menu->lblAdvice->text(), QStringLiteral("Advice: On"));
    }

    void turnedOffTheGameGivesNone() {
        // The flag is cleared on the game directly, bypassing the menu, so only the engine's own
        // handling of the flag is exercised.
        game->game().adviceEnabled = false;
        game->txtEnterCommand->setText(QStringLiteral("tkae lamp"));
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        for (QTextEdit* box : game->rtbTx)
            QVERIFY(!box->toPlainText().contains(QStringLiteral("Did you mean")));
        // The advice entry at index 0 of the history must be empty too, so switching off also
        // stops advice being recorded.
        QVERIFY(game->game().historyAdvice[0].empty());
    }

  private:
    std::unique_ptr<shelltest::TestShell> fixture;
    // A QPointer, so it becomes null instead of dangling if the shell deletes the game screen
    // before the test ends.
    QPointer<GameEnvironment> game;
};

QTEST_MAIN(AdviceTest)
#include "advice_test.moc"
