#pragma once
// frmIntroScreen: the first screen and the one every game returns to. A button page
// (new game, load game, about, exit) and a story page that leads into a new game.

#include <array>

#include "shell/screen.hpp"

class QFrame;
class QTextEdit;

namespace marrowick::shell {

class IntroScreen : public Screen {
    Q_OBJECT
  public:
    IntroScreen(Shell& shell, QWidget* frame);

    bool storyShown() const { return !lblStart->isHidden(); }
    void activate();

    void newGame();
    void startGame();
    void loadGame();
    void aboutGame();
    void exitProgram();
    void closeAction();

    std::array<ClickLabel*, 5> buttons{};  // 1 cmdNewGame, 2 cmdLoadGame, 3 cmdAboutGame, 4 cmdExit
    ClickLabel* cmdNewGame;
    ClickLabel* cmdLoadGame;
    ClickLabel* cmdAboutGame;
    ClickLabel* cmdExit;
    QLabel* imgRedFigurine;
    QLabel* imgBlackFigurine;
    QLabel* imgCorner;
    QLabel* lblVersion;
    ClickLabel* lblClose;
    QFrame* fmeStory;
    QTextEdit* rtbStory;
    std::array<QLabel*, 2> sideLabels{};
    ClickLabel* lblStart;

    // Which face a button shows: false "a", true "b".
    bool showsHoverFace(int button) const { return hover_[button]; }

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;
    void mousePressedOver(QWidget* control) override;
    void mouseReleasedOver(QWidget* control) override;

  private:
    void showButtonPage(bool buttonsShown);
    void setFaces(int hovered);
    void setStartHighlight(bool over);

    std::array<bool, 5> hover_{};
    bool selecting_ = false;
    QString selected_;
};

}  // namespace marrowick::shell
