// The help pages: tabs, keys, closing, and pages that cannot reach outside the game.

#include <sys/stat.h>

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/styledtext.hpp"
#include "testgame.hpp"

using namespace marrowick;
using namespace marrowick::shell;

class AboutTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { fixture = std::make_unique<shelltest::TestShell>(); }
    void cleanup() { fixture.reset(); }

    // The expected text shows that each page file of the test game reads "Page " followed by its
    // own name, so the shown text tells which file was loaded; a fresh About window selects tab 0
    // and shows the About page.
    void theCreditsOpenFirst() {
        About* about = fixture->shell->openAbout();
        QCOMPARE(about->selectedTab(), 0);
        QCOMPARE(about->txtInstructions->toPlainText(), QStringLiteral("Page About"));
    }

    // Tab is pressed inside the text box, so the window handles the key rather than letting it
    // move focus. Six presses from tab 0 visit tabs 1 to 5 in the listed order, and the sixth
    // wraps back to tab 0, which is why the list ends with About.
    void tabCyclesThroughTheSixPages() {
        About* about = fixture->shell->openAbout();
        const QStringList pages = {"ForStudents", "ProStudenty", "HowToPlay",
                                   "JakHrat",     "Orvaline",    "About"};
        for (const QString& page : pages) {
            QTest::keyClick(about->txtInstructions, Qt::Key_Tab);
            QCOMPARE(about->txtInstructions->toPlainText(), QStringLiteral("Page ") + page);
        }
        QCOMPARE(about->selectedTab(), 0);
    }

    // The selected tab is marked by a black Window colour in its palette. Counting black tabs
    // after the click checks that exactly one is marked, so the previous selection must lose its
    // colour when tab 4 takes it.
    void clickingATabSelectsIt() {
        About* about = fixture->shell->openAbout();
        QTest::mouseClick(about->tabs[4], Qt::LeftButton);
        QCOMPARE(about->selectedTab(), 4);
        QCOMPARE(about->tabs[4]->text(), QStringLiteral("Jak hrát"));
        QCOMPARE(about->txtInstructions->toPlainText(), QStringLiteral("Page JakHrat"));
        int selected = 0;
        for (ClickLabel* tab : about->tabs)
            if (tab->palette().color(QPalette::Window) == QColor(Qt::black)) ++selected;
        QCOMPARE(selected, 1);
    }

    // Tab 3 shows HowToPlay, whose file is deleted before the window opens; the box must show a
    // message saying the page is missing rather than stay empty or fail.
    void aMissingPageSaysSo() {
        std::filesystem::remove(fixture->game.root() / "Quindles/data/HowToPlay.dat");
        About* about = fixture->shell->openAbout();
        QTest::mouseClick(about->tabs[3], Qt::LeftButton);
        QVERIFY(about->txtInstructions->toPlainText().contains(QStringLiteral("missing")));
    }

    // After Escape and after a click on the close label, the shell must report no About window, so
    // closing has to clear the shell's pointer. Reopening between the two also checks that a
    // closed window can be replaced by a new one.
    void escapeAndCloseCloseTheWindow() {
        About* about = fixture->shell->openAbout();
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!fixture->shell->about());
        about = fixture->shell->openAbout();
        QTest::mouseClick(about->lblCloseButton, Qt::LeftButton);
        QVERIFY(!fixture->shell->about());
    }

    // Each source is rewritten before use: "OUTSIDE" becomes the absolute path of a picture next
    // to the game folder, and "outside.png" becomes that picture's real name, so "../" points at
    // it. Only the two spellings of the game's own path may load, backslashes included.
    void pagesReachNothingOutsideTheGameFolder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("loads");
        QTest::newRow("inside, game path") << "Quindles\\gfx\\dot.png" << true;
        QTest::newRow("inside, slashes") << "Quindles/gfx/dot.png" << true;
        QTest::newRow("parent folder") << "../outside.png" << false;
        QTest::newRow("absolute") << "OUTSIDE" << false;
        QTest::newRow("file scheme") << "file:OUTSIDE" << false;
        QTest::newRow("network") << "http://example.org/dot.png" << false;
        QTest::newRow("program resource") << ":/art/icon.svg" << false;
        QTest::newRow("link out of the folder") << "Quindles/gfx/link.png" << false;
        QTest::newRow("pipe") << "Quindles/gfx/pipe.png" << false;
    }
    // What a page shows once laid out: a refused picture must not be loaded from the disk
    // by the text layout on its own, nor may a pipe stop the program.
    void pagesReachNothingOutsideTheGameFolder() {
        QFETCH(QString, source);
        QFETCH(bool, loads);
        // A picture beside the game folder, which no page may load.
        const auto outside = fixture->game.root().parent_path() /
                             ("outside-" + fixture->game.root().filename().string() + ".png");
        // The picture is 2 by 2 pixels, so a loaded pixmap is recognised by that size, and a
        // refused one has some other size.
        QImage dot(2, 2, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        dot.save(QString::fromStdString(outside.string()));
        const auto gfx = fixture->game.root() / "Quindles/gfx";
        std::filesystem::create_directories(gfx);
        dot.save(QString::fromStdString((gfx / "dot.png").string()));
        // The link sits inside gfx but resolves to the outside picture, so a check on the path
        // text alone would let it through.
        std::filesystem::create_symlink(outside, gfx / "link.png");
        // mkfifo needs POSIX and returns 0 when the named pipe is created, with read and write
        // rights for the owner only.
        QCOMPARE(::mkfifo((gfx / "pipe.png").c_str(), 0600), 0);
        source.replace(QStringLiteral("OUTSIDE"), QString::fromStdString(outside.string()));
        source.replace(QStringLiteral("outside.png"),
                       QString::fromStdString(outside.filename().string()));

        GameDocument document(GameFolder(fixture->game.root()), nullptr);
        document.setHtml(QStringLiteral("<p><img src=\"%1\"></p>").arg(source.toHtmlEscaped()));
        document.size();  // lays the page out, pictures and all
        // Asking the document for the resource after layout returns whatever layout stored for
        // that URL, so a refused source must not have been loaded behind the check.
        const QPixmap shown =
            document.resource(QTextDocument::ImageResource, QUrl(source)).value<QPixmap>();
        // The outside picture is removed before QCOMPARE because a failed comparison returns from
        // the test at once and would leave the file behind.
        std::filesystem::remove(outside);
        QCOMPARE(shown.size() == QSize(2, 2), loads);
    }

    // Even when the About page holds a real link, the box accepts neither mouse nor keyboard link
    // activation, so a link cannot be followed.
    void linksOpenNothing() {
        fixture->game.folder.write("Quindles/data/About.dat",
                                   "<p><a href=\"http://example.org/\">a link</a></p>");
        About* about = fixture->shell->openAbout();
        QVERIFY(!(about->txtInstructions->textInteractionFlags() & Qt::LinksAccessibleByMouse));
        QVERIFY(!(about->txtInstructions->textInteractionFlags() & Qt::LinksAccessibleByKeyboard));
    }

    // The game's own pages teach the grammar with examples that solve no puzzle of the
    // game, and the Czech pages quote with Czech quotation marks.
    void theShippedPagesGiveNoPuzzleAway_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("czech");
        for (const char* page : {"About", "ForStudents", "HowToPlay", "Orvaline"})
            QTest::newRow(page) << QString::fromLatin1(page) << false;
        for (const char* page : {"ProStudenty", "JakHrat"})
            QTest::newRow(page) << QString::fromLatin1(page) << true;
    }
    // The shipped page replaces the test game's copy and is loaded through the game's own
    // backslash path. Lowercasing lets the solutions match whatever their case. The size check
    // keeps the page from passing just because it failed to load or is nearly empty.
    void theShippedPagesGiveNoPuzzleAway() {
        QFETCH(QString, page);
        QFETCH(bool, czech);
        shelltest::TestGame shipped;
        const auto from = std::filesystem::path(MARROWICK_SOURCE_DIR) / "game/Quindles/data" /
                          (page.toStdString() + ".dat");
        std::filesystem::copy_file(from, shipped.root() / "Quindles/data" / from.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        QTextEdit box;
        box.setDocument(new GameDocument(GameFolder(shipped.root()), &box));
        QVERIFY(loadGamePage(&box, GameFolder(shipped.root()),
                             "Quindles\\data\\" + page.toStdString() + ".dat"));
        const QString text = box.toPlainText().toLower();
        QVERIFY(text.size() > 200);
        // Solutions from the walkthrough that won the game.
        for (const char* solution : {"say bluebell",
                                     "put the coin in the box",
                                     "tie the rope to the bucket",
                                     "give the bread to the ducks",
                                     "give them the bread",
                                     "give the eggs to the baker",
                                     "wake him up",
                                     "use the key to open the chest",
                                     "wear the coat",
                                     "wear the boots",
                                     "put the bucket in the well",
                                     "light the lantern",
                                     "look under the mat",
                                     "ring the bell",
                                     "feed the hens",
                                     "put the ladder against the tree",
                                     "put the oars in the boat",
                                     "row to the island",
                                     "move the barrels",
                                     "ask the fisherman",
                                     "type 1762"})
            QVERIFY2(!text.contains(QLatin1String(solution)), solution);
        if (czech) {
            QVERIFY2(!text.contains(QLatin1Char('"')), "straight quotation marks");
            // U+201E is the low opening mark and U+201C the closing one, so equal counts mean each
            // quotation that opens is closed.
            QCOMPARE(text.count(QChar(0x201E)), text.count(QChar(0x201C)));
        }
    }

  private:
    // Created before each test and destroyed after it, so a deleted page file or an open window
    // never carries over to the next test.
    std::unique_ptr<shelltest::TestShell> fixture;
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
