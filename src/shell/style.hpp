#pragma once
// Colours, fonts and text conversion shared by every screen.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "world/text.hpp"

class QWidget;

namespace marrowick::shell {

// The program writes colours as "&HBBGGRR" (blue, green, red); this is the one place
// where they become Qt colours. An unreadable text gives black.
QColor colourFromBgr(std::string_view ampersandH);

namespace colours {
inline QColor lightOrange() {
    return colourFromBgr("&H80C0FF");
}  // plain text
inline QColor lightYellow() {
    return colourFromBgr("&H80FFFF");
}  // highlighted text
inline QColor darkRed() {
    return colourFromBgr("&H40");
}  // a button that cannot act
inline QColor lightCyan() {
    return colourFromBgr("&HFFFFC0");
}  // save slot rows
// Advice after an answer: light green, apart from the game's own orange and yellow.
inline QColor adviceGreen() {
    return QColor(0xA0, 0xE8, 0x90);
}
inline QColor commandGrey() {
    return QColor(128, 128, 128);
}
inline QColor buttonBack() {
    return QColor(0x80, 0x40, 0x40);
}
inline QColor menuText() {
    return QColor(0xFF, 0xE0, 0xC0);
}
inline QColor czechTip() {
    return QColor(0xFF, 0x80, 0x00);
}
}  // namespace colours

// Fonts are given in points at 96 dots an inch and set in pixels, so that every screen
// keeps its fixed layout; Qt scales the whole on high-density displays.
int pointsToPixels(double points);
QFont arial(double points, bool bold = false);
// Arial, MS Sans Serif and Small Fonts are Windows fonts: map them to free look-alikes.
void installFontSubstitutes();

// The game's look for every widget of the program, present and future, that does not
// paint its own: scroll bars, tooltips, context menus, check boxes and the selection
// highlight take the game's dark colours instead of the platform's pale defaults.
void installGameLook();
QPalette gamePalette();

// Text colour and, when valid, an opaque background.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());
QColor textColour(const QWidget* widget);
QColor backgroundColour(const QWidget* widget);

// Game text is Windows-1250; screens deal in QString.
QString fromGame(std::string_view cp1250);
Text toGame(const QString& text);

}  // namespace marrowick::shell
