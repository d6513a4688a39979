/*
 * Shows the large picture for the given figurine colour code on its own background, without taking
 * the keyboard. After four seconds it dismisses itself and activates the game screen again. While
 * it is up, the game screen's focus timer is stopped.
 */
#include "shell/figurine.hpp"

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/pictures.hpp"
#include "shell/shell.hpp"

namespace marrowick::shell {

FigurineWindow::FigurineWindow(Shell& shell, int colourCode, QWidget* frame)
    : Screen(shell, QStringLiteral("frmFigurine"), QSize(313, 571), frame),
      colourCode_(colourCode) {
    Control& control = shell_.control();
    setBackground(control.picture(QStringLiteral(":/art/figurines/window.svg"), size()));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);

    imgFigurine = new QLabel(this);
    imgFigurine->setObjectName(QStringLiteral("imgFigurine"));
    imgFigurine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgFigurine->resize(271, 580);
    // A colour code with no picture leaves only the window's background showing.
    if (const auto picture = figurinePicture(colourCode)) {
        imgFigurine->move(picture->left, picture->top);
        imgFigurine->setPixmap(control.picture(picture->path, QSize(260, 520)));
    } else {
        imgFigurine->hide();
    }

    closeTimer.setInterval(4000);
    connect(&closeTimer, &QTimer::timeout, this, [this] {
        closeTimer.stop();
        dismiss();
        shell_.activateGame();
    });
    closeTimer.start();
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();
}

void FigurineWindow::place() {
    // With no game screen, the window stays where it is.
    if (GameEnvironment* game = shell_.game())
        move(game->x() + 476, game->y() + 5);  // 5⅓ pixels, rounded
}

}  // namespace marrowick::shell
