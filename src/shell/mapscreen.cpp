/*
 * Builds the map screen: a surface that paints the map's base picture with the model's shapes over
 * it, and a side panel with the selected room's name, picture and note, plus a "Return to Game"
 * label. The RoomMap in map_ holds the drawing, the selected room and the notesChanged mark.
 * activate reads the files again, hands the shapes to picMap and shows the current room. A
 * released mouse button on the surface reaches select, which turns the pixel point into twips and
 * asks roomAt. An edit to the note marks it changed. Leaving the box or closing the map saves it;
 * a failed save sets notesUnsaved_, which stops activate from reading the files over the box, and
 * closeMap then warns over the game screen.
 */
#include "shell/mapscreen.hpp"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "shell/control.hpp"
#include "shell/frame.hpp"
#include "shell/gamescreen.hpp"
#include "shell/pictures.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"

namespace marrowick::shell {

namespace {

const QColor kPanelText(255, 192, 128);
const QColor kDarkGrey(64, 64, 64);

constexpr QSize kMapSize(kMapWidthTwips / kTwipsPerPixel, kMapHeightTwips / kTwipsPerPixel);
constexpr int kPanelLeft = 505;
constexpr int kPanelWidth = 201;

// Divides as double, so a position that is not a whole number of pixels keeps its fraction instead
// of being cut down.
QPointF pixels(Twips t) {
    return QPointF(t.x / double(kTwipsPerPixel), t.y / double(kTwipsPerPixel));
}

QColor qColour(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

// A note counts its line breaks twice: the box keeps them as carriage return and line
// feed.
int boxLength(const QString& text) {
    // toPlainText separates lines with '\n' while QTextCursor::selectedText uses the paragraph
    // separator, so both are counted; "ab\ncd" counts 6.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')) +
                            text.count(QChar::ParagraphSeparator));
}

// The longest start of a text that fits into the room left.
QString fitting(const QString& text, int room) {
    // Walks the characters and stops at the first one that would overrun, a '\n' costing 2; with
    // room 3, "a\nb" gives "a\n", because the b would make 4.
    int used = 0;
    qsizetype take = 0;
    for (; take < text.size(); ++take) {
        const int cost = text[take] == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > room) break;
        used += cost;
    }
    return text.left(take);
}

}  // namespace

// ---------------------------------------------------------------- picMap

MapSurface::MapSurface(const QPixmap& base, QWidget* parent) : QWidget(parent), base_(base) {
    setObjectName(QStringLiteral("picMap"));
    // A fixed size keeps event positions in plain surface pixels, which Map multiplies straight
    // into twips.
    setFixedSize(kMapSize);
    // Clicking the map takes the focus from the notes box, which saves a changed note
    // before another room is shown.
    setFocusPolicy(Qt::ClickFocus);
    // Movement arrives even with no button held.
    setMouseTracking(true);
}

void MapSurface::setShapes(const std::vector<MapShape>& shapes) {
    // The shapes are copied and a repaint is only scheduled.
    shapes_ = shapes;
    update();
}

void MapSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The base is scaled to the whole surface first, and the shapes are drawn over it in list
    // order.
    painter.drawPixmap(rect(), base_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const MapShape& shape : shapes_) {
        const QColor colour = qColour(shape.colour);
        const QPointF from = pixels(shape.from);
        const QPointF to = pixels(shape.to);
        switch (shape.kind) {
            case ShapeKind::label:
                painter.setPen(colour);
                painter.setFont(arial(shape.fontPoints));
                // A label is placed from its from point only, in a box as big as the surface, on
                // one line; its to point is not used.
                painter.drawText(QRectF(from, QSizeF(width(), height())),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                 fromGame(shape.text));
                break;
            case ShapeKind::filledSquare:
                // normalized makes the rectangle come out the same whichever corner from and to
                // name.
                painter.fillRect(QRectF(from, to).normalized(), colour);
                break;
            case ShapeKind::squareOutline:
                // A pen of width 0 is Qt's cosmetic pen, one pixel wide at any scale.
                painter.setPen(QPen(colour, 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(from, to).normalized());
                break;
            case ShapeKind::circle: {
                // The radius is in twips like the points, and the circle is centred on from.
                const double r = shape.radius / double(kTwipsPerPixel);
                painter.setPen(QPen(colour, 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(from, r, r);
                break;
            }
            case ShapeKind::line:
                painter.setPen(QPen(colour, 0));
                painter.drawLine(from, to);
                break;
        }
    }
}

// Taking the press makes the release come here too.
void MapSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void MapSurface::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Every button is reported; Map::select keeps only the left one.
    emit released(event->position().toPoint(), event->button());
}

// ---------------------------------------------------------------- txtNotes

NotesBox::NotesBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves the focus on instead of being typed into the note.
    setTabChangesFocus(true);
}

QString NotesBox::boxText() const {
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

bool NotesBox::setBoxText(const QString& text) {
    QString shown = text;
    // "\r\n" is replaced before a lone '\r', so "a\r\nb" becomes one break and not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An equal text is not set again, so no textChanged is sent for it.
    if (shown == toPlainText()) return false;
    setPlainText(shown);
    moveCursor(QTextCursor::End);
    return true;
}

int NotesBox::room() const {
    // Typing replaces the selection, so the selection's length is given back; with a 498-long text
    // and 3 selected, the room is kNoteBoxMaxLength minus 495.
    return kNoteBoxMaxLength - (boxLength(toPlainText()) - boxLength(textCursor().selectedText()));
}

void NotesBox::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    // Only keys that put text in are checked: Return or Enter, or a printable character; deletions
    // and moves always pass.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed[0].isPrint());
    // A key whose text would overrun is dropped whole, with nothing of it put in. A line break
    // costs 2. A read-only box is not checked.
    if (inserts && !isReadOnly() && (lineBreak ? 2 : boxLength(typed)) > room()) return;
    QPlainTextEdit::keyPressEvent(event);
}

void NotesBox::insertFromMimeData(const QMimeData* source) {
    // A paste with no text does nothing.
    if (!source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString fits = fitting(text, room());
    // An empty fit still goes in when text is selected, clearing the selection as any paste would;
    // with no selection and no room nothing changes.
    if (!fits.isEmpty() || textCursor().hasSelection()) insertPlainText(fits);
}

void NotesBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // The signal follows the base handler, so the box has already lost the focus when Map saves.
    emit focusLost();
}

// ---------------------------------------------------------------- frmMap

