// The game's look on the widgets that do not paint their own colours: scroll bars,
// tooltips, context menus, check boxes and the selection highlight. What the player
// sees is checked on the painted pixels: none of the platform's pale greys and whites,
// no blue selection.

#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "shell/about.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/style.hpp"
#include "shell/tips.hpp"
#include "testgame.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// Pixels that are light in all three channels: the pale faces of the platform's widgets.
// The game's own light colours (light orange, light yellow) have little blue.
int palePixels(const QImage& image) {
    // Counts pixels whose red, green and blue are all above 200. For example (210, 220, 230)
    // counts, while (255, 192, 128) does not, because its blue of 128 is not above 200.
    int pale = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++pale;
        }
    return pale;
}

// Counts pixels whose blue is above 120 and more than 40 above the red. For example (80, 80, 130)
// counts, because 130 > 120 and 130 > 120; a grey of (200, 200, 200) does not, because 200 is not
// above 240.
int bluePixels(const QImage& image) {
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 120 && c.blue() > c.red() + 40) ++blue;
        }
    return blue;
}

// Renders the widget into a pixmap and converts it to RGB32, so every pixel read back is opaque
// and in one fixed format, whatever the pixmap's native format.
QImage painted(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test. Sixty repeated paragraphs make Story.dat and HowToPlay.dat long
    // enough to overflow their text boxes, so the vertical scroll bars the first test grabs are
    // actually shown.
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        QString story = QStringLiteral("<p>Once upon a time.</p>").repeated(60);
        fixture->game.folder.write("Quindles/data/Story.dat", story.toStdString());
        fixture->game.folder.write("Quindles/data/HowToPlay.dat", story.toStdString());
    }
    // Runs after each test, so no window or file state carries into the next one.
    void cleanup() { fixture.reset(); }

    void theScrollBarsAreDark() {
        IntroScreen* intro = fixture->shell->showIntro();
        intro->newGame();
        QScrollBar* story = intro->rtbStory->verticalScrollBar();
        // Without this check, a hidden scroll bar would still be grabbed and would pass the pale
        // count trivially.
        QVERIFY(story->isVisible());
        QCOMPARE(palePixels(painted(story)), 0);
        fixture->shell->startNewGame();

        GameEnvironment* game = fixture->shell->game();
        // Four commands add enough text to the result area for its scroll bar to appear.
        for (int i = 0; i < 4; ++i) {
            game->txtEnterCommand->setText(QStringLiteral("look %1").arg(i));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        QVERIFY(game->vslResult->isVisible());
        QCOMPARE(palePixels(painted(game->vslResult)), 0);

        About* about = fixture->shell->openAbout();
        about->selectTab(3);
        QScrollBar* help = about->txtInstructions->verticalScrollBar();
        QVERIFY(help->isVisible());
        QCOMPARE(palePixels(painted(help)), 0);
    }

    void tooltipsAreDark() {
        GameEnvironment* game = fixture->shell->createGame();
        QToolTip::showText(game->imgMenu->mapToGlobal(QPoint(10, 10)), game->imgMenu->toolTip(),
                           game->imgMenu);
        QWidget* tip = nullptr;
        // The tip is shown through the event loop, so this polls until a visible tip label exists.
        // The assignment inside double parentheses keeps it for the checks below.
        QTRY_VERIFY((tip = shownToolTip()));
        const QImage image = painted(tip);
        QCOMPARE(palePixels(image), 0);
        // The pixel two in from the left at mid-height lies on the tip's background. It must equal
        // the game palette's ToolTipBase exactly, not merely be dark.
        QCOMPARE(image.pixelColor(2, image.height() / 2),
                 gamePalette().color(QPalette::ToolTipBase));
        // Hides the tip so it is not left visible for the next test.
        QToolTip::hideText();
    }

    void theTextBoxesContextMenuIsDark() {
        GameEnvironment* game = fixture->shell->createGame();
        // Qt hands ownership of the standard context menu to the caller, so the unique_ptr deletes
        // it at the end of the test.
        std::unique_ptr<QMenu> menu(game->txtRoomDesc->createStandardContextMenu());
        menu->popup(game->txtRoomDesc->mapToGlobal(QPoint(20, 20)));
        // Waits until the menu window is exposed, so the grab paints its real contents.
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QCOMPARE(palePixels(painted(menu.get())), 0);
    }

    void theTipsCheckBoxIsDark() {
        fixture->game.writeIni("Yes", "0");
        Tips* tips = fixture->shell->openTips(true);
        // With the check box checked, it is the checked indicator that is painted and tested.
        QVERIFY(tips->chkShowTips->isChecked());
        QCOMPARE(palePixels(painted(tips->chkShowTips)), 0);
    }

    void aSelectionIsHighlightedInTheGamesColours() {
        GameEnvironment* game = fixture->shell->createGame();
        // The cursor starts at the document's beginning. Moving to the end of the first word with
        // KeepAnchor selects that word, and setting it on the box makes the selection paint.
        QTextCursor cursor(game->txtRoomDesc->document());
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        game->txtRoomDesc->setTextCursor(cursor);
        const QImage image = painted(game->txtRoomDesc->viewport());
        QCOMPARE(bluePixels(image), 0);
        const QColor highlight = colours::buttonBack();
        bool shown = false;
        // Scans row 14 from x = 6 to x = 45 for a pixel exactly in the button back colour, where
        // the selected first word should be highlighted. The loop stops at the first match.
        for (int x = 0; x < 40 && !shown; ++x) shown = image.pixelColor(x + 6, 14) == highlight;
        QVERIFY(shown);
    }

  private:
    // Tooltips are shown as top-level widgets of the internal class QTipLabel, matched here by
    // class name. This returns nullptr while none is visible, so the QTRY_VERIFY above keeps
    // polling.
    static QWidget* shownToolTip() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
        return nullptr;
    }

    std::unique_ptr<shelltest::TestShell> fixture;
};

// The moc include below is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LookTest)
#include "look_test.moc"
