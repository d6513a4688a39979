// The end screen: the closing story's layout, the victory code, the way back.

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/endscreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/style.hpp"
#include "testgame.hpp"

using namespace marrowick::shell;

namespace {

// One text fragment with the font and colour it was laid out in, so that tests can compare layout
// without reading formats themselves.
struct Piece {
    QString text;
    bool bold;
    int pixels;
    QColor colour;
};

// Every text fragment of the story box, block by block.
QList<QList<Piece>> piecesOf(QTextEdit* box) {
    QList<QList<Piece>> blocks;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QList<Piece> pieces;
        // Each fragment is a run of text sharing one character format, so one change of style
        // starts a new piece. An empty block gives an empty list.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            pieces.append({fragment.text(), format.font().bold(), format.font().pixelSize(),
                           format.foreground().color()});
        }
        blocks.append(pieces);
    }
    return blocks;
}

}  // namespace

class EndScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { fixture = std::make_unique<shelltest::TestShell>(); }
    void cleanup() { fixture.reset(); }

    void twoParagraphMarksLeaveAnEmptyLine() {
        EndScreen* end = openEndScreen();
        // "!p" ends a paragraph, so two marks in a row leave an empty paragraph between "one" and
        // "two".
        end->layOutStory(QStringLiteral("one!p!ptwo"));
        const auto blocks = piecesOf(end->rtbStory);
        // "one", the empty paragraph, "two", and the block after the last line feed.
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(blocks[0].size(), 1);
        QCOMPARE(blocks[0][0].text, QStringLiteral("one"));
        QVERIFY(blocks[1].isEmpty());
        QCOMPARE(blocks[2][0].text, QStringLiteral("two"));
        // An empty paragraph is as high as its 8-point line feed.
        QTextBlock empty = end->rtbStory->document()->begin().next();
        QCOMPARE(empty.charFormat().font().pixelSize(), pointsToPixels(8));
    }

    void highlightedWordsAreBoldLightYellow() {
        EndScreen* end = openEndScreen();
        end->layOutStory(QStringLiteral("The !iVICTORY CODEi! is:!pplain words"));
        const auto blocks = piecesOf(end->rtbStory);
        QCOMPARE(blocks[0].size(), 3);
        // The marks are removed without trimming, so the spaces around the highlight stay with the
        // plain pieces "The " and " is:".
        QCOMPARE(blocks[0][0].text, QStringLiteral("The "));
        QCOMPARE(blocks[0][0].bold, false);
        // Plain text is light orange and not bold. Highlighted text differs only in weight and
        // colour, and both keep the 14-point size.
        QCOMPARE(blocks[0][0].colour, colours::lightOrange());
        QCOMPARE(blocks[0][0].pixels, pointsToPixels(14));
        QCOMPARE(blocks[0][1].text, QStringLiteral("VICTORY CODE"));
        QCOMPARE(blocks[0][1].bold, true);
        QCOMPARE(blocks[0][1].colour, colours::lightYellow());
        QCOMPARE(blocks[0][1].pixels, pointsToPixels(14));
        QCOMPARE(blocks[0][2].text, QStringLiteral(" is:"));
        // A paragraph without marks is one plain piece.
        QCOMPARE(blocks[1].size(), 1);
        QCOMPARE(blocks[1][0].text, QStringLiteral("plain words"));
        QCOMPARE(blocks[1][0].bold, false);
    }

    void theMarksAreFoundWithTheirCase() {
        EndScreen* end = openEndScreen();
        end->layOutStory(QStringLiteral("a !P b !Ic I! d"));
        const auto blocks = piecesOf(end->rtbStory);
        QCOMPARE(blocks[0].size(), 1);
        // Only the lower-case marks count: "!P", "!I" and "I!" stay in the text as typed, leaving
        // one plain piece.
        QCOMPARE(blocks[0][0].text, QStringLiteral("a !P b !Ic I! d"));
    }

    void anUnclosedHighlightRunsToTheEndOfItsParagraph() {
        EndScreen* end = openEndScreen();
        end->layOutStory(QStringLiteral("a !ib c!pd"));
        const auto blocks = piecesOf(end->rtbStory);
        // The highlight opened by "!i" has no closing "i!", so it runs to the "!p" mark. The next
        // paragraph starts plain again.
        QCOMPARE(blocks[0][1].text, QStringLiteral("b c"));
        QVERIFY(blocks[0][1].bold);
        QCOMPARE(blocks[1][0].text, QStringLiteral("d"));
        QVERIFY(!blocks[1][0].bold);
    }

    void theClosingStoryEndsWithTheVictoryCode() {
        // Without layOutStory, the end screen lays out kClosingStory by itself; its length pins
        // the exact text.
        QCOMPARE(kClosingStory.size(), 755);
        QVERIFY(kClosingStory.startsWith(
            QStringLiteral("After a long journey, I finally get home...")));
        EndScreen* end = openEndScreen();
        const auto blocks = piecesOf(end->rtbStory);
        // Eight paragraphs and the block after the last line feed.
        QCOMPARE(blocks.size(), 9);
        QVERIFY(blocks[1].isEmpty());
        QVERIFY(blocks[5].isEmpty());
        QCOMPARE(blocks[7].size(), 1);
        // The victory code sits alone in its own paragraph as one bold piece.
        QCOMPARE(blocks[7][0].text, QStringLiteral("KVZ38w702193D"));
        QVERIFY(blocks[7][0].bold);
    }

    void theScreenShowsAfterItsTimerAndExitLeadsToTheIntro() {
        EndScreen* end = openEndScreen();
        // The screen is hidden when endGame returns and shows only once its timer fires, so
        // QTRY_VERIFY waits for it.
        QVERIFY(!end->isVisible());
        QTRY_VERIFY(end->isVisible());
        QCOMPARE(fixture->shell->control().mainScreen, MainScreen::end);
        // Return works as the exit: the end screen is destroyed, and the intro shows without its
        // story, set as the main screen.
        QTest::keyClick(end, Qt::Key_Return);
        QVERIFY(fixture->shell->intro());
        QVERIFY(fixture->shell->intro()->isVisible());
        QVERIFY(!fixture->shell->intro()->storyShown());
        QVERIFY(!fixture->shell->endScreen());
        QCOMPARE(fixture->shell->control().mainScreen, MainScreen::intro);
    }

    void exitTurnsLightYellowUnderTheMouse() {
        EndScreen* end = openEndScreen();
        QTRY_VERIFY(end->isVisible());
        QTest::mouseMove(end->lblExit);
        // Hovering makes the exit label bold light yellow, and leaving it restores plain light
        // orange. The colour changes are awaited, since they follow the mouse events.
        QTRY_COMPARE(textColour(end->lblExit), colours::lightYellow());
        QVERIFY(end->lblExit->font().bold());
        QTest::mouseMove(end, QPoint(5, 5));
        QTRY_COMPARE(textColour(end->lblExit), colours::lightOrange());
        QVERIFY(!end->lblExit->font().bold());
    }

    void aSelectedWordGoesToTheDictionary() {
        EndScreen* end = openEndScreen();
        QTRY_VERIFY(end->isVisible());
        QSignalSpy words(fixture->shell.get(), &Shell::wordForDictionary);
        QTextCursor cursor(end->rtbStory->document());
        // From the start of the story, "After", two word steps land on "long" ("After" → "a" →
        // "long"). Selecting to the end of that word makes the shell send exactly one word to the
        // dictionary.
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, 2);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        end->rtbStory->setTextCursor(cursor);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0][0].toString(), QStringLiteral("long"));
    }

    // The game won with its score: the player sees the points, and what the code is for.
    void theFinalScoreAndTheCodesPurposeAreShown() {
        shelltest::GameState won;
        won.score = 100;
        // A won game with a score of 100 is saved as the initial game, and createGame loads it
        // before the end screen opens.
        fixture->game.folder.writeLines("Quindles/data/initial.dat",
                                        shelltest::TestGame::savedGame(won));
        fixture->shell->createGame();
        EndScreen* end = openEndScreen();
        QTRY_VERIFY(end->isVisible());
        QVERIFY(end->lblScore->isVisible());
        QCOMPARE(end->lblScore->text(), QStringLiteral("Final score: 100 of 100 points"));
        QVERIFY(end->lblVictoryCode->isVisible());
        QVERIFY(end->lblVictoryCode->text().contains(QStringLiteral("victory code")));
        // Each label must lie within the screen, clear of the exit and the story, and its text
        // must fit inside its contents rect without being cut off.
        for (QLabel* label : {end->lblScore, end->lblVictoryCode}) {
            QVERIFY(end->rect().contains(label->geometry()));
            QVERIFY(!label->geometry().intersects(end->lblExit->geometry()));
            QVERIFY(!label->geometry().intersects(end->rtbStory->geometry()));
            const QRect text =
                QFontMetrics(label->font())
                    .boundingRect(label->contentsRect(), label->alignment(), label->text());
            QVERIFY(label->contentsRect().contains(text));
        }
    }

  private:
    EndScreen* openEndScreen() {
        // endGame creates the end screen, so the assertion checks that it exists immediately,
        // before any test touches it.
        fixture->shell->endGame();
        EndScreen* end = fixture->shell->endScreen();
        Q_ASSERT(end);
        return end;
    }

    std::unique_ptr<shelltest::TestShell> fixture;
};

QTEST_MAIN(EndScreenTest)
#include "endscreen_test.moc"
