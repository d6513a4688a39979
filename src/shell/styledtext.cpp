#include "shell/styledtext.hpp"

#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "shell/style.hpp"

namespace marrowick::shell {

namespace {

QTextCharFormat runFormat(StyledRun::Style style) {
    QTextCharFormat format;
    QFont font;
    switch (style) {
        case StyledRun::Style::plain:
            font = arial(14);
            format.setForeground(colours::lightOrange());
            break;
        case StyledRun::Style::highlighted:
            font = arial(14, true);
            format.setForeground(colours::lightYellow());
            break;
        case StyledRun::Style::commandLine:
            font = arial(11, true);
            format.setForeground(colours::commandGrey());
            break;
        case StyledRun::Style::advice:
            font = arial(14);
            format.setForeground(colours::adviceGreen());
            break;
        case StyledRun::Style::adviceHighlighted:
            font = arial(14, true);
            format.setForeground(colours::adviceGreen());
            break;
        case StyledRun::Style::paragraphEnd:
            font = arial(14);
            font.setPixelSize(1);
            break;
    }
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

}  // namespace

void paintRuns(QTextEdit* box, const std::vector<StyledRun>& runs) {
    box->clear();
    QTextDocument* document = box->document();
    document->setDefaultFont(arial(14));
    QTextCursor cursor(document);
    QTextCharFormat last = runFormat(StyledRun::Style::plain);
    for (const StyledRun& run : runs) {
        if (run.style == StyledRun::Style::paragraphEnd) {
            // The line feed keeps the colour and weight of what stood before it.
            QTextCharFormat feed = last;
            QFont font = feed.font();
            font.setPixelSize(1);
            feed.setFont(font, QTextCharFormat::FontPropertiesAll);
            cursor.insertBlock(QTextBlockFormat(), feed);
            continue;
        }
        last = runFormat(run.style);
        cursor.insertText(fromGame(run.text), last);
    }
    box->moveCursor(QTextCursor::Start);
}

GameDocument::GameDocument(const GameFolder& folder, QObject* parent)
    : QTextDocument(parent), folder_(folder) {}

namespace {

// What a refused or unreadable picture shows: nothing. It must not be a null picture,
// for then the text layout would load the name from the disk by itself, past every
// rule of the game folder.
QVariant noPicture() {
    QPixmap none(1, 1);
    none.fill(Qt::transparent);
    return none;
}

// A picture or style sheet the page names, when it is a regular file of the game
// folder's own (no link) reached by a relative path without "..".
std::optional<Text> ownFile(const GameFolder& folder, const QUrl& name, FileKind kind) {
    if (!name.scheme().isEmpty() || !name.host().isEmpty()) return std::nullopt;
    const QString path = name.path();
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
        path.contains(QLatin1Char(':')))
        return std::nullopt;
    const QStringList parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    if (parts.contains(QStringLiteral(".."))) return std::nullopt;
    // Pages name their pictures relative to the game folder, as all game paths are.
    const auto file = folder.resolve(toGame(parts.join(QLatin1Char('\\'))));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
        return std::nullopt;
    return readWholeFile(file, kind);
}

}  // namespace

QVariant GameDocument::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const auto bytes = ownFile(folder_, name, FileKind::picture);
        QPixmap picture;
        if (bytes)
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                 static_cast<uint>(bytes->size()));
        return picture.isNull() ? noPicture() : QVariant(picture);
    }
    if (type == QTextDocument::StyleSheetResource) {
        const auto bytes = ownFile(folder_, name, FileKind::data);
        return bytes ? fromGame(*bytes) : QString(QLatin1String(""));
    }
    return {};
}

bool loadGamePage(QTextEdit* box, const GameFolder& folder, std::string_view gamePath) {
    const auto bytes = readWholeFile(folder.resolve(gamePath));
    if (!bytes) {
        box->setPlainText(QStringLiteral("This page is missing from the game folder: %1")
                              .arg(fromGame(gamePath)));
        return false;
    }
    const QString text = fromGame(*bytes);
    if (Qt::mightBeRichText(text))
        box->setHtml(text);
    else
        box->setPlainText(text);
    return true;
}

}  // namespace marrowick::shell
