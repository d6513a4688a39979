#pragma once
// frmMenu, the game menu, and frmQuit, the question before a game is abandoned. Both
// keep one highlighted choice, framed twice as thick as the others.

#include <array>

#include "shell/screen.hpp"

namespace marrowick::shell {

class Menu : public Screen {
    Q_OBJECT
  public:
    Menu(Shell& shell, QWidget* frame);

    static constexpr int kItems = 9;
    int highlighted() const { return highlighted_; }
    void highlight(int item);
    void carryOut(int item);

    // Items 1 to 9: Resume, Save Game, Load Game, Game Map, Dictionary, About, How to Play,
    // Tips, Quit.
    std::array<ClickLabel*, kItems + 1> items{};
    ClickLabel* lblClose;
    // Below the items: whether advice follows the answers; a click (or the key A) turns
    // it on or off for this game and in the player's settings.
    ClickLabel* lblAdvice;
    void toggleAdvice();

    void resume();
    void saveGame();
    void loadGame();
    void gameMap();
    void dictionary();
    void aboutGame();
    void howToPlay();
    void tips();
    void quitGame();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void addAdviceToggle();
    void showAdviceState();
    int highlighted_ = 1;
};

class Quit : public Screen {
    Q_OBJECT
  public:
    Quit(Shell& shell, QWidget* frame);

    enum Choice { yes = 1, no = 2 };
    int highlighted() const { return highlighted_; }
    const QString& answer() const { return answer_; }

    void yesChosen();
    void noChosen();

    ClickLabel* lblYes;
    ClickLabel* lblNo;
    ClickLabel* lblClose;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void highlight(int choice);
    int highlighted_ = no;
    QString answer_;
};

}  // namespace marrowick::shell