Map::Map(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmMap"), QSize(798, 589), frame), map_(shell.folder()) {
    Control& control = shell_.control();
    setBackground(control.picBck(size()));
    // The game's focus timer is stopped here and again on each activation.
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();

    fmeMap = new QFrame(this);
    fmeMap->setObjectName(QStringLiteral("fmeMap"));
    // The frame is 8 pixels wider than the map on every side and centred in the screen.
    const QSize area = kMapSize + QSize(16, 16);
    fmeMap->setGeometry(
        QRect(QPoint((width() - area.width()) / 2, (height() - area.height()) / 2), area));
    setColours(fmeMap, kDarkGrey, kDarkGrey);

    picMap =
        new MapSurface(control.picture(QStringLiteral(":/art/map_base.svg"), kMapSize), fmeMap);
    picMap->move(8, 8);

    // The panel's labels are children of picMap, at kPanelLeft over the map's right part, so they
    // move with it.
    auto caption = [this](const QString& text, int y) {
        auto* label = new QLabel(text, picMap);
        label->setGeometry(kPanelLeft, y, kPanelWidth, 20);
        label->setFont(arial(10, true));
        setColours(label, kDarkGrey);
        return label;
    };
    lblLocation = caption(QStringLiteral("Location:"), 14);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));

    lblRoomName = new QLabel(picMap);
    lblRoomName->setTextFormat(Qt::PlainText);  // a name from the data, never markup
    lblRoomName->setObjectName(QStringLiteral("lblRoomName"));
    lblRoomName->setGeometry(kPanelLeft, 36, kPanelWidth, 30);
    lblRoomName->setAlignment(Qt::AlignCenter);
    lblRoomName->setFont(arial(14, true));
    setColours(lblRoomName, kPanelText, kDarkGrey);

    imgRoomImage = new QLabel(picMap);
    imgRoomImage->setObjectName(QStringLiteral("imgRoomImage"));
    imgRoomImage->setGeometry(kPanelLeft, 74, 201, 137);
    // The picture keeps its proportions, centred on the panel's grey.
    imgRoomImage->setAlignment(Qt::AlignCenter);
    setColours(imgRoomImage, kPanelText, kDarkGrey);

    lblNotes = caption(QStringLiteral("Notes:"), 220);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));

    txtNotes = new NotesBox(picMap);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setGeometry(kPanelLeft, 242, kPanelWidth, 222);
    QFont notesFont(QStringLiteral("MS Sans Serif"));
    // The notes' font is sized in pixels from 12 points.
    notesFont.setPixelSize(pointsToPixels(12));
    txtNotes->setFont(notesFont);
    setColours(txtNotes, kPanelText, kDarkGrey);
    // The I-beam goes on the viewport, the widget the text is shown in.
    txtNotes->viewport()->setCursor(Qt::IBeamCursor);

    lblBack = new ClickLabel(QStringLiteral("Return to Game"), picMap);
    lblBack->setObjectName(QStringLiteral("lblBack"));
    lblBack->setGeometry(kPanelLeft, 476, kPanelWidth, 30);
    lblBack->setAlignment(Qt::AlignCenter);
    lblBack->setFont(arial(14));
    // A button of the game, like "Close" on the help pages.
    setColours(lblBack, colours::lightOrange(), colours::buttonBack());

    // The cursor file may fail to load; point then falls back to the arrow.
    pointCursor_ = loadCursorFile(shell_.folder(), kPointCursor);

    connect(picMap, &MapSurface::released, this, &Map::select);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &Map::notesEdited);
    connect(txtNotes, &NotesBox::focusLost, this, &Map::notesBoxLeft);
    connect(lblBack, &ClickLabel::clicked, this, &Map::closeMap);

    keys_ = KeyTable{
        {{Qt::Key_Escape, Qt::Key_F5}, nullptr, [this] { closeMap(); }},
    };
    watchControls();
    // Turning to another part of the program closes the map like "Return to Game", so
    // that a note typed last is kept.
    setOnLeaving([this] { closeMap(); });
    // Coming back to the map, from another program or a window above it, draws it anew.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        auto inside = [this](QWidget* widget) {
            return widget && (widget == this || isAncestorOf(widget));
        };
        // The map is drawn anew only when the focus comes from outside the screen, not when it
        // moves between its own controls.
        if (inside(now) && !inside(before)) activate();
    });
}

// The notes box may still lose the focus while the program tears the frame down, after
// the model is gone.
Map::~Map() {
    disconnect(txtNotes, nullptr, this, nullptr);
}

void Map::activate() {
    // A dismissed screen ignores late focus changes.
    if (dismissed()) return;
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();
    // The files are read again below: a note that could not be written to them would be
    // lost. It stays in the box, and closing the map reports it.
    if (notesUnsaved_) return;
    FaultList faults;
    map_.drawMap(faults);
    // Faults in the data are logged as warnings, in UTF-8 from code page 1250, and the drawing
    // goes on with what was read.
    for (const DataFault& fault : faults)
        qWarning("%s:%d: %s", cp1250ToUtf8(fault.file).c_str(), fault.line,
                 cp1250ToUtf8(fault.message).c_str());
    picMap->setShapes(map_.shapes());
    // Each activation selects the current room again, dropping an earlier choice.
    map_.selectedRoom = map_.currentRoom();
    showRoomInfo(map_.currentRoom());
}

