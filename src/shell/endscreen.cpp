/*
 * Builds the end screen shown once the game is won: a picture, the closing story laid out from its
 * markup in a read-only box, a score label hidden until a score is set, the victory-code note and
 * an EXIT label. The screen stays hidden until a 100 ms timer shows it, raises it and activates
 * it, which marks the end screen as the main screen in the shared control state. Text selected in
 * the story is trimmed and handed to the shell's dictionary. It goes at once when the selection
 * changes with no mouse drag under way, or else when the mouse is released over the story. Return
 * and a click on EXIT both leave through the shell.
 */
#include "shell/endscreen.hpp"

#include <QFrame>
#include <QTextCursor>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"
#include "turn/closing_story.hpp"
#include "world/text.hpp"

namespace marrowick::shell {

// The story is held in code page 1250 and is converted to UTF-8 once, when this static is
// initialised.
const QString kClosingStory =
    QString::fromUtf8(marrowick::cp1250ToUtf8(marrowick::kClosingStory).c_str());

namespace {

// Makes one of the story's three character formats: bold text is light yellow and plain text light
// orange, at the given point size.
QTextCharFormat storyFormat(bool bold, double points) {
    QTextCharFormat format;
    format.setFont(arial(points, bold), QTextCharFormat::FontPropertiesAll);
    format.setForeground(bold ? colours::lightYellow() : colours::lightOrange());
    return format;
}

}  // namespace

EndScreen::EndScreen(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmEndScreen"), QSize(798, 586), frame) {
    Control& control = shell_.control();
    setBackground(control.picBck(size()));
    hide();

    imgPicture = new QLabel(this);
    imgPicture->setGeometry(24, 14, 750, 182);
    imgPicture->setPixmap(control.picture(QStringLiteral(":/art/end_top.svg"), QSize(750, 182)));

    // The box frame sits two pixels outside the story box on every side: 32,206 and 733 by 293
    // around 34,208 and 729 by 289.
    auto* border = new QFrame(this);
    border->setGeometry(32, 206, 733, 293);
    border->setFrameShape(QFrame::Box);
    setColours(border, colours::lightOrange());
    rtbStory = new QTextEdit(this);
    rtbStory->setObjectName(QStringLiteral("rtbStory"));
    rtbStory->setGeometry(34, 208, 729, 289);
    rtbStory->setReadOnly(true);
    rtbStory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rtbStory->setFrameShape(QFrame::NoFrame);
    setColours(rtbStory, colours::lightOrange(), Qt::black);

    lblScore = new QLabel(this);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setGeometry(34, 514, 300, 30);
    lblScore->setFont(arial(12, true));
    setColours(lblScore, colours::lightYellow());
    lblScore->hide();
    lblVictoryCode = new QLabel(
        QStringLiteral("Write down the victory code: it shows your teacher or your friends that "
                       "you have finished Marrowick."),
        this);
    lblVictoryCode->setObjectName(QStringLiteral("lblVictoryCode"));
    lblVictoryCode->setGeometry(34, 550, 729, 24);
    lblVictoryCode->setAlignment(Qt::AlignCenter);
    lblVictoryCode->setFont(arial(10));
    setColours(lblVictoryCode, colours::lightOrange());

    lblExit = new ClickLabel(QStringLiteral("EXIT"), this);
    lblExit->setObjectName(QStringLiteral("lblExit"));
    lblExit->setGeometry(349, 514, 100, 30);
    lblExit->setAlignment(Qt::AlignCenter);
    lblExit->setFont(arial(14, true));
    setColours(lblExit, colours::lightOrange(), Qt::black);
    connect(lblExit, &ClickLabel::clicked, this, &EndScreen::exit);
    // A selection made with the keyboard goes to the dictionary as it changes. While the mouse is
    // held down over the story, selecting_ holds it back, and the release hands over the last
    // selection.
    connect(rtbStory, &QTextEdit::selectionChanged, this, [this] {
        selected_ = rtbStory->textCursor().selectedText().trimmed();
        if (!selecting_ && !selected_.isEmpty())
            shell_.handWordToDictionary(MainScreen::end, selected_);
    });

    // Return is the only key, and it has no condition: it always exits.
    keys_ = KeyTable{{{Qt::Key_Return}, nullptr, [this] { exit(); }}};
    watchControls();
    // The story is laid out before the screen is shown, so the timer shows a finished box.
    layOutStory(kClosingStory);

    showTimer.setInterval(100);
    connect(&showTimer, &QTimer::timeout, this, [this] {
        // Stopping on the first timeout makes the timer fire only once.
        showTimer.stop();
        show();
        raise();
        setFocus();
        activate();
    });
    showTimer.start();
}

// Splits the story at each "!p". Within a paragraph, text before "!i" is plain and text from there
// to "i!" is bold. Example: "a!ib i!c!pd" gives "a" plain, "b " bold and "c" plain, then a new
// block, then "d" and a final new block.
void EndScreen::layOutStory(const QString& story) {
    rtbStory->clear();
    QTextCursor cursor(rtbStory->document());
    const QTextCharFormat plain = storyFormat(false, 14);
    const QTextCharFormat bold = storyFormat(true, 14);
    const QTextCharFormat feed = storyFormat(false, 8);
    const QString paragraphMark = QStringLiteral("!p");
    const QString open = QStringLiteral("!i");
    const QString close = QStringLiteral("i!");
    QString rest = story;
    bool first = true;
    while (!rest.isEmpty()) {
        const qsizetype mark = rest.indexOf(paragraphMark);
        QString paragraph = mark < 0 ? rest : rest.left(mark);
        const QString next = mark < 0 ? QString() : rest.mid(mark + 2);
        // The first paragraph takes the document's first block; each later one comes
        // after the 8-point line feed that ended the one before.
        if (first) cursor.setBlockCharFormat(feed);
        first = false;
        qsizetype at;
        while ((at = paragraph.indexOf(open)) >= 0) {
            cursor.insertText(paragraph.left(at), plain);
            paragraph = paragraph.mid(at + 2);
            // An "!i" that is never closed highlights the rest of its paragraph.
            qsizetype end = paragraph.indexOf(close);
            if (end < 0) end = paragraph.size();
            cursor.insertText(paragraph.left(end), bold);
            // When no "i!" was found, end equals the size and end + 2 would run past it. qMin
            // leaves an empty rest instead.
            paragraph = paragraph.mid(qMin(end + 2, paragraph.size()));
        }
        cursor.insertText(paragraph, plain);
        // Every paragraph, the last included, ends with a new block whose characters take the
        // 8-point feed format. Between paragraphs this gives a short line instead of a full
        // 14-point one.
        cursor.insertBlock(QTextBlockFormat(), feed);
        rest = next;
    }
    // Moving the cursor to the start makes the box show the story from its top, not from where the
    // insertion ended.
    rtbStory->moveCursor(QTextCursor::Start);
}

void EndScreen::setFinalScore(int score) {
    lblScore->setText(QStringLiteral("Final score: %1 of 100 points").arg(score));
    lblScore->show();
}

void EndScreen::activate() {
    // Activation only records the end screen as the main screen in the control state.
    shell_.control().mainScreen = MainScreen::end;
}

void EndScreen::exit() {
    shell_.leaveEndScreen();
}

// EXIT turns light yellow and bold while the mouse is over it. It goes back to light orange and
// not bold once the mouse is over the screen itself or the story box. Movement over any other
// control leaves it as it is.
void EndScreen::mouseMovedOver(QWidget* control, QPoint) {
    const bool over = control == lblExit;
    if (over || control == this || control == rtbStory || rtbStory->isAncestorOf(control)) {
        setColours(lblExit, over ? colours::lightYellow() : colours::lightOrange(), Qt::black);
        QFont font = lblExit->font();
        font.setBold(over);
        lblExit->setFont(font);
    }
}

void EndScreen::mousePressedOver(QWidget* control) {
    // A press over the story box or one of its children, such as its viewport, marks a drag in
    // progress. That holds back the hand-over on each selection change.
    if (control == rtbStory || rtbStory->isAncestorOf(control)) selecting_ = true;
}

void EndScreen::mouseReleasedOver(QWidget* control) {
    // Only a release over the story ends the drag and hands over the selection it made.
    if (control != rtbStory && !rtbStory->isAncestorOf(control)) return;
    selecting_ = false;
    // By now selected_ holds the last selection. A plain click clears the selection, which empties
    // selected_, so nothing is handed over.
    if (!selected_.isEmpty()) shell_.handWordToDictionary(MainScreen::end, selected_);
}

}  // namespace marrowick::shell
