#pragma once
// frmEndScreen: shown when the game is won, with the closing story and the victory code.

#include <QTimer>

#include "shell/screen.hpp"

class QTextEdit;

namespace marrowick::shell {

// The closing story in the game's markup: paragraphs split by "!p", "!i" ... "i!"
// highlighted. It ends with the victory code.
extern const QString kClosingStory;

class EndScreen : public Screen {
    Q_OBJECT
  public:
    EndScreen(Shell& shell, QWidget* frame);

    // Lays a story out into the story box: plain 14 points light orange, highlighted
    // 14 points bold light yellow, each paragraph closed by a line feed at 8 points.
    void layOutStory(const QString& story);
    void activate();
    void exit();
    // The points the game was won with, out of the game's 100.
    void setFinalScore(int score);

    QLabel* imgPicture;
    QTextEdit* rtbStory;
    ClickLabel* lblExit;
    QLabel* lblScore;        // the final score
    QLabel* lblVictoryCode;  // what the victory code is for
    QTimer showTimer;        // shows the screen once it is laid out

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;
    void mousePressedOver(QWidget* control) override;
    void mouseReleasedOver(QWidget* control) override;

  private:
    bool selecting_ = false;
    QString selected_;
};

}  // namespace marrowick::shell
