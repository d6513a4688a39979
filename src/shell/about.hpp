#pragma once
// frmAbout: the six help pages, one tab each, read from the game's data folder.

#include <array>

#include "shell/screen.hpp"

class QTextEdit;

namespace marrowick::shell {

class About : public Screen {
    Q_OBJECT
  public:
    About(Shell& shell, QWidget* frame);

    static constexpr int kTabs = 6;
    static constexpr int kHowToPlayTab = 3;
    // The tab drawn selected (black background), 0 to 5.
    int selectedTab() const;
    void selectTab(int tab);
    void nextTab();
    void closeAbout();

    // lblCred, lblForS, lblProS, lblHowT, lblJakH and the maker's tab.
    std::array<ClickLabel*, kTabs> tabs{};
    QTextEdit* txtInstructions;
    ClickLabel* lblCloseButton;

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;
};

}  // namespace marrowick::shell
