/*
 * Hands out the screens' pictures, each drawn once from its resource at the size asked and then
 * kept in cache_ under its path and size. The named helpers only build the resource path: picRm
 * from the room and scene, figurine from the colour code's lookup, imgButt from the button number
 * and face.
 */
#include "shell/control.hpp"

#include "shell/pictures.hpp"

namespace marrowick::shell {

Control::Control() {
    setObjectName(QStringLiteral("frmControl"));
}

QPixmap Control::picture(const QString& resourcePath, QSize size) {
    // An empty path gives a null picture and is not cached.
    if (resourcePath.isEmpty()) return {};
    // Each size is its own entry: ":/art/bck.svg" at 796 by 587 is kept as
    // ":/art/bck.svg@796x587".
    const QString key =
        QStringLiteral("%1@%2x%3").arg(resourcePath).arg(size.width()).arg(size.height());
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) return *found;
    QPixmap pixmap = renderPicture(resourcePath, size);
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap Control::picBck(QSize size) {
    return picture(QStringLiteral(":/art/bck.svg"), size);
}

QPixmap Control::picBck2(QSize size) {
    return picture(QStringLiteral(":/art/bck2.svg"), size);
}

QPixmap Control::picRm(int room, QSize size, const QString& scene) {
    return picture(roomPicturePath(room, scene), size);
}

QPixmap Control::figurine(int colourCode, QSize size) {
    const auto found = figurinePicture(colourCode);
    return found ? picture(found->path, size) : QPixmap();
}

QPixmap Control::imgButt(int button, bool underMouse, QSize size) {
    // Button 3 under the mouse reads "butt3b.svg", away from it "butt3a.svg".
    return picture(QStringLiteral(":/art/buttons/butt%1%2.svg")
                       .arg(button)
                       .arg(underMouse ? QLatin1Char('b') : QLatin1Char('a')),
                   size);
}

}  // namespace marrowick::shell
