#pragma once
// frmMap: the visited rooms on the map's base picture, and for one selected room its
// name, its picture and the player's note. The drawing and the notes are the core's
// RoomMap; this screen paints it, points, selects and edits.

#include <QCursor>
#include <QPlainTextEdit>
#include <optional>
#include <vector>

#include "map/roommap.hpp"
#include "shell/screen.hpp"

class QFrame;

namespace marrowick::shell {

// picMap: paints the base picture and then every shape of the drawing, 15 twips a
// pixel, and reports where a mouse button was released.
class MapSurface : public QWidget {
    Q_OBJECT
  public:
    MapSurface(const QPixmap& base, QWidget* parent);
    void setShapes(const std::vector<MapShape>& shapes);

  signals:
    void released(QPoint at, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap base_;
    std::vector<MapShape> shapes_;
};

// txtNotes: a box of several lines that takes at most 500 characters from the
// keyboard or a paste, each line break counting as two (carriage return, line feed),
// and says when it loses the focus.
class NotesBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit NotesBox(QWidget* parent);

    // The text with its line breaks as carriage return and line feed, as the note is kept.
    QString boxText() const;
    // Whether the text differed; an unchanged text is not set again and counts as no change.
    bool setBoxText(const QString& text);

  signals:
    void focusLost();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // How many characters may still be put in place of the selection.
    int room() const;
};

class Map : public Screen {
    Q_OBJECT
  public:
    Map(Shell& shell, QWidget* frame);
    ~Map() override;

    // On activation: the files are read again and the current room is selected.
    void activate();
    // "Return to Game", Esc, F5, or the player turning to another part of the program.
    void closeMap();

    void showRoomInfo(int room);
    // Saves changed notes into the quick save and the notes file and sets "Reload
    // notes"; false when they could not be written.
    bool saveNotes();

    const RoomMap& model() const { return map_; }
    int selectedRoom() const { return map_.selectedRoom; }
    int notesChanged() const { return map_.notesChanged; }

    QFrame* fmeMap;
    MapSurface* picMap;
    QLabel* lblLocation;
    QLabel* lblRoomName;
    QLabel* imgRoomImage;
    QLabel* lblNotes;
    NotesBox* txtNotes;
    ClickLabel* lblBack;

  protected:
    void mouseMovedOver(QWidget* control, QPoint local) override;

  private:
    void point(QPoint at);
    void select(QPoint at, Qt::MouseButton button);
    void notesEdited();
    void notesBoxLeft();
    void setBackBold(bool bold);

    RoomMap map_;
    bool notesUnsaved_ = false;  // the last save of the notes failed
    std::optional<QCursor> pointCursor_;
};

}  // namespace marrowick::shell
