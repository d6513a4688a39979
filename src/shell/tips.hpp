#pragma once
// frmTips: one tip of the day in English and Czech, and the setting whether tips open
// at the start of a game, kept in ini.dat with the number of the last tip shown.

#include "shell/screen.hpp"
#include "world/settings.hpp"
#include "world/tips.hpp"

class QCheckBox;
class QTextEdit;

namespace marrowick::shell {

class Tips : public Screen {
    Q_OBJECT
  public:
    Tips(Shell& shell, bool backToGame, QWidget* frame);

    int tipNumber() const { return tips_.number(); }
    int tipCount() const { return tips_.count(); }

    void next();
    void previous();
    void closeTips();

    QLabel* lblTipCount;
    QTextEdit* txtTips;
    QTextEdit* txtTipCzech;
    ClickLabel* imgPrevious;
    ClickLabel* imgNext;
    ClickLabel* lblNextTip;
    QCheckBox* chkShowTips;
    ClickLabel* lblStart;
    ClickLabel* lblClose;
    QLabel* lblSettingsFailed;  // shown when ini.dat could not be written

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;

  private:
    void showTip();
    void writeSettings();

    SettingsValues settings_;
    TipsOfTheDay tips_;
    QString showAtStart_;
};

}  // namespace marrowick::shell
