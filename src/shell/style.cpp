/*
 * Gathers the game's look: colours written as BGR hex strings, point sizes turned into pixels at
 * 96 per inch, and Arial fonts with Liberation Sans substituted where Arial is missing. One Fusion
 * style with a dark palette is set for the whole application, and widgets get their own text and
 * background colours through setColours. Text passes between QString and the game's cp1250 bytes
 * through UTF-8.
 */
#include "shell/style.hpp"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>
#include <cmath>

namespace marrowick::shell {

// For example, "&H0080FF" loses its prefix and parses as 0x0080FF, giving red 0xFF, green 0x80 and
// blue 0x00, since the lowest byte is red. Text that is not hex gives black.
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
    // 10 points give 10 × 96 / 72 = 13.33, rounded to 13 pixels; 9 points give exactly 12.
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

QPalette gamePalette() {
    const QColor plate(0x3a, 0x1c, 0x16);  // the small dialogs' background, at its top
    const QColor dimmed(0x80, 0x60, 0x50);
    QPalette palette;
    palette.setColor(QPalette::Window, plate);
    palette.setColor(QPalette::WindowText, colours::lightOrange());
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::AlternateBase, QColor(0x20, 0x10, 0x0c));
    palette.setColor(QPalette::Text, colours::lightOrange());
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Button, colours::buttonBack());
    palette.setColor(QPalette::ButtonText, colours::lightOrange());
    palette.setColor(QPalette::BrightText, colours::lightYellow());
    palette.setColor(QPalette::Light, QColor(0xc0, 0x80, 0x60));
    palette.setColor(QPalette::Midlight, QColor(0xa0, 0x60, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x60, 0x30, 0x28));
    palette.setColor(QPalette::Dark, QColor(0x40, 0x20, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, colours::buttonBack());
    palette.setColor(QPalette::HighlightedText, colours::lightYellow());
    palette.setColor(QPalette::Link, colours::lightYellow());
    palette.setColor(QPalette::LinkVisited, colours::lightOrange());
    palette.setColor(QPalette::ToolTipBase, plate);
    palette.setColor(QPalette::ToolTipText, colours::lightOrange());
    // Disabled text in each listed role takes the dimmed colour, while the colours set above apply
    // to every state.
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    return palette;
}

void installGameLook() {
    // One look on every desktop; the screens paint their own colours over it.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette palette = gamePalette();
    QApplication::setPalette(palette);
    // Tool tips keep a palette of their own, so the game palette is given to them separately.
    QToolTip::setPalette(palette);
    QToolTip::setFont(arial(10));
}

void setColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    // An invalid colour, such as a default QColor, leaves the background alone. A valid one needs
    // autoFillBackground, or the widget would not paint its Window colour.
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
    // The QString goes to UTF-8 bytes, which utf8ToCp1250 turns into the game's cp1250 text.
    const QByteArray utf8 = text.toUtf8();
    return utf8ToCp1250(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace marrowick::shell
