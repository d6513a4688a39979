// Tips of the day and the two values of ini.dat they keep.

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/tips.hpp"
#include "testgame.hpp"
#include "world/settings.hpp"

using namespace marrowick;
using namespace marrowick::shell;

// init and cleanup give each test a new game folder and shell, so ini.dat values written by one
// test never reach another.
class TipsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { fixture = std::make_unique<shelltest::TestShell>(); }
    // Resetting the fixture destroys the shell before the folder it reads.
    void cleanup() { fixture.reset(); }

    // With the test game's three tips, the next tip is the last one plus one: 3 wraps to 1, 0
    // gives 1, 17 is out of range and gives 1, and " 2 " is read as 2 and gives 3.
    void openingShowsTheNextTipAndWritesItBack_data() {
        QTest::addColumn<QString>("lastTip");
        QTest::addColumn<int>("shown");
        QTest::newRow("after the first") << "1" << 2;
        QTest::newRow("after the last: wraps") << "3" << 1;
        QTest::newRow("none yet") << "0" << 1;
        QTest::newRow("beyond the tips") << "17" << 1;
        QTest::newRow("with blanks") << " 2 " << 3;
    }
    void openingShowsTheNextTipAndWritesItBack() {
        QFETCH(QString, lastTip);
        QFETCH(int, shown);
        fixture->game.writeIni("No", lastTip.toStdString());
        Tips* tips = fixture->shell->openTips(true);
        QCOMPARE(tips->tipNumber(), shown);
        QCOMPARE(tips->lblTipCount->text(), QStringLiteral("Tip %1 of 3").arg(shown));
        // Indexed by tip number, so entry 0 is unused.
        const char* english[] = {"", "First tip.", "Second tip.", "Third tip."};
        QCOMPARE(tips->txtTips->toPlainText(), QString::fromLatin1(english[shown]));
        QVERIFY(fixture->shell->control().chkTipShown);
        // Opening stores the number of the tip shown and leaves the other four lines unchanged.
        QCOMPARE(ini(), (std::vector<std::string>{"Marrowick 1.3", "No", std::to_string(shown),
                                                  "fourth", "fifth"}));
    }

    void theCzechTipComesFromTheSecondLineOfItsPair() {
        // The last tip was 2, so tip 3 opens; its Czech text is the sixth line of tips.dat.
        fixture->game.writeIni("No", "2");
        Tips* tips = fixture->shell->openTips(true);
        QCOMPARE(tips->txtTipCzech->toPlainText(), QStringLiteral("Třetí tip."));
    }

    void twoOpeningsShowConsecutiveTips() {
        Tips* first = fixture->shell->openTips(true);
        const int shown = first->tipNumber();
        QTest::keyClick(first, Qt::Key_Escape);
        Tips* second = fixture->shell->openTips(true);
        // Each opening moves on by one and wraps; for example 3 % 3 + 1 = 1.
        QCOMPARE(second->tipNumber(), shown % 3 + 1);
    }

    void nextAndPreviousWrap() {
        fixture->game.writeIni("No", "0");
        Tips* tips = fixture->shell->openTips(true);
        QCOMPARE(tips->tipNumber(), 1);
        // Left goes back and wraps from 1 to 3; Right and Tab go forward.
        QTest::keyClick(tips, Qt::Key_Left);
        QCOMPARE(tips->tipNumber(), 3);
        QTest::keyClick(tips, Qt::Key_Right);
        QCOMPARE(tips->tipNumber(), 1);
        QTest::keyClick(tips, Qt::Key_Tab);
        QCOMPARE(tips->tipNumber(), 2);
        QTest::mouseClick(tips->lblNextTip, Qt::LeftButton);
        // From 2, the "Next Tip" label and the arrow each step forward once: 2 to 3, then 3 to 1.
        QTest::mouseClick(tips->imgNext, Qt::LeftButton);
        QCOMPARE(tips->tipNumber(), 1);  // three presses of Next from 1 come back to 1
        QTest::mouseClick(tips->imgPrevious, Qt::LeftButton);
        QCOMPARE(tips->tipNumber(), 3);
        QCOMPARE(tips->lblTipCount->text(), QStringLiteral("Tip 3 of 3"));
    }

    // A click on the arrows, on "Next Tip", on the check box or on the window's own
    // background stays inside the window: it browses and does not close it.
    void browsingWithTheMouseKeepsTheWindowOpen() {
        fixture->game.writeIni("No", "0");
        // A game screen is opened so the test can check that it stays disabled while the tips are
        // open.
        GameEnvironment* game = fixture->shell->createGame();
        Tips* tips = fixture->shell->openTips(true);
        struct Click {
            QWidget* on;
            int tip;
        } clicks[] = {
            {tips->imgNext, 2},     {tips->lblNextTip, 3},          {tips->imgPrevious, 2},
            {tips->chkShowTips, 2}, {tips->txtTips->viewport(), 2}, {tips, 2}};
        for (const Click& click : clicks) {
            // Each click lands 5 pixels into its widget.
            QTest::mouseClick(click.on, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(tips->tipNumber(), click.tip);
            QCOMPARE(fixture->shell->tips(), tips);
            QVERIFY(tips->isVisible());
            QVERIFY(!game->isEnabled());
        }
    }

    void tickingTheBoxWritesYesAndKeepsTheOtherValues() {
        fixture->game.writeIni("No", "1");
        Tips* tips = fixture->shell->openTips(true);
        // The ini value is "No", so the box starts unticked.
        QVERIFY(!tips->chkShowTips->isChecked());
        QTest::keyClick(tips, Qt::Key_Right);  // on to tip 3
        QTest::mouseClick(tips->chkShowTips, Qt::LeftButton);
        QVERIFY(tips->chkShowTips->isChecked());
        // The file holds "Yes" and tip 3, the tip on screen when the box was ticked.
        QCOMPARE(ini(), (std::vector<std::string>{"Marrowick 1.3", "Yes", "3", "fourth", "fifth"}));
        QTest::mouseClick(tips->chkShowTips, Qt::LeftButton);
        QCOMPARE(ini()[1], std::string("No"));
    }

    void theBoxIsTickedOnlyByExactlyYes_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Yes") << "Yes" << true;
        // The match is case-sensitive, so "yes" leaves the box unticked.
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("No") << "No" << false;
    }
    void theBoxIsTickedOnlyByExactlyYes() {
        QFETCH(QString, value);
        QFETCH(bool, ticked);
        fixture->game.writeIni(value.toStdString(), "0");
        QCOMPARE(fixture->shell->openTips(true)->chkShowTips->isChecked(), ticked);
    }

    void theButtonSaysWhereItLeads() {
        // The argument of openTips chooses the button text.
        QCOMPARE(fixture->shell->openTips(true)->lblStart->text(), QStringLiteral("Back to Game"));
        QCOMPARE(fixture->shell->openTips(false)->lblStart->text(),
                 QStringLiteral("Start the Game"));
    }

    void closingKeysCloseTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void closingKeysCloseTheWindow() {
        QFETCH(int, key);
        Tips* tips = fixture->shell->openTips(true);
        QTest::keyClick(tips, Qt::Key(key));
        QVERIFY(!fixture->shell->tips());
        QVERIFY(!tips->isVisible());
    }

    void turningToAnotherPartOfTheProgramClosesTheWindow() {
        Tips* tips = fixture->shell->openTips(true);
        // A click on the frame outside the tips window closes it, as does giving the frame focus
        // below.
        QTest::mouseClick(fixture->shell->frame(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!fixture->shell->tips());
        tips = fixture->shell->openTips(true);
        fixture->shell->frame()->setFocus();
        QVERIFY(!fixture->shell->tips());
    }

    void aFailedWriteIsShownToThePlayer() {
        // Opening the tips writes ini.dat, so blocking its replacement makes that write fail.
        fixture->game.blockReplacing("Quindles/data/ini.dat");
        Tips* tips = fixture->shell->openTips(true);
        QVERIFY(!tips->lblSettingsFailed->isHidden());
    }

    void withoutTipsTheWindowSaysSo() {
        // An empty tips file: no tip to show, browsing stays at 0, and 0 is what gets written.
        fixture->game.folder.write("Quindles/data/tips.dat", "");
        Tips* tips = fixture->shell->openTips(true);
        QCOMPARE(tips->lblTipCount->text(), QStringLiteral("Tip 0 of 0"));
        QTest::keyClick(tips, Qt::Key_Right);
        QCOMPARE(tips->tipNumber(), 0);
        QCOMPARE(ini()[2], std::string("0"));
    }

    // The shipped tips teach the language and the program: none of them spells out a
    // step of the winning walkthrough that names more than a thing (the solution of a
    // puzzle, such as putting something somewhere or using something to do something).
    void theShippedTipsGiveNoSolutionAway() {
        // Upper-cases the text, splits it on anything but letters and digits, drops articles, and
        // pads with spaces so contains() matches only whole words. For example, "Put the key in
        // the lock." becomes " PUT KEY IN LOCK ".
        auto words = [](const QString& text) {
            QStringList kept;
            for (const QString& word : text.toUpper().split(
                     QRegularExpression(QStringLiteral("[^A-Z0-9]+")), Qt::SkipEmptyParts))
                if (word != QLatin1String("THE") && word != QLatin1String("A") &&
                    word != QLatin1String("AN"))
                    kept << word;
            return QLatin1Char(' ') + kept.join(QLatin1Char(' ')) + QLatin1Char(' ');
        };
        QFile tipsFile(QStringLiteral(MARROWICK_SOURCE_DIR "/game/Quindles/data/tips.dat"));
        QVERIFY(tipsFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = tipsFile.readAll().split('\n');
        QStringList tips;
        // Only the even lines, the English half of each pair, are checked.
        for (int i = 0; i < lines.size(); i += 2) tips << words(QString::fromLatin1(lines[i]));
        QVERIFY(tips.size() >= 29);
        QFile walkthrough(QStringLiteral(MARROWICK_SOURCE_DIR "/tests/walkthrough/win.txt"));
        QVERIFY(walkthrough.open(QIODevice::ReadOnly));
        int steps = 0;
        for (const QByteArray& line : walkthrough.readAll().split('\n')) {
            if (!line.startsWith("> ")) continue;
            const QString step = words(QString::fromUtf8(line.mid(2)));
            // A padded text of n words has n + 1 spaces; for example, " OPEN DOOR " has 3 spaces
            // and is skipped.
            if (step.count(QLatin1Char(' ')) < 4) continue;  // three words or more
            ++steps;
            for (const QString& tip : tips) QVERIFY2(!tip.contains(step), qPrintable(tip));
        }
        QVERIFY(steps > 10);
    }

  private:
    // Returns an empty list when the file cannot be read, so any comparison against expected
    // values then fails.
    std::vector<std::string> ini() const {
        const auto values = readSettingsValues(fixture->game.root() / "Quindles/data/ini.dat");
        if (!values) return {};
        return {values->begin(), values->end()};
    }

    std::unique_ptr<shelltest::TestShell> fixture;
};

QTEST_MAIN(TipsTest)
#include "tips_test.moc"
