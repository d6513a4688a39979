/*
 * Builds the About screen: six tab labels across the top, a read-only text view and a Close label,
 * set in a 729-pixel block centred on the screen. A click on a tab, or Tab on the keyboard, goes
 * through selectTab, which loads that page's data file and recolours the tabs. The selection is
 * kept only as the tab's black background, which selectedTab reads back. Close and Escape both go
 * through closeAbout.
 */
#include "shell/about.hpp"

#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"
#include "shell/styledtext.hpp"

namespace marrowick::shell {

namespace {

struct Page {
    const char* name;
    const char* caption;
    std::string_view file;
};

const Page kPages[About::kTabs] = {
    {"lblCred", "Credits", "Quindles\\data\\About.dat"},
    {"lblForS", "For Students", "Quindles\\data\\ForStudents.dat"},
    {"lblProS", "Pro studenty", "Quindles\\data\\ProStudenty.dat"},
    {"lblHowT", "How to Play", "Quindles\\data\\HowToPlay.dat"},
    {"lblJakH", "Jak hrát", "Quindles\\data\\JakHrat.dat"},
    {"lblOrvaline", "Orvaline", "Quindles\\data\\Orvaline.dat"},
};

// Selected: bright yellow on black; the others dimmer yellow on dark grey.
const QColor kSelectedText(0xFF, 0xFF, 0x00);
const QColor kOtherText(0xC0, 0xC0, 0x00);
const QColor kOtherBack(0x40, 0x40, 0x40);

}  // namespace

About::About(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmAbout"), QSize(796, 587), frame) {
    setBackground(shell_.control().picBck(size()));

    // On the 796-pixel screen this is 33, and the Close label's right edge keeps the same margin.
    const int left = (width() - 729) / 2;
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* label = new ClickLabel(QString::fromUtf8(kPages[tab].caption), this);
        label->setObjectName(QLatin1String(kPages[tab].name));
        // Tabs stand 122 pixels apart and are 117 wide, so the six span 727 of the 729 pixels.
        label->setGeometry(left + tab * 122, 34, 117, 32);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(12, true));
        connect(label, &ClickLabel::clicked, this, [this, tab] { selectTab(tab); });
        tabs[tab] = label;
    }

    txtInstructions = new QTextEdit(this);
    txtInstructions->setObjectName(QStringLiteral("txtInstructions"));
    txtInstructions->setDocument(new GameDocument(shell_.folder(), txtInstructions));
    txtInstructions->setGeometry(left, 72, 729, 433);
    txtInstructions->setReadOnly(true);
    txtInstructions->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    txtInstructions->setFont(arial(11));
    setColours(txtInstructions, colours::lightOrange(), Qt::black);

    lblCloseButton = new ClickLabel(QStringLiteral("Close"), this);
    lblCloseButton->setObjectName(QStringLiteral("lblClose"));
    lblCloseButton->setGeometry(width() - 33 - 110, 526, 110, 30);
    lblCloseButton->setAlignment(Qt::AlignCenter);
    lblCloseButton->setFont(arial(12));
    setColours(lblCloseButton, colours::lightOrange(), colours::buttonBack());
    connect(lblCloseButton, &ClickLabel::clicked, this, &About::closeAbout);

    keys_ = KeyTable{
        {{Qt::Key_Tab}, nullptr, [this] { nextTab(); }},
        {{Qt::Key_Escape}, nullptr, [this] { closeAbout(); }},
    };
    watchControls();
    selectTab(0);
}

int About::selectedTab() const {
    for (int tab = 0; tab < kTabs; ++tab)
        if (backgroundColour(tabs[tab]) == QColor(Qt::black)) return tab;
    return -1;
}

void About::selectTab(int tab) {
    // Every tab is reset before one is marked, so at most one is black.
    for (ClickLabel* label : tabs) setColours(label, kOtherText, kOtherBack);
    loadGamePage(txtInstructions, shell_.folder(), kPages[tab].file);
    setColours(tabs[tab], kSelectedText, Qt::black);
}

void About::nextTab() {
    selectTab((selectedTab() + 1) % kTabs);
}

void About::closeAbout() {
    dismiss();
    // The game screen is made active again only when it is the main screen.
    if (shell_.control().mainScreen == MainScreen::game) shell_.activateGame();
}

void About::mouseMovedOver(QWidget* control, QPoint) {
    QFont font = lblCloseButton->font();
    // Over Close its text turns bold; over the screen or the text view it turns normal; over a tab
    // it stays as it was.
    if (control == lblCloseButton)
        font.setBold(true);
    else if (control == this || control == txtInstructions ||
             txtInstructions->isAncestorOf(control))
        font.setBold(false);
    lblCloseButton->setFont(font);
}

}  // namespace marrowick::shell
