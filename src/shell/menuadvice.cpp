// The game menu's advice switch, apart from the menu's numbered items.

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/menu.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"
#include "turn/game.hpp"
#include "world/settings.hpp"

namespace marrowick::shell {

namespace {
constexpr int kAdviceRowHeight = 34;
}

void Menu::addAdviceToggle() {
    // The switch takes a row of its own under the items.
    const int top = 36 + kItems * kAdviceRowHeight;
    setFixedSize(width(), height() + kAdviceRowHeight);
    setBackground(shell_.control().picBck2(size()));
    lblAdvice = new ClickLabel(QString(), this);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    lblAdvice->setGeometry(14, top, 118, 26);
    lblAdvice->setAlignment(Qt::AlignCenter);
    lblAdvice->setFont(arial(11, true));
    setColours(lblAdvice, colours::adviceGreen(), colours::buttonBack());
    lblAdvice->setToolTip(
        QStringLiteral("Tips after the game's answers when it does not "
                       "understand (key A)"));
    connect(lblAdvice, &ClickLabel::clicked, this, &Menu::toggleAdvice);
    showAdviceState();
}

void Menu::showAdviceState() {
    GameEnvironment* screen = shell_.game();
    const bool on = screen && !screen->stopped() && screen->game().adviceEnabled;
    lblAdvice->setText(on ? QStringLiteral("Advice: On") : QStringLiteral("Advice: Off"));
}

void Menu::toggleAdvice() {
    GameEnvironment* screen = shell_.game();
    if (!screen || screen->stopped()) return;
    Game& game = screen->game();
    game.adviceEnabled = !game.adviceEnabled;
    // The game goes on with the choice even when the settings cannot keep it.
    writeAdviceSetting(shell_.folder().resolve(paths::ini),
                       shell_.folder().resolveWritable(paths::ini), game.adviceEnabled);
    showAdviceState();
}

}  // namespace marrowick::shell
