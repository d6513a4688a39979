#pragma once
// frmSplash: the picture shown for about two seconds at start-up, on top of all windows.

#include <QTimer>
#include <QWidget>

namespace marrowick::shell {

class Shell;

class Splash : public QWidget {
    Q_OBJECT
  public:
    explicit Splash(Shell& shell);

    // The intro screen starts the second timer while it is created at start-up.
    void startSecondTimer() { timer2_.start(); }

    QTimer* timer2() { return &timer2_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shell& shell_;
    QTimer timer1_;
    QTimer timer2_;
};

}  // namespace marrowick::shell
