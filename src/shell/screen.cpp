#include "shell/screen.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/shell.hpp"
#include "shell/style.hpp"

namespace marrowick::shell {

namespace {

// A screen reader sees a clickable label as the button it is: named by its caption
// (or by its accessible name when its face is a picture) and pressed by its action.
class ClickLabelAccessible : public QAccessibleWidget {
  public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<const QLabel*>(widget())->text();
        return text;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* accessibleClickLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) &&
        object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

// What a screen reader calls the screens and the controls whose face is a picture or
// whose caption says too little, by object name. Controls with a tool tip are called
// by it.
const std::pair<const char*, const char*> kAccessibleNames[] = {
    {"frmIntroScreen", "Marrowick"},
    {"frmGameEnvironment", "Game"},
    {"frmMap", "Map of the visited rooms"},
    {"frmAbout", "Help"},
    {"frmEndScreen", "The end"},
    {"frmMenu", "Game Menu"},
    {"frmQuit", "Quit"},
    {"frmLoadSave", "Save or load a game"},
    {"frmTips", "Tip of the Day"},
    {"frmFigurine", "Quindle"},
    {"frmDictionary", "Dictionary"},
    {"cmdNewGame", "New game"},
    {"cmdLoadGame", "Load game"},
    {"cmdAboutGame", "About the game"},
    {"cmdExit", "Exit"},
    {"lblClose", "Close"},
    {"rtbStory", "Story"},
    {"txtRoomDesc", "Room description"},
    {"imgRoomPicture", "Room picture"},
    {"vslResult", "Earlier answers"},
    {"txtEnterCommand", "What is your command?"},
    {"txtInstructions", "Help page"},
    {"txtTips", "Tip in English"},
    {"txtTipCzech", "Tip in Czech"},
    {"imgPrevious", "Previous tip"},
    {"imgNext", "Next tip"},
    {"picMap", "Map"},
    {"txtNotes", "Notes"},
    {"imgRoomImage", "Room picture"},
    {"imgFigurine", "Quindle"},
};

void nameForScreenReaders(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return;
    const QString name = widget->objectName();
    for (const auto& [objectName, accessibleName] : kAccessibleNames) {
        if (name == QLatin1String(objectName)) {
            widget->setAccessibleName(QString::fromUtf8(accessibleName));
            return;
        }
    }
    if (!widget->toolTip().isEmpty()) widget->setAccessibleName(widget->toolTip());
}

}  // namespace

QMessageBox* showNotice(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Marrowick"), text,
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // Slot names and other texts from files reach these labels: never as markup, or a
    // name such as <img src=...> would load a file.
    setTextFormat(Qt::PlainText);
    setText(text);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleClickLabel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Screen::Screen(Shell& shell, const QString& name, QSize size, QWidget* parent)
    : QWidget(parent), shell_(shell) {
    setObjectName(name);
    nameForScreenReaders(this);
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void Screen::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    hide();
    deleteLater();
}

void Screen::watch(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

void Screen::watchControls() {
    nameForScreenReaders(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        watch(child);
        nameForScreenReaders(child);
    }
}

void Screen::setOnLeaving(std::function<void()> action) {
    onLeaving_ = std::move(action);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isOutside(now)) left();
    });
    qApp->installEventFilter(new LeaveWatcher(this));
}

// Sees every mouse press of the program, so that a click beside the dialog counts like
// the focus going elsewhere.
Screen::LeaveWatcher::LeaveWatcher(Screen* screen) : QObject(screen), screen_(screen) {}

bool Screen::LeaveWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != screen_->window()) return false;
        // A press that a label leaves unused travels on to its parents, up to the frame;
        // what counts is the control that was clicked, not where the press ends up.
        const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
        QWidget* window = widget->window();
        QWidget* clicked = window->childAt(window->mapFromGlobal(at.toPoint()));
        if (screen_->isOutside(clicked ? clicked : window)) screen_->left();
    }
    return false;
}

// Outside: not this screen, not one of its controls, and not a dialog opened above it.
bool Screen::isOutside(QWidget* widget) const {
    if (widget == this || isAncestorOf(widget)) return false;
    if (widget->window() != window()) return true;
    QWidget* top = widget;
    while (top->parentWidget() && top->parentWidget() != parentWidget()) top = top->parentWidget();
    if (top->parentWidget() != parentWidget()) return true;
    const auto siblings = parentWidget()->children();
    return !(siblings.indexOf(top) > siblings.indexOf(this) && qobject_cast<Screen*>(top) &&
             top->isVisible());
}

void Screen::left() {
    if (dismissed_ || !isVisible() || !onLeaving_) return;
    onLeaving_();
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = widget && (widget == this || isAncestorOf(widget));
    switch (event->type()) {
        case QEvent::KeyPress:
            if (mine && !dismissed_ && keys_.handle(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::MouseMove:
            if (mine)
                mouseMovedOver(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonPress:
            if (mine) mousePressedOver(widget);
            break;
        case QEvent::MouseButtonRelease:
            if (mine) mouseReleasedOver(widget);
            break;
        case QEvent::ChildAdded:
            if (mine) {
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                    watch(child);
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// Tab would move the focus before keyPressEvent saw it; the screens use Tab themselves.
bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && !dismissed_ &&
        keys_.handle(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

void Screen::mouseMoveEvent(QMouseEvent* event) {
    // A movement over a control that the control passes on has been seen already.
    const QPoint at = event->position().toPoint();
    if (!childAt(at)) mouseMovedOver(this, at);
    QWidget::mouseMoveEvent(event);
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawPixmap(rect(), background_);
    else
        painter.fillRect(rect(), Qt::black);
}

ClickLabel* Screen::addCloseMark(int side, int inset, double points) {
    auto* mark = new ClickLabel(QStringLiteral("X"), this);
    mark->setObjectName(QStringLiteral("lblClose"));
    mark->setGeometry(width() - side - inset, inset, side, side);
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(arial(points, true));
    setColours(mark, colours::lightOrange());
    return mark;
}

}  // namespace marrowick::shell
