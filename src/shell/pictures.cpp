/*
 * Finds and draws the program's compiled-in SVG pictures and reads cursor files from the game
 * folder. RoomPictures turns a text table into a room-to-scene map, and roomPicturePath and
 * hasRoomScene ask the one instance that shipped() builds. Figurines use a fixed code table with
 * one placement shared by all of them. loadCursorFile checks the cursor header for a hot spot
 * before it decodes the image.
 */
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

struct FigurineRow {
    int code;
    const char* file;
};

// A colour code not listed here has no picture.
constexpr FigurineRow kFigurines[] = {
    {11, "11_orange"}, {12, "12_blue"},  {13, "13_green"}, {14, "14_pink"},  {15, "15_red"},
    {16, "16_yellow"}, {17, "17_brown"}, {18, "18_black"}, {19, "19_white"}, {20, "20_grey"},
};

// Every figurine is drawn alike, in the middle of its 260 x 520 picture: the picture
// stands in the middle of the 313 x 571 window.
constexpr int kFigurineTop = (571 - 520) / 2;
// Integer division: the top is 51 / 2 = 25 and the left is 53 / 2 = 26.
constexpr int kFigurineLeft = (313 - 260) / 2;

// The hot spot sits in the directory entry of a .cur file: bytes 10 to 13.
std::optional<QPoint> cursorHotSpot(const QByteArray& bytes) {
    // Fewer than 22 bytes cannot hold the 6-byte header and one 16-byte directory entry.
    if (bytes.size() < 22) return std::nullopt;
    auto word = [&](int at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at])) |
               static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // The header must hold reserved 0, type 2 (a cursor) and at least one image; only the first
    // entry's hot spot is read.
    if (word(0) != 0 || word(2) != 2 || word(4) < 1) return std::nullopt;
    return QPoint(word(10), word(12));
}

}  // namespace

// ---------------------------------------------------------------- room pictures

RoomPictures::RoomPictures(QByteArrayView table, QString sceneFolder)
    : sceneFolder_(std::move(sceneFolder)) {
    // Text from '#' on is dropped and spaces are collapsed; only lines of two fields with a
    // non-negative number first count, so "7 hall # door" gives room 7, scene "hall". A later line
    // for a room replaces an earlier one.
    for (QByteArray line : table.toByteArray().split('\n')) {
        if (const qsizetype comment = line.indexOf('#'); comment >= 0) line.truncate(comment);
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 2) continue;
        bool isNumber = false;
        const int room = fields[0].toInt(&isNumber);
        if (isNumber && room >= 0) scenes_.insert_or_assign(room, QString::fromLatin1(fields[1]));
    }
}

const RoomPictures& RoomPictures::shipped() {
    // Built once on first use; when the resource cannot be opened the table is empty and no room
    // has a picture.
    static const RoomPictures pictures = [] {
        QFile table(QStringLiteral(":/art/rooms.txt"));
        return RoomPictures(table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray());
    }();
    return pictures;
}

std::vector<int> RoomPictures::rooms() const {
    std::vector<int> rooms;
    for (const auto& [room, scene] : scenes_) rooms.push_back(room);
    return rooms;
}

bool RoomPictures::hasScene(const QString& scene) const {
    // One or more lowercase letters, digits or underscores, so an empty name, or one with a slash
    // or dot, never reaches the file check.
    static const QRegularExpression kSceneName(QStringLiteral("^[a-z0-9_]+$"));
    return kSceneName.match(scene).hasMatch() && QFile::exists(scenePath(scene));
}

QString RoomPictures::scenePath(const QString& scene) const {
    return QStringLiteral("%1/%2.svg").arg(sceneFolder_, scene);
}

QString RoomPictures::path(int room, const QString& scene) const {
    const auto own = scenes_.find(room);
    if (own == scenes_.end()) return {};
    // A known room takes the asked scene only when it passes hasScene, otherwise its own table
    // scene, which is not checked.
    return scenePath(hasScene(scene) ? scene : own->second);
}

bool hasRoomScene(const QString& scene) {
    return RoomPictures::shipped().hasScene(scene);
}

QString roomPicturePath(int room, const QString& scene) {
    return RoomPictures::shipped().path(room, scene);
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
    // Zero or less means the application's ratio, or 1.0 without a QGuiApplication. A 100 x 50
    // size at ratio 2 gives a 200 x 100 pixmap that paints as 100 x 50.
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
