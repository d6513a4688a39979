#pragma once
// frmGameEnvironment: the game screen. It owns the running game for as long as it
// lives, shows its description, picture and transcript, takes the typed commands and
// opens the other screens by key or icon. It talks to the game object only.

#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "shell/screen.hpp"
#include "turn/effects.hpp"
#include "world/text.hpp"

class QPushButton;
class QScrollBar;
class QTextEdit;

namespace marrowick {
class Game;
}

namespace marrowick::shell {

// The command box, which recalls the lines typed earlier in this game with Up and Down.
class CommandBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit CommandBox(QWidget* parent);
    void remember(const QString& line);
    const QStringList& typedLines() const { return lines_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QStringList lines_;
    int recalled_ = -1;  // index into lines_ while recalling, -1 at the draft
    QString draft_;
};

class GameEnvironment : public Screen {
    Q_OBJECT
  public:
    GameEnvironment(Shell& shell, QWidget* frame);
    ~GameEnvironment() override;

    Game& game() { return *game_; }
    // A critical error has stopped the game.
    bool stopped() const;

    void activate();
    void deactivate();
    void stopFocusTimer() { focusTimer.stop(); }
    // Carries out what the game asked for during set-up or the last turn.
    void runEngineRequests();

    // ---- Actions of the keys and icons
    void openQuitConfirmation();
    void openMenu();
    void openTips();
    void openMap();
    void openSaveDialog();
    void openLoadDialog();
    void openDictionary();
    void enterCommand();
    void clickInventory();

    // ---- Controls
    QTextEdit* txtRoomDesc;
    QLabel* imgRoomPicture;
    std::array<QTextEdit*, 10> rtbTx;
    QScrollBar* vslResult;
    QLabel* lblEnterCommandl;
    QLabel* lblEnterCommandHere;
    CommandBox* txtEnterCommand;
    QPushButton* cmdEnterCommand;
    ClickLabel* imgMenu;
    ClickLabel* imgInv;
    ClickLabel* imgMap;
    ClickLabel* imgSave;
    ClickLabel* imgLoad;
    ClickLabel* imgDictionary;

    QTimer focusTimer;     // keeps the keyboard in the command box
    QTimer tipsTimer;      // tips and the prepared load dialog, once after activation
    QTimer figurineTimer;  // opens the figurine window after the turn that asked for it

    // The selected text on its way to the dictionary.
    QString selectedWord;
    int lastMouseX = 0;
    int lastMouseY = 0;

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;
    void mousePressedOver(QWidget* control) override;
    void mouseReleasedOver(QWidget* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class EngineRequests : public Effects {
      public:
        explicit EngineRequests(GameEnvironment& screen) : screen_(screen) {}
        void criticalError() override;
        void dataFault(const DataFault& fault) override;
        void savedGameRefused(const SavedGameRefusal& refusal) override;
        void openMap() override;
        void openQuitConfirmation() override;
        void openLoadDialog() override;
        void openSaveDialog() override;
        void openDictionary() override;
        void endGame() override;
        void showFigurine(const FigurineRequest& figurine) override;

      private:
        GameEnvironment& screen_;
    };

    // The constructor's parts: the controls, then what they do.
    void buildRoomView();
    void buildIcons();
    void buildTranscript();
    void buildCommandRow();
    void wireControls();
    void wireKeys();
    void wireTimers();
    void startGame();

    bool outsideRoom1() const;
    bool writeQuickSave();
    void showGame();
    void showTranscript();
    // Screen readers tell the ten line boxes apart by their place and the command each
    // shows or answers.
    void nameTranscriptLines();
    void announceAnswers(std::int16_t turnCountBefore, const Text& descriptionBefore);
    void focusTick();
    void startTimerFired();
    void selectionChanged(QTextEdit* box);
    void handOverSelection();
    QTextEdit* textBoxOf(QWidget* control) const;
    bool isTranscriptLine(QWidget* control) const;
    bool typeIntoCommandBox(QKeyEvent* event);

    EngineRequests requests_{*this};
    std::unique_ptr<Game> game_;
    std::vector<std::function<void()>> pending_;
    int figurineColour_ = 0;
    bool selecting_ = false;
    bool forwarding_ = false;  // a key on its way into the command box
};

}  // namespace marrowick::shell
