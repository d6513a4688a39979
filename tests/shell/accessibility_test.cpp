// Screen readers: every control a player can reach on every screen has a name, the
// clickable labels are buttons, and each answer of the game is announced.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include "shell/about.hpp"
#include "shell/dictscreen.hpp"
#include "shell/endscreen.hpp"
#include "shell/figurine.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/loadsave.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/screen.hpp"
#include "shell/tips.hpp"
#include "support/temp_folder.hpp"
#include "testgame.hpp"
#include "turn/game.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// The QPointer turns null if the object is destroyed, so a stored announcement never dangles; the
// description is copied when the event arrives.
struct Announcement {
    QPointer<QObject> object;
    QString description;
};
// Global because the update handler is a plain function pointer and cannot carry its own state;
// cleanup empties it after each test.
std::vector<Announcement> announcements;

// Installed as Qt's accessibility update handler. Only DescriptionChanged events are kept, and the
// description is read through the event's interface at that moment, so later changes do not alter
// the record.
void recordUpdate(QAccessibleEvent* event) {
    if (event->type() != QAccessible::DescriptionChanged) return;
    QAccessibleInterface* target = event->accessibleInterface();
    announcements.push_back(
        {event->object(), target ? target->text(QAccessible::Description) : QString()});
}

// Gives failure messages a readable entry such as the class name followed by the quoted object
// name.
QString describe(QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// The controls that the keyboard can reach or the mouse can press, and the screen.
QStringList unnamedControls(QWidget* screen) {
    // The screen itself is checked along with its children. isVisibleTo skips children hidden
    // within the screen even when the screen is not shown. A child counts as a control if it is a
    // clickable label or button, or if it can take focus. A name of only spaces counts as no name.
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    QStringList unnamed;
    for (QWidget* widget : widgets) {
        if (widget != screen && !widget->isVisibleTo(screen)) continue;
        const bool pressable =
            qobject_cast<ClickLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        if (!pressable && widget->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(describe(widget));
    }
    return unnamed;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Qt sends accessibility events only while an assistive tool has turned it on.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        // Without this, no events reach the handler below and every announcement count would stay
        // at zero.
        platform->setActive(true);
        // The old handler is kept so cleanupTestCase can put it back.
        previous = QAccessible::installUpdateHandler(recordUpdate);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(previous); }
    void init() { fixture = std::make_unique<shelltest::TestShell>(); }
    void cleanup() {
        fixture.reset();
        // Announcements are cleared so that each test counts its events from zero.
        announcements.clear();
    }

    void everyControlHasAName_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"intro", "game", "menu", "quit", "save", "load", "tips", "about",
                                   "map", "end", "figurine", "dictionary"})
            QTest::newRow(screen) << screen;
    }
    // Every row opens one screen; a failure lists all the unnamed controls at once rather than
    // only the first.
    void everyControlHasAName() {
        QFETCH(QString, screen);
        QWidget* shown = open(screen);
        QVERIFY(shown);
        const QStringList unnamed = unnamedControls(shown);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // A picture button is a named button that a screen reader can press.
    void clickableLabelsAreButtons() {
        // Pressing through the accessible action, not the mouse, must still run the inventory
        // command, and the turn count rising by one proves that it did. items[6] of the menu is
        // the About entry, and its name is trimmed because the label text may carry padding.
        GameEnvironment* game = fixture->shell->createGame();
        QAccessibleInterface* inventory = QAccessible::queryAccessibleInterface(game->imgInv);
        QVERIFY(inventory);
        QCOMPARE(inventory->role(), QAccessible::Button);
        QCOMPARE(inventory->text(QAccessible::Name), QStringLiteral("Inventory"));
        QAccessibleActionInterface* actions = inventory->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const int turns = game->game().world.turnCount;
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(int(game->game().world.turnCount), turns + 1);
        QAccessibleInterface* help =
            QAccessible::queryAccessibleInterface(fixture->shell->openMenu()->items[6]);
        QCOMPARE(help->role(), QAccessible::Button);
        QCOMPARE(help->text(QAccessible::Name).trimmed(), QStringLiteral("About"));
    }

    // The ten line boxes of the transcript are told apart by their place, and each says
    // the command it shows or answers.
    void eachTranscriptLineIsNamedByItsPlaceAndCommand() {
        GameEnvironment* game = fixture->shell->createGame();
        // Each command and its answer take up a transcript box of their own.
        for (const char* command : {"look", "inventory"}) {
            QTest::keyClicks(game->txtEnterCommand, QString::fromLatin1(command));
            QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
        }
        QStringList names;
        for (QTextEdit* line : game->rtbTx) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
            QVERIFY(accessible);
            names << accessible->text(QAccessible::Name);
        }
        for (int k = 0; k < kTranscriptBoxes; ++k)
            QVERIFY2(names[k].startsWith(QStringLiteral("Transcript line %1 of 10").arg(k + 1)),
                     qPrintable(names[k]));
        // Equal set and box counts mean no two boxes share a name, so each is told apart by its
        // place.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), kTranscriptBoxes);
        for (const char* command : {"look", "inventory"}) {
            const QString shown = QStringLiteral(", command: %1").arg(QLatin1String(command));
            const QString answer = QStringLiteral(", answer to: %1").arg(QLatin1String(command));
            // The first box that shows the command is found, and the box right after it must name
            // that command as the one it answers.
            const auto at = std::find_if(names.begin(), names.end(),
                                         [&](const QString& name) { return name.endsWith(shown); });
            QVERIFY2(at != names.end(), qPrintable(names.join('\n')));
            // The answer follows its command.
            QVERIFY2(at + 1 != names.end() && (at + 1)->endsWith(answer),
                     qPrintable(names.join('\n')));
        }
    }

    // The command box keeps the keyboard; its description carries what the game said:
    // the answers of the line, oldest first, and the room when its description changed.
    void eachAnswerIsAnnounced() {
        // A copy of the real game is used because the test checks the game's own answer texts, and
        // ini.dat is written with five settings values.
        testing::TempFolder dir;
        std::filesystem::copy(std::filesystem::path(MARROWICK_GAME_DIR) / "Quindles",
                              dir.path() / "Quindles", std::filesystem::copy_options::recursive);
        dir.writeLines("Quindles/data/ini.dat", {"Marrowick", "No", "0", "0", "0"});
        Shell shell(dir.path(), true);
        shell.frame()->resize(1024, 768);
        shell.frame()->show();
        GameEnvironment* game = shell.createGame();
        CommandBox* box = game->txtEnterCommand;
        // At start the command box already describes the opening room.
        QVERIFY(
            box->accessibleDescription().startsWith(QStringLiteral("It is early in the morning")));
        // This drops what start-up announced, so the first command yields announcement 0.
        announcements.clear();

        enter(game, QStringLiteral("turn off the alarm clock"));
        // One line of input gives exactly one event, sent from the command box. Its text must
        // carry no "!i" or "!p" markers, and it must match what the box reports afterwards.
        QCOMPARE(announcements.size(), size_t(1));
        QCOMPARE(announcements[0].object.data(), box);
        const QString first = announcements[0].description;
        QVERIFY2(first.startsWith(QStringLiteral("Click! I turn off the alarm clock.")),
                 qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("\nThe alarm clock is quiet now.")),
                 qPrintable(first));
        QVERIFY2(!first.contains(QStringLiteral("!i")) && !first.contains(QStringLiteral("!p")),
                 qPrintable(first));
        QCOMPARE(box->accessibleDescription(), first);

        enter(game, QStringLiteral("get up"));
        QCOMPARE(announcements.size(), size_t(2));
        const QString second = announcements[1].description;
        QVERIFY2(second.startsWith(QStringLiteral("I get up, get dressed")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("\nI am in the little bedroom")),
                 qPrintable(second));

        // The same answer twice is news twice.
        enter(game, QStringLiteral("xyzzy"));
        enter(game, QStringLiteral("xyzzy"));
        // Four events for four lines: repeating an identical description must still produce an
        // event.
        QCOMPARE(announcements.size(), size_t(4));
        QVERIFY(!announcements[3].description.isEmpty());
        QCOMPARE(announcements[3].description, announcements[2].description);

        // Two commands in one line: both answers, in the order they were given.
        enter(game, QStringLiteral("open the drawer and take the orange quindle"));
        QCOMPARE(announcements.size(), size_t(5));
        const QString both = announcements[4].description;
        const auto opened = both.indexOf(QStringLiteral("I open the drawer."));
        const auto taken = both.indexOf(QStringLiteral("Okay, I take the orange quindle."));
        // Both answers arrive in one event, the drawer first and at its very start.
        QVERIFY2(opened == 0 && taken > opened, qPrintable(both));
    }

  private:
    // The text is set directly rather than typed, and Return submits it as a player would.
    static void enter(GameEnvironment* game, const QString& line) {
        game->txtEnterCommand->setText(line);
        QTest::keyClick(game->txtEnterCommand, Qt::Key_Return);
    }

    // Maps each data row to the shell call that opens that screen. Only the intro and end screens
    // open without a game; the map is opened only after the game writes its quick save. An unknown
    // name returns nullptr, which fails the test's QVERIFY.
    QWidget* open(const QString& screen) {
        Shell& shell = *fixture->shell;
        if (screen == "intro") return shell.showIntro();
        if (screen == "end") {
            shell.endGame();
            return shell.endScreen();
        }
        GameEnvironment* game = shell.createGame();
        if (screen == "game") return game;
        if (screen == "menu") return shell.openMenu();
        if (screen == "quit") return shell.openQuit();
        if (screen == "save") return shell.openLoadSave(LoadSaveMode::save);
        if (screen == "load") return shell.openLoadSave(LoadSaveMode::load);
        if (screen == "tips") return shell.openTips(true);
        if (screen == "about") return shell.openAbout();
        if (screen == "figurine") return shell.openFigurine(11);
        if (screen == "dictionary") return shell.openDictionary(MainScreen::game);
        if (screen == "map") {
            game->game().writeQuickSave();
            return shell.openMap();
        }
        return nullptr;
    }

    std::unique_ptr<shelltest::TestShell> fixture;
    QAccessible::UpdateHandler previous = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
