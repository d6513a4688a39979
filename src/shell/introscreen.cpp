/*
 * Builds an intro screen with two pages in one widget. The button page has four buttons, two
 * figurine pictures and a corner picture. The story page has a framed read-only text box, two side
 * strips and a start label. showButtonPage switches between the pages, and because storyShown
 * reads the start label's visibility, the switch also changes what Return and Escape do. Mouse
 * movement swaps button faces and the start label's highlight, and text selected in the story is
 * trimmed and handed to the dictionary through the shell.
 */
#include "shell/introscreen.hpp"

#include <QFrame>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/shell.hpp"
#include "shell/splash.hpp"
#include "shell/style.hpp"
#include "shell/styledtext.hpp"
#include "world/world.hpp"

namespace marrowick::shell {

namespace {
constexpr std::string_view kStoryFile = "Quindles\\data\\Story.dat";
const QSize kButtonSize(300, 43);
constexpr int kRedFigurine = 15;
constexpr int kBlackFigurine = 18;
}  // namespace

IntroScreen::IntroScreen(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmIntroScreen"), QSize(798, 586), frame) {
    Control& control = shell_.control();
    setBackground(control.picBck(size()));

    lblVersion = new QLabel(QStringLiteral("Version 1.3"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(0, 12, width(), 20);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(arial(10, true));
    setColours(lblVersion, colours::lightOrange());

    lblClose = addCloseMark(20, 6, 12);

    const QSize figurineSize(160, 320);
    imgRedFigurine = new QLabel(this);
    imgRedFigurine->setObjectName(QStringLiteral("imgRedFigurine"));
    imgRedFigurine->setGeometry(QRect(QPoint(50, 140), figurineSize));
    imgRedFigurine->setPixmap(control.figurine(kRedFigurine, figurineSize));
    imgBlackFigurine = new QLabel(this);
    imgBlackFigurine->setObjectName(QStringLiteral("imgBlackFigurine"));
    // Mirrors the red figurine: 798 - 50 - 160 = 588, so each figurine sits 50 pixels in from its
    // own edge.
    imgBlackFigurine->setGeometry(QRect(QPoint(width() - 50 - 160, 140), figurineSize));
    imgBlackFigurine->setPixmap(control.figurine(kBlackFigurine, figurineSize));
    imgCorner = new QLabel(this);
    imgCorner->setGeometry(width() - 154, height() - 104, 140, 92);
    imgCorner->setPixmap(control.picture(QStringLiteral(":/art/intro_corner.svg"), QSize(140, 92)));

    // Entry 0 is a placeholder, so button numbers 1 to 4 index both this list and buttons
    // directly, and buttons[0] stays null.
    static const char* const kNames[] = {"", "cmdNewGame", "cmdLoadGame", "cmdAboutGame",
                                         "cmdExit"};
    for (int button = 1; button <= 4; ++button) {
        auto* label = new ClickLabel(QString(), this);
        label->setObjectName(QLatin1String(kNames[button]));
        // Centred at x = (798 - 300) / 2 = 249, with rows 62 apart: button 1 at y 190, button 4 at
        // 376, and 43 pixels tall each, leaving 19-pixel gaps.
        label->setGeometry(
            QRect(QPoint((width() - 300) / 2, 190 + (button - 1) * 62), kButtonSize));
        buttons[button] = label;
    }
    cmdNewGame = buttons[1];
    cmdLoadGame = buttons[2];
    cmdAboutGame = buttons[3];
    cmdExit = buttons[4];
    // Hovered 0 matches no button, so every button starts on its plain face.
    setFaces(0);

    fmeStory = new QFrame(this);
    // The text box sits 2 pixels inside this frame on each side (34,42 at 729x417), so the frame's
    // border shows around it.
    fmeStory->setGeometry(32, 40, 733, 421);
    fmeStory->setFrameShape(QFrame::Box);
    setColours(fmeStory, colours::lightOrange());
    rtbStory = new QTextEdit(this);
    rtbStory->setObjectName(QStringLiteral("rtbStory"));
    rtbStory->setDocument(new GameDocument(shell_.folder(), rtbStory));
    rtbStory->setGeometry(34, 42, 729, 417);
    rtbStory->setReadOnly(true);
    rtbStory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rtbStory->setFrameShape(QFrame::NoFrame);
    rtbStory->setFont(arial(12));
    setColours(rtbStory, colours::lightOrange(), Qt::black);
    for (int side = 0; side < 2; ++side) {
        auto* strip = new QLabel(this);
        // Strips at x 12 and 798 - 24 = 774, each as tall as the story frame.
        strip->setGeometry(side == 0 ? 12 : width() - 24, 40, 12, 421);
        setColours(strip, colours::lightOrange(), colours::buttonBack());
        sideLabels[side] = strip;
    }
    lblStart = new ClickLabel(QStringLiteral("START THE GAME"), this);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    lblStart->setGeometry((width() - 300) / 2, 476, 300, 32);
    lblStart->setAlignment(Qt::AlignCenter);

    connect(cmdNewGame, &ClickLabel::clicked, this, &IntroScreen::newGame);
    connect(cmdLoadGame, &ClickLabel::clicked, this, &IntroScreen::loadGame);
    connect(cmdAboutGame, &ClickLabel::clicked, this, &IntroScreen::aboutGame);
    connect(cmdExit, &ClickLabel::clicked, this, &IntroScreen::exitProgram);
    connect(lblClose, &ClickLabel::clicked, this, &IntroScreen::closeAction);
    connect(lblStart, &ClickLabel::clicked, this, &IntroScreen::startGame);
    connect(rtbStory, &QTextEdit::selectionChanged, this, [this] {
        selected_ = rtbStory->textCursor().selectedText().trimmed();
        // While a mouse drag is under way, mousePressedOver has set selecting_, so the word is
        // held back until the release; selections made with the keyboard go to the dictionary at
        // once.
        if (!selecting_ && !selected_.isEmpty())
            shell_.handWordToDictionary(MainScreen::intro, selected_);
    });

    // Rows are tried in order. Return starts the game only on the story page, and Escape quits
    // from the button page but goes back to the button page from the story page.
    keys_ = KeyTable{
        {{Qt::Key_Return}, [this] { return storyShown(); }, [this] { startGame(); }},
        {{Qt::Key_Escape}, [this] { return !storyShown(); }, [this] { closeAction(); }},
        {{Qt::Key_Escape}, [this] { return storyShown(); }, [this] { showButtonPage(true); }},
    };
    watchControls();
    // The screen always opens on the button page.
    showButtonPage(true);

    // The splash's show timer is started only when the program's start-up state says the intro was
    // just created.
    if (control.startUp == StartUp::introCreated) {
        if (Splash* splash = shell_.splash()) splash->startShowTimer();
    }
    control.chkTipShown = false;
}

void IntroScreen::activate() {
    // Records the intro as the main screen in the shared control state before taking the keyboard
    // focus.
    shell_.control().mainScreen = MainScreen::intro;
    setFocus();
}

void IntroScreen::showButtonPage(bool buttonsShown) {
    // The two pages' widgets are set to opposite visibility, so exactly one page shows after each
    // call.
    for (int button = 1; button <= 4; ++button) buttons[button]->setVisible(buttonsShown);
    for (QLabel* picture : {imgRedFigurine, imgBlackFigurine, imgCorner})
        picture->setVisible(buttonsShown);
    fmeStory->setVisible(!buttonsShown);
    rtbStory->setVisible(!buttonsShown);
    for (QLabel* strip : sideLabels) strip->setVisible(!buttonsShown);
    lblStart->setVisible(!buttonsShown);
}

void IntroScreen::setFaces(int hovered) {
    // Only the hovered button gets the hover face; for example setFaces(2) leaves hover_ as false,
    // true, false, false for buttons 1 to 4.
    for (int button = 1; button <= 4; ++button) {
        hover_[button] = button == hovered;
        buttons[button]->setPixmap(shell_.control().imgButt(button, hover_[button], kButtonSize));
    }
}

void IntroScreen::setStartHighlight(bool over) {
    // Over the label: bold and light yellow; otherwise regular and light orange.
    lblStart->setFont(arial(14, over));
    setColours(lblStart, over ? colours::lightYellow() : colours::lightOrange());
}

void IntroScreen::newGame() {
    appendGameFile(shell_.folder(), paths::log, "NEW START\r\n");
    // The label is bold until the mouse has moved over the story.
    lblStart->setFont(arial(14, true));
    setColours(lblStart, colours::lightOrange());
    // The story page is shown before the story text is loaded into its box, and the text is
    // reloaded on every new game.
    showButtonPage(false);
    loadGamePage(rtbStory, shell_.folder(), kStoryFile);
    setFocus();
}

void IntroScreen::startGame() {
    shell_.startNewGame();
}

void IntroScreen::loadGame() {
    // The choice is logged before the shell starts a game for loading.
    appendGameFile(shell_.folder(), paths::log, "LOAD GAME\r\n");
    shell_.startGameForLoad();
}

void IntroScreen::aboutGame() {
    shell_.openAbout();
}

void IntroScreen::exitProgram() {
    shell_.endProgram();
}

void IntroScreen::closeAction() {
    // Same decision as the Escape rows: quit from the button page, back to the buttons from the
    // story page.
    if (!storyShown())
        shell_.endProgram();
    else
        showButtonPage(true);
}

void IntroScreen::mouseMovedOver(QWidget* control, QPoint) {
    // Moving from button 3 onto the background calls setFaces(0). Moving onto the story box leaves
    // the faces alone, because it is not in the list. The close mark and version label change
    // neither the faces nor the start highlight.
    int hovered = 0;
    for (int button = 1; button <= 4; ++button)
        if (control == buttons[button]) hovered = button;
    if (hovered || control == this || control == imgRedFigurine || control == imgBlackFigurine ||
        control == imgCorner)
        setFaces(hovered);
    if (control == lblStart)
        setStartHighlight(true);
    else if (control == this || control == rtbStory || rtbStory->isAncestorOf(control) ||
             control == sideLabels[0] || control == sideLabels[1] || control == imgRedFigurine ||
             control == imgBlackFigurine || control == imgCorner)
        setStartHighlight(false);
}

void IntroScreen::mousePressedOver(QWidget* control) {
    // Marks a drag in the story box or its inner viewport so that the selection handler waits.
    if (control == rtbStory || rtbStory->isAncestorOf(control)) selecting_ = true;
}

void IntroScreen::mouseReleasedOver(QWidget* control) {
    // Releases outside the story box return here without touching the drag state.
    if (control != rtbStory && !rtbStory->isAncestorOf(control)) return;
    selecting_ = false;
    if (!selected_.isEmpty()) shell_.handWordToDictionary(MainScreen::intro, selected_);
}

}  // namespace marrowick::shell
