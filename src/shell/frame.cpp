/*
 * Top-level black window that holds the screens as direct children and centres each one through
 * the shell on every resize. The figurine window is the exception and is placed beside the game
 * screen instead.
 */
#include "shell/frame.hpp"

#include <QIcon>
#include <QPalette>

#include "shell/figurine.hpp"
#include "shell/shell.hpp"

namespace marrowick::shell {

FrameWindow::FrameWindow(Shell& shell) : QWidget(nullptr), shell_(shell) {
    setObjectName(QStringLiteral("mdiBlack"));
    setWindowTitle(QStringLiteral("Marrowick"));
    setWindowIcon(QIcon(QStringLiteral(":/art/icon.svg")));
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
}

void FrameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<FigurineWindow*>(child)) shell_.centre(child);
    // This runs after the loop, so the game screen it is placed against has already been centred.
    if (FigurineWindow* figurine = shell_.figurine()) figurine->place();
}

}  // namespace marrowick::shell
