/*
 * Builds two small screens over the game: the game menu and the quit question. Menu makes one
 * label per item, and a click, Return or a function key all lead to an action. Each action
 * dismisses the menu first and then asks the shell for the next screen or the game. The
 * highlighted item or choice is kept in highlighted_ and drawn as a thicker frame in paintEvent.
 * Quit's keys depend on which answer is highlighted, and both answers dismiss it before leaving
 * the game or going back to it.
 */
#include "shell/menu.hpp"

#include <QPainter>

#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"

namespace marrowick::shell {

namespace {

// The frame is drawn 3 pixels outside the control's geometry, in its parent's coordinates, so the
// painter must be on the parent. The highlighted one is 2 pixels thick.
void drawFrame(QPainter& painter, const QWidget* around, bool thick) {
    painter.setPen(QPen(colours::lightOrange(), thick ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(around->geometry().adjusted(-3, -3, 2, 2));
}

ClickLabel* closeMark(QWidget* parent, const QString& text, int right) {
    auto* mark = new ClickLabel(text, parent);
    mark->setObjectName(QStringLiteral("lblClose"));
    mark->setFont(arial(10, true));
    mark->setAlignment(Qt::AlignCenter);
    // A 16-pixel square at the top, its right edge right pixels in from the parent's.
    mark->setGeometry(parent->width() - right - 16, 2, 16, 16);
    setColours(mark, colours::lightOrange());
    return mark;
}

}  // namespace

// ---------------------------------------------------------------- menu

Menu::Menu(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmMenu"), QSize(146, 352), frame) {
    setBackground(shell_.control().picBck2(size()));
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();

    auto* title = new QLabel(QStringLiteral("Game Menu"), this);
    title->setGeometry(0, 6, width(), 22);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(arial(12, true));
    setColours(title, colours::lightOrange());
    lblClose = closeMark(this, QStringLiteral("x"), 2);

    // Entry 0 is empty so that item numbers index the array directly; the ten entries give
    // captions for carryOut's items 1 to 9.
    static const char* const kCaptions[kItems + 1] = {
        "",           "Resume", "Save Game",   "Load Game", "Game Map",
        "Dictionary", "About ", "How to Play", "Tips",      "Quit"};
    for (int item = 1; item <= kItems; ++item) {
        auto* label = new ClickLabel(QLatin1String(kCaptions[item]), this);
        label->setObjectName(QStringLiteral("lblMenu%1").arg(item));
        // Rows are 34 pixels apart from y 36, so item 9 starts at 308 and ends at 334, inside the
        // 352-pixel screen.
        label->setGeometry(14, 36 + (item - 1) * 34, 118, 26);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(12, true));
        setColours(label, colours::menuText(), colours::buttonBack());
        // The item is captured by value, so each label carries out its own number.
        connect(label, &ClickLabel::clicked, this, [this, item] { carryOut(item); });
        items[item] = label;
    }
    connect(lblClose, &ClickLabel::clicked, this, &Menu::resume);
    addAdviceToggle();

    keys_ = KeyTable{
        {{Qt::Key_Escape}, nullptr, [this] { resume(); }},
        {{Qt::Key_F4}, nullptr, [this] { tips(); }},
        {{Qt::Key_F5}, nullptr, [this] { gameMap(); }},
        {{Qt::Key_F9}, nullptr, [this] { saveGame(); }},
        {{Qt::Key_F10}, nullptr, [this] { loadGame(); }},
        {{Qt::Key_F12}, nullptr, [this] { dictionary(); }},
        {{Qt::Key_A}, nullptr, [this] { toggleAdvice(); }},
        {{Qt::Key_Tab, Qt::Key_Down}, nullptr, [this] { highlight(highlighted_ % kItems + 1); }},
        {{Qt::Key_Up},
         nullptr,
         [this] { highlight(highlighted_ == 1 ? kItems : highlighted_ - 1); }},
        {{Qt::Key_Return}, nullptr, [this] { carryOut(highlighted_); }},
    };
    watchControls();
    // Turning to another part of the program counts as Resume.
    setOnLeaving([this] { resume(); });
}

void Menu::highlight(int item) {
    highlighted_ = item;
    update();
}

void Menu::carryOut(int item) {
    switch (item) {
        case 1:
            resume();
            break;
        case 2:
            saveGame();
            break;
        case 3:
            loadGame();
            break;
        case 4:
            gameMap();
            break;
        case 5:
            dictionary();
            break;
        case 6:
            aboutGame();
            break;
        case 7:
            howToPlay();
            break;
        case 8:
            tips();
            break;
        case 9:
            quitGame();
            break;
        default:
            break;
    }
}

void Menu::resume() {
    items[1]->setText(QStringLiteral("Resumed"));
    dismiss();
    shell_.activateGame();
}

// The next screen opens once the menu is out of the way, so that the menu does not
// take the move of the focus for the player turning back to the game.
void Menu::saveGame() {
    dismiss();
    shell_.openLoadSave(LoadSaveMode::save);
}

void Menu::loadGame() {
    dismiss();
    shell_.openLoadSave(LoadSaveMode::load);
}

// The map works on the quick save written when the menu opened.
void Menu::gameMap() {
    dismiss();
    shell_.openMap();
}

// The dictionary opens empty over the game, which it then keeps inactive.
void Menu::dictionary() {
    dismiss();
    // The game is activated before the dictionary opens over it, and its selected word is cleared
    // first.
    shell_.activateGame();
    if (GameEnvironment* game = shell_.game()) game->selectedWord.clear();
    shell_.openDictionary(MainScreen::game);
}

void Menu::aboutGame() {
    dismiss();
    shell_.openAbout();
}

// The help's own words send the player here for How to Play.
void Menu::howToPlay() {
    dismiss();
    shell_.openAbout(About::kHowToPlayTab);
}

void Menu::tips() {
    dismiss();
    shell_.openTips(true);
}

void Menu::quitGame() {
    dismiss();
    shell_.openQuit();
}

void Menu::paintEvent(QPaintEvent* event) {
    // The background comes first so the frames are drawn over it.
    Screen::paintEvent(event);
    QPainter painter(this);
    for (int item = 1; item <= kItems; ++item)
        drawFrame(painter, items[item], item == highlighted_);
}

// ---------------------------------------------------------------- quit

Quit::Quit(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmQuit"), QSize(321, 71), frame) {
    setBackground(shell_.control().picBck2(size()));
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();

    auto* question = new QLabel(QStringLiteral("Do you really want to quit?"), this);
    question->setGeometry(0, 6, width(), 22);
    question->setAlignment(Qt::AlignCenter);
    question->setFont(arial(12, true));
    setColours(question, colours::lightOrange());
    lblClose = closeMark(this, QStringLiteral("x"), 2);

    auto makeChoice = [this](const QString& text, const char* name, int x) {
        auto* label = new ClickLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, 36, 80, 24);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(12, true));
        setColours(label, colours::menuText(), colours::buttonBack());
        return label;
    };
    lblYes = makeChoice(QStringLiteral("YES"), "lblYes", 60);
    lblNo = makeChoice(QStringLiteral("NO"), "lblNo", 181);
    connect(lblYes, &ClickLabel::clicked, this, &Quit::yesChosen);
    connect(lblNo, &ClickLabel::clicked, this, &Quit::noChosen);
    connect(lblClose, &ClickLabel::clicked, this, &Quit::noChosen);

