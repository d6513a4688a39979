#pragma once
// The program's own pictures (SVG sources compiled in) and the cursor files of the
// game folder.

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

#include "world/files.hpp"

namespace marrowick::shell {

inline constexpr int kFirstRoomPicture = 2;
inline constexpr int kLastRoomPicture = 31;

// Resource path of a room's picture; empty for rooms without one (0, 1, above 31). A
// scene named by the room's record for its state ("pi1:" beside "at1:") stands for the
// room's own picture when the program has a picture of that name.
QString roomPicturePath(int room, const QString& scene = {});
// Whether the program has a room picture of that scene name.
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
