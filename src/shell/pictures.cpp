#include "shell/pictures.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

#include "shell/style.hpp"

namespace marrowick::shell {
namespace {

// Room number to scene. The story's rooms may still move: change this table, not the
// pictures. Rooms 0 and 1 have no picture.
constexpr std::array<const char*, kLastRoomPicture + 1> kRoomScenes = {
    nullptr,            // 0
    nullptr,            // 1: the title room
    "village_square",   // 2
    "village_street",   // 3
    "church",           // 4
    "inn",              // 5
    "inn_parlour",      // 6
    "cottage_kitchen",  // 7
    "bedroom",          // 8
    "cellar",           // 9
    "shop",             // 10
    "smithy",           // 11
    "garden",           // 12
    "cornfield",        // 13
    "barn",             // 14
    "windmill",         // 15
    "river_bank",       // 16
    "bridge",           // 17
    "pond",             // 18
    "forest_edge",      // 19
    "deep_forest",      // 20
    "clearing",         // 21
    "hill_path",        // 22
    "hilltop",          // 23
    "cave_entrance",    // 24
    "cave",             // 25
    "graveyard",        // 26
    "old_tower",        // 27
    "market",           // 28
    "pasture",          // 29
    "crossroads",       // 30
    "lake_shore",       // 31
};

struct FigurineRow {
    int code;
    const char* file;
    int top;
    int left;
};

constexpr FigurineRow kFigurines[] = {
    {11, "11_orange", 0, 40}, {12, "12_blue", 0, 40},     {13, "13_green", 0, -32},
    {14, "14_pink", 0, 8},    {15, "15_red", 0, 40},      {16, "16_yellow", 0, 40},
    {17, "17_brown", 0, 40},  {18, "18_black", -27, -24}, {19, "19_white", 0, 40},
    {20, "20_grey", 0, -24},
};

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

QString roomPicturePath(int room) {
    if (room < kFirstRoomPicture || room > kLastRoomPicture) return {};
    return QStringLiteral(":/art/rooms/%1.svg").arg(QLatin1String(kRoomScenes[room]));
}

std::optional<FigurinePicture> figurinePicture(int colourCode) {
    for (const FigurineRow& row : kFigurines)
        if (row.code == colourCode)
            return FigurinePicture{
                QStringLiteral(":/art/figurines/%1.svg").arg(QLatin1String(row.file)), row.top,
                row.left};
    return std::nullopt;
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
