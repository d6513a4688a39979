#pragma once
// The program's own pictures (SVG sources compiled in) and the cursor files of the
// game folder.

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "world/files.hpp"

namespace marrowick::shell {

// Which scene each room shows: a table of lines "room scene" (art/rooms.txt, compiled
// in), so that a room with a picture needs a drawing and a line, no code. The scenes
// are the SVG files of one folder, named by the scene.
class RoomPictures {
  public:
    explicit RoomPictures(QByteArrayView table,
                          QString sceneFolder = QStringLiteral(":/art/rooms"));
    // The program's own table and pictures.
    static const RoomPictures& shipped();

    // Path of a room's picture; empty for rooms without one. A scene named by the
    // room's record for its state ("pi1:" beside "at1:") stands for the room's own
    // picture when there is a picture of that name.
    QString path(int room, const QString& scene = {}) const;
    // Whether there is a room picture of that scene name.
    bool hasScene(const QString& scene) const;
    // The rooms that have a picture, in order.
    std::vector<int> rooms() const;

  private:
    QString scenePath(const QString& scene) const;

    QString sceneFolder_;
    std::map<int, QString> scenes_;
};

// The same questions of the program's own pictures.
QString roomPicturePath(int room, const QString& scene = {});
bool hasRoomScene(const QString& scene);

// A figurine colour code 11 to 20: its picture and where it stands in the figurine
// window's picture control.
struct FigurinePicture {
    QString path;
    int top = 0;
    int left = 0;
};
std::optional<FigurinePicture> figurinePicture(int colourCode);

// The size an SVG resource is drawn for, which gives its proportions; invalid when the
// resource cannot be read.
QSize pictureSize(const QString& resourcePath);

// Draws an SVG resource at a size in device-independent pixels, sharp on dense displays.
QPixmap renderPicture(const QString& resourcePath, QSize size, qreal devicePixelRatio = 0);

// A Windows cursor file with its hot spot; nullopt when it is missing or unreadable.
std::optional<QCursor> loadCursorFile(const GameFolder& folder, std::string_view gamePath);

inline constexpr std::string_view kPointCursor = "Quindles\\gfx\\icons\\point.cur";
inline constexpr std::string_view kNoDropCursor = "Quindles\\gfx\\icons\\nodrop1.cur";

}  // namespace marrowick::shell
