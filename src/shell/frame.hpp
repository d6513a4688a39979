#pragma once
// mdiBlack: the black frame window that fills the screen and holds every screen as a
// child, each kept in the middle.

#include <QWidget>

namespace marrowick::shell {

class Shell;

class FrameWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FrameWindow(Shell& shell);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    Shell& shell_;
};

}  // namespace marrowick::shell
