#include "shell/pictures.hpp"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <array>

#include "shell/style.hpp"

namespace marrowick::shell {
namespace {

// Room number to scene: each scene is drawn for the room of that number in the game's
// data (content/rooms.dat). If rooms move, move the rows with them. Room 0 is no room
// and room 1 (in bed, before the game starts) has no picture.
constexpr std::array<const char*, kLastRoomPicture + 1> kRoomScenes = {
    nullptr,            // 0
    nullptr,            // 1: in bed
    "bedroom",          // 2
    "living_room",      // 3
    "kitchen",          // 4
    "front_garden",     // 5
    "country_lane",     // 6
    "village_green",    // 7
    "duck_pond",        // 8
    "bakery",           // 9
    "post_office",      // 10
    "sleepy_fox",       // 11
    "cellar",           // 12
    "churchyard",       // 13
    "church_inside",    // 14
    "bell_tower",       // 15
    "library",          // 16
    "old_forge",        // 17
    "river_bank",       // 18
    "stone_bridge",     // 19
    "water_mill",       // 20
    "forest_edge",      // 21
    "forest_path",      // 22
    "old_oak",          // 23
    "woodcutters_hut",  // 24
    "cave_entrance",    // 25
    "cave",             // 26
    "lake_shore",       // 27
    "island",           // 28
    "farm_yard",        // 29
    "barn",             // 30
    "marrow_hill",      // 31
};

struct FigurineRow {
    int code;
    const char* file;
};

constexpr FigurineRow kFigurines[] = {
    {11, "11_orange"}, {12, "12_blue"},  {13, "13_green"}, {14, "14_pink"},  {15, "15_red"},
    {16, "16_yellow"}, {17, "17_brown"}, {18, "18_black"}, {19, "19_white"}, {20, "20_grey"},
};

// Every figurine is drawn alike, in the middle of its 260 x 520 picture: the picture
// stands in the middle of the 313 x 571 window.
constexpr int kFigurineTop = (571 - 520) / 2;
constexpr int kFigurineLeft = (313 - 260) / 2;

// The hot spot sits in the directory entry of a .cur file: bytes 10 to 13.
std::optional<QPoint> cursorHotSpot(const QByteArray& bytes) {
    if (bytes.size() < 22) return std::nullopt;
    auto word = [&](int at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at])) |
               static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    if (word(0) != 0 || word(2) != 2 || word(4) < 1) return std::nullopt;
    return QPoint(word(10), word(12));
}

}  // namespace

bool hasRoomScene(const QString& scene) {
    static const QRegularExpression kSceneName(QStringLiteral("^[a-z0-9_]+$"));
    return kSceneName.match(scene).hasMatch() &&
           QFile::exists(QStringLiteral(":/art/rooms/%1.svg").arg(scene));
}

QString roomPicturePath(int room, const QString& scene) {
    if (room < kFirstRoomPicture || room > kLastRoomPicture) return {};
    if (hasRoomScene(scene)) return QStringLiteral(":/art/rooms/%1.svg").arg(scene);
    return QStringLiteral(":/art/rooms/%1.svg").arg(QLatin1String(kRoomScenes[room]));
}

std::optional<FigurinePicture> figurinePicture(int colourCode) {
    for (const FigurineRow& row : kFigurines)
        if (row.code == colourCode)
            return FigurinePicture{
                QStringLiteral(":/art/figurines/%1.svg").arg(QLatin1String(row.file)), kFigurineTop,
                kFigurineLeft};
    return std::nullopt;
}

QSize pictureSize(const QString& resourcePath) {
    QSvgRenderer renderer(resourcePath);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap renderPicture(const QString& resourcePath, QSize size, qreal devicePixelRatio) {
    if (devicePixelRatio <= 0) devicePixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid() || size.isEmpty()) return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

std::optional<QCursor> loadCursorFile(const GameFolder& folder, std::string_view gamePath) {
    const auto bytes = readWholeFile(folder.resolve(gamePath));
    if (!bytes) return std::nullopt;
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    const auto hotSpot = cursorHotSpot(data);
    if (!hotSpot) return std::nullopt;
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return QCursor(QPixmap::fromImage(image), hotSpot->x(), hotSpot->y());
}

}  // namespace marrowick::shell
