#pragma once
// What all screens share: a fixed size, a background picture, one key table that sees
// the keys of every control on the screen, mouse feedback over any control, and, for
// the small dialogs, closing when the player turns to another part of the program.

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "shell/keytable.hpp"

namespace marrowick::shell {

class Shell;

// A label that reports clicks; the screens' buttons and tabs are labels.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text, QWidget* parent);
  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A warning over `parent` that does not wait for the player (the game goes on behind
// it) and shows its text as it is, never as markup: the text may come from a file.
QMessageBox* showNotice(QWidget* parent, const QString& text);

class Screen : public QWidget {
    Q_OBJECT
  public:
    Screen(Shell& shell, const QString& name, QSize size, QWidget* parent);

    // Hides the screen and destroys it once the events that led here are done.
    void dismiss();
    bool dismissed() const { return dismissed_; }

  protected:
    // Call once the controls exist: every control passes its keys and mouse movements
    // through the screen, and gets the name a screen reader says for it.
    void watchControls();
    void setBackground(const QPixmap& picture) { background_ = picture; }
    // The close mark "X" in the top right corner: a square of `side` pixels, `inset`
    // pixels from the edges, in bold Arial of `points`.
    ClickLabel* addCloseMark(int side, int inset, double points);
    // For the dialogs that close when the focus or a click goes to another part of
    // the program (not to a dialog opened above them).
    void setOnLeaving(std::function<void()> action);

    virtual void mouseMovedOver(QWidget* /*control*/, QPoint /*local*/) {}
    virtual void mousePressedOver(QWidget* /*control*/) {}
    virtual void mouseReleasedOver(QWidget* /*control*/) {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Shell& shell_;
    KeyTable keys_;

  private:
    class LeaveWatcher : public QObject {
      public:
        explicit LeaveWatcher(Screen* screen);
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        Screen* screen_;
    };

    void watch(QWidget* widget);
    bool isOutside(QWidget* widget) const;
    void left();

    QPixmap background_;
    bool dismissed_ = false;
    std::function<void()> onLeaving_;
};

}  // namespace marrowick::shell
