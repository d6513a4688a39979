#pragma once
// frmLoadSave: the four save slots, for saving the game into one or loading one.

#include <array>

#include "shell/screen.hpp"
#include "shell/shell.hpp"

namespace marrowick::shell {

class LoadSave : public Screen {
    Q_OBJECT
  public:
    LoadSave(Shell& shell, LoadSaveMode mode, QWidget* frame);

    enum Button { actionButton = 1, cancelButton = 2 };

    void chooseSlot(int slot);
    void act();
    void cancel();

    int chosenSlot() const { return chosenSlot_; }
    int focusedButton() const { return focusedButton_; }
    bool canAct() const;

    QLabel* lblCaption;
    QLabel* lblLittleLbl;
    std::array<ClickLabel*, 5> lbl{};      // slot numbers, 1 to 4
    std::array<ClickLabel*, 5> lblSlot{};  // slot labels, 1 to 4
    ClickLabel* lblSaveLoad;
    ClickLabel* lblCancel;
    ClickLabel* lblClose;

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool loadMode() const;
    void setCanAct(bool can);
    void showRowsNormal();
    void focusButton(int button);
    void setPointerFromFile(QWidget* control, std::string_view gamePath);

    // The mode stands apart from the title, which also reports success and failure.
    LoadSaveMode mode_;
    bool saved_ = false;
    int chosenSlot_ = 0;
    int focusedButton_ = cancelButton;
};

}  // namespace marrowick::shell