void Map::showRoomInfo(int room) {
    const RoomMap::RoomInfo info = map_.showRoomInfo(room);
    lblRoomName->setText(fromGame(info.name));
    const QString picture = roomPicturePath(info.picture);
    // With no picture path the label is cleared. Otherwise the picture is scaled to fit keeping
    // its proportions; a 400x200 picture in the 201x137 label becomes 201x100.
    imgRoomImage->setPixmap(
        picture.isEmpty()
            ? QPixmap()
            : shell_.control().picture(
                  picture, pictureSize(picture).scaled(imgRoomImage->size(), Qt::KeepAspectRatio)));
    txtNotes->setBoxText(fromGame(info.notes));
}

bool Map::saveNotes() {
    // Any result other than saved counts as a failure and stays marked until a later save works.
    notesUnsaved_ = map_.saveNotes(toGame(txtNotes->boxText())) != NotesSaveResult::saved;
    if (notesUnsaved_) return false;
    // chkNotes is set only after a save that worked.
    shell_.control().chkNotes = true;
    return true;
}

void Map::closeMap() {
    if (dismissed()) return;
    // Only a note marked changed is saved; otherwise the close counts as saved.
    const bool saved = map_.notesChanged != 1 || saveNotes();
    // The map is dismissed and the game activated before the warning, so the box opens over the
    // game screen, or over the frame when there is no game.
    dismiss();
    shell_.activateGame();
    if (saved) return;
    // The map is gone, so the game screen tells the player; the note could not be kept.
    QWidget* over = shell_.game() ? static_cast<QWidget*>(shell_.game()) : shell_.frame();
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Marrowick"),
        QStringLiteral("The notes could not be written to the quick save files, so the changes "
                       "are lost. Please check that the game folder can be written to."),
        QMessageBox::Ok, over);
    // open shows the box without blocking, and the box deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void Map::notesEdited() {
    // Any change of the text, typed or set, marks the note as changed.
    map_.notesChanged = 1;
}

// A save that fails here is tried again when the map closes, which reports it.
void Map::notesBoxLeft() {
    // Nothing is saved after the map is dismissed or when the note is unchanged.
    if (dismissed() || map_.notesChanged != 1) return;
    saveNotes();
}

void Map::point(QPoint at) {
    // Surface pixels become twips for roomAt, whose 0 means no room under the point.
    const bool overRoom = map_.roomAt({at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel}) != 0;
    if (overRoom && pointCursor_)
        picMap->setCursor(*pointCursor_);
    else
        picMap->setCursor(Qt::ArrowCursor);
}

void Map::select(QPoint at, Qt::MouseButton button) {
    if (button != Qt::LeftButton || dismissed()) return;
    const int room = map_.roomAt({at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel});
    // A click off every room keeps the room already shown.
    if (room == 0) return;
    showRoomInfo(room);
    map_.selectedRoom = room;
}

void Map::setBackBold(bool bold) {
    QFont font = lblBack->font();
    // The font is set only when the bold state really changes.
    if (font.bold() == bold) return;
    font.setBold(bold);
    lblBack->setFont(font);
}

void Map::mouseMovedOver(QWidget* control, QPoint local) {
    // A control passes a movement on to the one it stands on; it has been seen already.
    if (control != this && control->childAt(local)) return;
    // The pointer shape changes only over the map surface.
    if (control == picMap) point(local);
    // The back label turns bold under the mouse and plain again over the screen, frame, map or
    // notes box. Other controls, such as the panel's labels, leave it as it is.
    if (control == lblBack)
        setBackBold(true);
    else if (control == this || control == fmeMap || control == picMap || control == txtNotes ||
             txtNotes->isAncestorOf(control))
        setBackBold(false);
}

}  // namespace marrowick::shell
