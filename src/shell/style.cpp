#include "shell/style.hpp"

#include <QPalette>
#include <QWidget>
#include <cmath>

namespace marrowick::shell {

QColor colourFromBgr(std::string_view ampersandH) {
    std::string_view digits = ampersandH;
    if (digits.size() >= 2 && (digits[0] == '&') && (digits[1] == 'H' || digits[1] == 'h'))
        digits.remove_prefix(2);
    bool ok = false;
    const unsigned value =
        QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())).toUInt(&ok, 16);
    if (!ok) return QColor(Qt::black);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"));
}

void setColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

QColor backgroundColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QString fromGame(std::string_view cp1250) {
    return QString::fromUtf8(cp1250ToUtf8(cp1250));
}

Text toGame(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp1250(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace marrowick::shell
