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

    timer1_.setInterval(1000);
    timer2_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        timer1_.stop();
        shell_.control().startUp = StartUp::introCreated;
        shell_.createIntro();
    });
    connect(&timer2_, &QTimer::timeout, this, [this] {
        timer2_.stop();
        timer1_.stop();
        shell_.showIntro();
        shell_.showFrame();
        hide();
        deleteLater();
    });
    timer1_.start();
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(),
                       shell_.control().picture(QStringLiteral(":/art/splash.svg"), size()));
}

}  // namespace marrowick::shell
