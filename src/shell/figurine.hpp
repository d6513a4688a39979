#pragma once
// The figurine window: one large figurine picture beside the room picture for four
// seconds, when a rule of the game asks for it.

#include <QTimer>

#include "shell/screen.hpp"

namespace marrowick::shell {

class FigurineWindow : public Screen {
    Q_OBJECT
  public:
    FigurineWindow(Shell& shell, int colourCode, QWidget* frame);

    // 476 pixels right of the game screen's left edge and 5⅓ below its top.
    void place();

    int colourCode() const { return colourCode_; }
    QLabel* imgFigurine;
    QTimer closeTimer;

  private:
    int colourCode_;
};

}  // namespace marrowick::shell
