#pragma once
// frmTips: one tip of the day in English and Czech, and the setting whether tips open
// at the start of a game, kept in ini.dat with the number of the last tip shown.

#include <QStringList>

#include "shell/screen.hpp"
#include "world/settings.hpp"

class QCheckBox;
class QTextEdit;

namespace marrowick::shell {

class Tips : public Screen {
    Q_OBJECT
  public:
    Tips(Shell& shell, bool backToGame, QWidget* frame);

    int tipNumber() const { return tip_; }
    int tipCount() const { return static_cast<int>(english_.size()); }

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
    void readTips();
    void showTip();
    void writeSettings();

    SettingsValues settings_;
    QStringList english_;
    QStringList czech_;
    int tip_ = 0;
    QString showAtStart_;
};

}  // namespace marrowick::shell
