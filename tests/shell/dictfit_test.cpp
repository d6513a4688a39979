// The built dictionary in the window: every entry of the commonest English words, and
// every result of their searches, shows its headword, part of speech, irregular forms,
// translation and transcription whole, measured with each label's own font the way the
// label lays its text out.

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "shell/dictscreen.hpp"
#include "shell/speaker.hpp"
#include "testgame.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// The number of lines read from the frequency list. The test demands exactly this many words and
// at least this many entries checked.
constexpr int kCommonestWords = 3000;

// The rectangle the label's text takes inside the label, laid out as the label does.
QRect textRect(const QLabel* label) {
    // Alignment and word wrap are combined as the label itself lays out its text. Without
    // Qt::TextWordWrap a wrapped label would be measured as one long line and reported cut.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
}

// Where a label's text stands in the word frame, or nothing when the label is hidden
// or empty.
QRect textInFrame(const QLabel* label, QWidget* frame) {
    if (label->isHidden() || label->text().isEmpty()) return {};
    // Mapping the label's origin into the frame puts every label's text in one coordinate system,
    // so overlaps between labels can be tested. The empty rectangle returned for hidden or empty
    // labels intersects nothing, so those labels never count as overlapping.
    return textRect(label).translated(label->mapTo(frame, QPoint(0, 0)));
}

// Reads at most kCommonestWords lines and keeps the text before the first tab of each, trimmed. If
// the file cannot be opened the list is empty, and the size comparison in the test then fails.
QStringList commonestWords() {
    QFile file(QStringLiteral(MARROWICK_SOURCE_DIR "/tools/dictgen/data/english-frequency.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList words;
    while (!file.atEnd() && words.size() < kCommonestWords)
        words << QString::fromUtf8(file.readLine()).section(QLatin1Char('\t'), 0, 0).trimmed();
    return words;
}

}  // namespace

class DictionaryFitTest : public QObject {
    Q_OBJECT
  private slots:
    void theCommonestWordsAreShownWhole() {
        const std::filesystem::path built =
            std::filesystem::path(MARROWICK_GAME_DIR) / "Dictionary";
        // The check runs only against a dictionary built into the game folder; without one there
        // is nothing to measure.
        if (!std::filesystem::exists(built / "Eng"))
            QSKIP("the game folder has no built dictionary");
        const QStringList words = commonestWords();
        QCOMPARE(words.size(), kCommonestWords);

        shelltest::TestShell fixture;
        // A symbolic link lets the temporary game folder use the built dictionary without copying
        // it.
        std::filesystem::create_directory_symlink(built, fixture.game.root() / "Dictionary");
        // The silent speaker replaces the machine's speaker, so the thousands of entries shown
        // play nothing aloud.
        fixture.shell->setSpeaker(std::make_unique<SilentSpeaker>(0));
        fixture.shell->createGame();
        DictionaryScreen* dictionary = fixture.shell->openDictionary(MainScreen::game);
        QWidget* frame = dictionary->fmeWord;
        // The close mark's geometry is shifted by the frame's position so it can be compared with
        // the text rectangles, which are in frame coordinates.
        const QRect closeMark =
            dictionary->lblClose->geometry().translated(-frame->x(), -frame->y());

        int entries = 0;
        int smaller = 0;
        int wrapped = 0;
        QStringList faults;
        // Runs on whatever entry is on display at the moment of the call. Each problem is added to
        // the list as text instead of failing at once, so one run reports every entry that does
        // not fit.
        auto check = [&](const QString& word) {
            ++entries;
            const QString shown = dictionary->lblEng->text();
            auto fault = [&](const QString& what) {
                faults << QStringLiteral("%1 (%2): %3").arg(word, shown, what);
            };
            for (QLabel* label : {dictionary->lblEng, dictionary->lblGrm, dictionary->lblIrreg,
                                  dictionary->lblCze}) {
                // Labels with nothing to show are skipped; they cannot be cut.
                if (label->isHidden() || label->text().isEmpty()) continue;
                if (!label->contentsRect().contains(textRect(label)))
                    fault(label->objectName() + QStringLiteral(" cut: ") + label->text());
                if (!frame->rect().contains(label->geometry()))
                    fault(label->objectName() + QStringLiteral(" beyond the frame"));
                // Every shown label must also carry its text in its tooltip, so the text can be
                // read on hover.
                if (label->toolTip().isEmpty() || !label->toolTip().contains(label->text()))
                    fault(label->objectName() + QStringLiteral(" without its text on hover"));
            }
            const QRect headword = textInFrame(dictionary->lblEng, frame);
            const QRect grammar = textInFrame(dictionary->lblGrm, frame);
            const QRect forms = textInFrame(dictionary->lblIrreg, frame);
            // Neither the headword nor the part of speech may touch the irregular forms or the
            // close mark, since all of them share the top line.
            for (const QRect& text : {headword, grammar})
                if (text.intersects(forms) || text.intersects(closeMark))
                    fault(QStringLiteral("the headword line overlaps"));
            if (headword.intersects(grammar)) fault(QStringLiteral("part of speech on the word"));
            if (dictionary->lblCze->geometry().intersects(dictionary->txtDef->geometry()))
                fault(QStringLiteral("the translation lies on the definition"));
            // The definition box must keep room for at least two lines of its own font.
            if (dictionary->txtDef->height() < 2 * dictionary->txtDef->fontMetrics().lineSpacing())
                fault(QStringLiteral("no room for the definition"));
            if (!dictionary->frmPrn->isHidden()) {
                if (!frame->rect().contains(dictionary->frmPrn->geometry()))
                    fault(QStringLiteral("the transcription strip is cut"));
                const QFontMetrics symbols(dictionary->frmPrn->symbolFont());
                // Each transcription cell must lie inside the strip, and its symbol's width in the
                // symbol font may exceed the cell by at most one pixel.
                for (const auto& cell : dictionary->frmPrn->cells())
                    if (cell.left < 0 || cell.left + cell.width > dictionary->frmPrn->width() ||
                        symbols.horizontalAdvance(cell.symbol) > cell.width + 1)
                        fault(QStringLiteral("the symbol %1 is cut").arg(cell.symbol));
            }
            // These two counts are not failures. They are only reported in the summary line, to
            // show how often a translation had to be set smaller or wrapped.
            if (dictionary->lblCze->font().pixelSize() < 18) ++smaller;
            if (dictionary->lblCze->height() > 24) ++wrapped;
        };

        for (const QString& word : words) {
            dictionary->searchBox->setText(word);
            dictionary->search();
            // Words with no entry are skipped. The total must still reach kCommonestWords, so the
            // extra results of other words have to make up for the skipped ones.
            if (dictionary->lblEng->text().isEmpty()) continue;  // not found
            check(word);
            // Button 0 is the entry just checked. Buttons 1 to 8 are the other results, and the
            // first hidden one ends the list.
            for (int i = 1; i < 9; ++i) {
                if (dictionary->resultButtons[i]->isHidden()) break;
                dictionary->resultButtons[i]->click();
                check(word);
            }
        }
        qInfo("%d entries shown; %d translations set smaller, %d of them on more lines", entries,
              smaller, wrapped);
        QVERIFY(entries >= kCommonestWords);
        // Only the first 20 problems are printed, with the total count first, to keep the message
        // readable.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.mid(0, 20).join('\n'))));
    }
};

QTEST_MAIN(DictionaryFitTest)
#include "dictfit_test.moc"