    // is builds the condition for a key entry, true while the given answer is highlighted. Return
    // and Tab each have two entries with opposite conditions, so only one of them applies; Left
    // works only from NO and Right only from YES.
    auto is = [this](int choice) { return [this, choice] { return highlighted_ == choice; }; };
    keys_ = KeyTable{
        {{Qt::Key_Escape}, nullptr, [this] { noChosen(); }},
        {{Qt::Key_Return}, is(no), [this] { noChosen(); }},
        {{Qt::Key_Return}, is(yes), [this] { yesChosen(); }},
        {{Qt::Key_Left}, is(no), [this] { highlight(yes); }},
        {{Qt::Key_Right}, is(yes), [this] { highlight(no); }},
        {{Qt::Key_Tab}, is(no), [this] { highlight(yes); }},
        {{Qt::Key_Tab}, is(yes), [this] { highlight(no); }},
    };
    watchControls();
    // Turning to another part of the program counts as NO.
    setOnLeaving([this] { noChosen(); });
}

void Quit::highlight(int choice) {
    highlighted_ = choice;
    update();
}

void Quit::yesChosen() {
    highlight(yes);
    // The answer is recorded before the screen goes.
    answer_ = QStringLiteral("quit");
    dismiss();
    // The game is left only after the question is dismissed.
    shell_.leaveGame();
}

void Quit::noChosen() {
    highlight(no);
    answer_ = QStringLiteral("cancel");
    dismiss();
    // NO, Esc and the close mark all return to the game.
    shell_.activateGame();
}

void Quit::paintEvent(QPaintEvent* event) {
    Screen::paintEvent(event);
    QPainter painter(this);
    // Both answers get a frame, thicker on the highlighted one.
    drawFrame(painter, lblYes, highlighted_ == yes);
    drawFrame(painter, lblNo, highlighted_ == no);
}

}  // namespace marrowick::shell
