/*
 * Shows the splash picture centred on the primary screen and runs start-up in two timed steps. One
 * second after construction the intro screen is created; one second after the intro starts
 * showTimer, the intro and the frame are shown and the splash deletes itself.
 */
#include "shell/splash.hpp"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "shell/control.hpp"
#include "shell/shell.hpp"

namespace marrowick::shell {

Splash::Splash(Shell& shell)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      shell_(shell) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(276, 153);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    introTimer_.setInterval(1000);
    showTimer_.setInterval(1000);
    connect(&introTimer_, &QTimer::timeout, this, [this] {
        introTimer_.stop();
        shell_.control().startUp = StartUp::introCreated;
        shell_.createIntro();
    });
    connect(&showTimer_, &QTimer::timeout, this, [this] {
        showTimer_.stop();
        introTimer_.stop();
        shell_.showIntro();
        shell_.showFrame();
        hide();
        // deleteLater rather than delete, since this runs inside the splash's own timer signal.
        deleteLater();
    });
    introTimer_.start();
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(),
                       shell_.control().picture(QStringLiteral(":/art/splash.svg"), size()));
}

}  // namespace marrowick::shell
