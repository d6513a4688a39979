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
    void startShowTimer() { showTimer_.start(); }

    QTimer* showTimer() { return &showTimer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shell& shell_;
    QTimer introTimer_;
    QTimer showTimer_;
};

}  // namespace marrowick::shell
