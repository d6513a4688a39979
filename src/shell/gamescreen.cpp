/*
 * Builds and drives the game screen: the room description and picture, six icons, ten transcript
 * line boxes with a scroll bar, and the command row with its recall history. The constructor
 * creates a Game. Each entered command or inventory click runs through the play functions, then
 * showGame repaints everything from the Game's fields. announceAnswers then puts the new answers
 * into the command box's accessible description. Requests the game makes while it runs are queued
 * in pending_ and carried out later by runEngineRequests. A data fault is only logged, and a
 * figurine opens through a short timer. Icons and function keys write the quick save before the
 * shell opens another screen. Outside room 1, a focus timer keeps pulling the keyboard back to the
 * command box.
 */
#include "shell/gamescreen.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "play/play.hpp"
#include "shell/control.hpp"
#include "shell/loadsave.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"
#include "shell/styledtext.hpp"
#include "turn/game.hpp"
#include "turn/markup.hpp"

namespace marrowick::shell {

// ---------------------------------------------------------------- command box

CommandBox::CommandBox(QWidget* parent) : QLineEdit(parent) {}

// Resets recall to the draft position, then keeps the line unless it is blank or the same as the
// last one kept. Entering a command twice in a row leaves a single entry.
void CommandBox::remember(const QString& line) {
    recalled_ = -1;
    draft_.clear();
    if (line.trimmed().isEmpty() || (!lines_.isEmpty() && lines_.last() == line)) return;
    lines_.append(line);
}

// Up walks back through the kept lines. The first press saves the unfinished text as draft_, and
// recall stops at the oldest line. Down walks forward and, past the newest, restores the draft.
// Example: lines "look" and "go n" with "ta" typed. Up gives "go n", Up gives "look", and Up again
// stays on "look". Down gives "go n", and Down again gives back "ta" with recalled_ at -1.
void CommandBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up && !lines_.isEmpty()) {
        if (recalled_ == -1) {
            draft_ = text();
            recalled_ = static_cast<int>(lines_.size()) - 1;
        } else if (recalled_ > 0) {
            --recalled_;
        }
        setText(lines_[recalled_]);
        return;
    }
    // Down with nothing recalled goes to the line edit as usual.
    if (event->key() == Qt::Key_Down && recalled_ != -1) {
        if (recalled_ + 1 < lines_.size()) {
            ++recalled_;
            setText(lines_[recalled_]);
        } else {
            recalled_ = -1;
            setText(draft_);
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- layout

namespace {

constexpr int kMargin = 16;
constexpr int kLineHeight = 23;  // 17 points
constexpr int kTranscriptTop = 284;
constexpr int kTranscriptWidth = 737;  // about 553 points

// The game wraps its lines at 75 characters, yet a line of capitals or a long typed
// command can still be wider than its box: such a line is set smaller, never cut off.
void fitToWidth(QTextEdit* line) {
    QTextDocument* document = line->document();
    const qreal room = line->width() - 2 * line->frameWidth();
    // Each pass scales every fragment's pixel size by room / idealWidth, never below 1 pixel. The
    // new text width need not shrink in exact proportion, so up to four passes are made while the
    // text still exceeds the room.
    for (int attempt = 0; attempt < 4 && document->idealWidth() > room; ++attempt) {
        const qreal scale = room / document->idealWidth();
        struct Piece {
            int from;
            int to;
            QTextCharFormat format;
        };
        // The fragments are collected first and reformatted afterwards. Setting a char format
        // while walking them could split or merge the fragments being walked.
        std::vector<Piece> pieces;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                QTextCharFormat format = fragment.charFormat();
                QFont font = format.font();
                font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
                format.setFont(font, QTextCharFormat::FontPropertiesAll);
                pieces.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), format});
            }
        QTextCursor cursor(document);
        for (const Piece& piece : pieces) {
            cursor.setPosition(piece.from);
            cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(piece.format);
        }
    }
}

// The text boxes are read-only, but the mouse can select in them, which is how a word reaches the
// dictionary.
QTextEdit* makeTextBox(QWidget* parent, const QRect& geometry) {
    auto* box = new QTextEdit(parent);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setFrameShape(QFrame::NoFrame);
    box->document()->setDefaultFont(arial(14));
    setColours(box, colours::lightOrange(), Qt::black);
    box->viewport()->setAutoFillBackground(true);
    return box;
}

// Markup as a screen reader should say it: highlights gone, a line per paragraph.
QString spokenText(std::string_view markup) {
    QString spoken;
    for (const StyledRun& run : renderMarkup(markup)) {
        if (run.style == StyledRun::Style::paragraphEnd) {
            // A paragraph end adds a line break only after some text, and never twice in a row.
            // The final trim drops whitespace at both ends.
            if (!spoken.isEmpty() && !spoken.endsWith(QLatin1Char('\n')))
                spoken += QLatin1Char('\n');
        } else {
            spoken += fromGame(run.text);
        }
    }
    return spoken.trimmed();
}

}  // namespace

GameEnvironment::GameEnvironment(Shell& shell, QWidget* frame)
    : Screen(shell, QStringLiteral("frmGameEnvironment"), QSize(798, 589), frame) {
    Control& control = shell_.control();
    // Records in the shared control state that a game screen now exists.
    control.startUp = StartUp::gameCreated;
    setBackground(control.picBck(size()));
    buildRoomView();
    buildIcons();
    buildTranscript();
    buildCommandRow();
    wireControls();
    wireKeys();
    wireTimers();
    // startGame comes last because it uses the command box, the scroll bar and the focus timer
    // built above.
    startGame();
}

void GameEnvironment::buildRoomView() {
    txtRoomDesc = makeTextBox(this, QRect(kMargin, kMargin, 500, 252));
    txtRoomDesc->setObjectName(QStringLiteral("txtRoomDesc"));
    txtRoomDesc->setFrameShape(QFrame::Box);
    txtRoomDesc->document()->setDocumentMargin(6);

    imgRoomPicture = new QLabel(this);
    imgRoomPicture->setObjectName(QStringLiteral("imgRoomPicture"));
    imgRoomPicture->setGeometry(530, kMargin, 252, 189);
    imgRoomPicture->setScaledContents(true);
}

void GameEnvironment::buildIcons() {
    struct Icon {
        ClickLabel** label;
        const char* name;
        const char* picture;
        const char* tip;
    };
    const Icon icons[] = {
        {&imgMenu, "imgMenu", "menu", "Game menu (F1)"},
        {&imgInv, "imgInv", "inventory", "Inventory"},
        {&imgMap, "imgMap", "map", "Game map (F5)"},
        {&imgSave, "imgSave", "save", "Save the game (F9)"},
        {&imgLoad, "imgLoad", "load", "Load a saved game (F10)"},
        {&imgDictionary, "imgDictionary", "dictionary", "Dictionary (F12)"},
    };
    // Six 40-pixel icons, 42 pixels apart, start at x 530 and row 218, under the room picture. The
    // last one starts at 740 and ends at 780, beside the picture's right edge at 782.
    int x = 530;
    for (const Icon& icon : icons) {
        auto* label = new ClickLabel(QString(), this);
        label->setObjectName(QLatin1String(icon.name));
        label->setGeometry(x, 218, 40, 40);
        label->setPixmap(shell_.control().picture(
            QStringLiteral(":/art/icons/%1.svg").arg(QLatin1String(icon.picture)), QSize(40, 40)));
        label->setToolTip(QLatin1String(icon.tip));
        *icon.label = label;
        x += 42;
    }
}

void GameEnvironment::buildTranscript() {
    for (int k = 0; k < 10; ++k) {
        QTextEdit* line = makeTextBox(
            this, QRect(kMargin, kTranscriptTop + k * kLineHeight, kTranscriptWidth, kLineHeight));
        line->setObjectName(QStringLiteral("rtbTx(%1)").arg(k));
        line->setLineWrapMode(QTextEdit::NoWrap);
        line->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        line->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        line->document()->setDocumentMargin(0);
        // Tab never lands on a line box, but a click does, so a selection can be made there.
        line->setFocusPolicy(Qt::ClickFocus);
        // A first name only; nameTranscriptLines adds what each line holds after every repaint.
        line->setAccessibleName(
            QStringLiteral("Transcript line %1 of %2").arg(k + 1).arg(kTranscriptBoxes));
        rtbTx[k] = line;
    }
    vslResult = new QScrollBar(Qt::Vertical, this);
    vslResult->setObjectName(QStringLiteral("vslResult"));
    // The line boxes end where the scroll bar begins.
    vslResult->setGeometry(kMargin + kTranscriptWidth, kTranscriptTop, 17, 10 * kLineHeight);
    // The scroll bar stays hidden until showGame finds the game's scrollBarVisible set.
    vslResult->hide();
}

void GameEnvironment::buildCommandRow() {
    // The row sits 22 pixels below the ten 23-pixel lines: 284 + 230 + 22 = 536.
    const int row = kTranscriptTop + 10 * kLineHeight + 22;
    lblEnterCommandl = new QLabel(QStringLiteral(" What is your command?"), this);
    lblEnterCommandl->setObjectName(QStringLiteral("lblEnterCommandl"));
    lblEnterCommandl->setGeometry(kMargin, row, 200, 28);
    lblEnterCommandl->setFont(arial(12, true));
    lblEnterCommandl->setAttribute(Qt::WA_Hover);
    setColours(lblEnterCommandl, colours::lightOrange());

    lblEnterCommandHere = new QLabel(QStringLiteral(">"), this);
    lblEnterCommandHere->setObjectName(QStringLiteral("lblEnterCommandHere"));
    lblEnterCommandHere->setGeometry(kMargin + 204, row, 14, 28);
    lblEnterCommandHere->setFont(arial(12, true));
    setColours(lblEnterCommandHere, colours::lightOrange());

    txtEnterCommand = new CommandBox(this);
    txtEnterCommand->setObjectName(QStringLiteral("txtEnterCommand"));
    txtEnterCommand->setGeometry(kMargin + 220, row, 440, 28);
    txtEnterCommand->setFont(arial(12));
    setColours(txtEnterCommand, colours::lightYellow(), QColor(0x20, 0x10, 0x0c));

    cmdEnterCommand = new QPushButton(QStringLiteral("Enter"), this);
    cmdEnterCommand->setObjectName(QStringLiteral("cmdEnterCommand"));
    cmdEnterCommand->setGeometry(kMargin + 670, row, 96, 28);
    cmdEnterCommand->setFont(arial(12, true));
    cmdEnterCommand->setDefault(true);
    // The button never takes the keyboard, so clicking it leaves the focus in the command box.
    cmdEnterCommand->setFocusPolicy(Qt::NoFocus);
    setColours(cmdEnterCommand, colours::lightOrange(), colours::buttonBack());
    QPalette buttonPalette = cmdEnterCommand->palette();
    buttonPalette.setColor(QPalette::Button, colours::buttonBack());
    cmdEnterCommand->setPalette(buttonPalette);
}

void GameEnvironment::wireControls() {
    connect(txtEnterCommand, &QLineEdit::returnPressed, this, &GameEnvironment::enterCommand);
    connect(cmdEnterCommand, &QPushButton::clicked, this, &GameEnvironment::enterCommand);
    connect(imgMenu, &ClickLabel::clicked, this, &GameEnvironment::openMenu);
    connect(imgInv, &ClickLabel::clicked, this, &GameEnvironment::clickInventory);
    connect(imgMap, &ClickLabel::clicked, this, &GameEnvironment::openMap);
    connect(imgSave, &ClickLabel::clicked, this, &GameEnvironment::openSaveDialog);
    connect(imgLoad, &ClickLabel::clicked, this, &GameEnvironment::openLoadDialog);
    connect(imgDictionary, &ClickLabel::clicked, this, &GameEnvironment::openDictionary);
    // Moving the scroll bar sets the game's first shown transcript line and repaints the lines.
    // showGame blocks this signal while it sets the range and value, so a repaint does not feed
    // back into the game.
    connect(vslResult, &QScrollBar::valueChanged, this, [this](int value) {
        if (!game_) return;
        game_->setTranscriptTop(value);
        showTranscript();
    });
    connect(txtRoomDesc, &QTextEdit::selectionChanged, this,
            [this] { selectionChanged(txtRoomDesc); });
    for (QTextEdit* box : rtbTx)
        connect(box, &QTextEdit::selectionChanged, this, [this, box] { selectionChanged(box); });
}

void GameEnvironment::wireKeys() {
    // F1, F4, F5, F9 and F10 carry outsideRoom1 as their condition. Esc and F12 carry none.
    keys_ = KeyTable{
        {{Qt::Key_Escape}, nullptr, [this] { openQuitConfirmation(); }},
        {{Qt::Key_F1}, [this] { return outsideRoom1(); }, [this] { openMenu(); }},
        {{Qt::Key_F4}, [this] { return outsideRoom1(); }, [this] { openTips(); }},
        {{Qt::Key_F5}, [this] { return outsideRoom1(); }, [this] { openMap(); }},
        {{Qt::Key_F9}, [this] { return outsideRoom1(); }, [this] { openSaveDialog(); }},
        {{Qt::Key_F10}, [this] { return outsideRoom1(); }, [this] { openLoadDialog(); }},
        {{Qt::Key_F12}, nullptr, [this] { openDictionary(); }},
    };
    watchControls();
}

void GameEnvironment::wireTimers() {
    // The focus timer starts at 15 ms here; activate, enterCommand and clickInventory run it at 5
    // ms.
    focusTimer.setInterval(15);
    connect(&focusTimer, &QTimer::timeout, this, &GameEnvironment::focusTick);
    tipsTimer.setInterval(100);
    tipsTimer.setSingleShot(true);
    connect(&tipsTimer, &QTimer::timeout, this, &GameEnvironment::startTimerFired);
    // The figurine opens from the event loop 5 ms after the game asks for it, not inside the
    // game's turn.
    figurineTimer.setInterval(5);
    figurineTimer.setSingleShot(true);
    connect(&figurineTimer, &QTimer::timeout, this,
            [this] { shell_.openFigurine(figurineColour_); });
}

// A game screen always starts a game: a new one, or the one just copied into the quick
// save when the flag says so.
void GameEnvironment::startGame() {
    Control& control = shell_.control();
    const bool loading = control.gameStart == GameStart::loadingSaved;
    // The flag is cleared at once, so the next game screen starts a new game unless the flag is
    // set again.
    if (loading) control.gameStart = GameStart::newGame;
    game_ = std::make_unique<Game>(shell_.folder(), requests_);
    marrowick::setUpGame(*game_, loading);
    // A game that stopped while setting up is neither painted nor given the focus timer.
    if (stopped()) return;
    showGame();
    // Read out with the command box when it takes the keyboard: where the player is.
    txtEnterCommand->setAccessibleDescription(spokenText(game_->description));
    focusTimer.start();
}

GameEnvironment::~GameEnvironment() = default;

bool GameEnvironment::stopped() const {
    // Also true before the Game exists.
    return !game_ || game_->gameStopped;
}

bool GameEnvironment::outsideRoom1() const {
    // False when there is no game.
    return game_ && game_->world.currentRoom != 1;
}

// ---------------------------------------------------------------- what the game shows

void GameEnvironment::showGame() {
    if (stopped() || dismissed()) return;
    paintRuns(txtRoomDesc, renderMarkup(game_->description));
    imgRoomPicture->setPixmap(shell_.control().picRm(game_->roomPicture, imgRoomPicture->size(),
                                                     fromGame(game_->roomScene)));
    {
        // The signal is blocked so that setting the range and value does not run the scroll
        // handler and write transcriptTop back into the game.
        const QSignalBlocker block(vslResult);
        vslResult->setRange(0, game_->scrollBarMaximum);
        vslResult->setPageStep(Game::scrollBarPageStep);
        vslResult->setValue(game_->transcriptTop);
    }
    vslResult->setVisible(game_->scrollBarVisible);
    showTranscript();
    // The command box text is replaced by the game's commandBox field after every repaint.
    txtEnterCommand->setText(fromGame(game_->commandBox));
}

void GameEnvironment::showTranscript() {
    // Each box is painted, then shrunk if its line is too wide. The accessible names then follow
    // the lines now shown.
    for (int k = 0; k < kTranscriptBoxes; ++k) {
        paintRuns(rtbTx[k], game_->transcriptBoxes[k]);
        fitToWidth(rtbTx[k]);
    }
    nameTranscriptLines();
}

void GameEnvironment::nameTranscriptLines() {
    // A line starting with ">" is a command; one holding nothing after it is the empty
    // prompt that ends an exchange.
    auto commandOf = [this](int line) -> std::optional<QString> {
        const Text& text = game_->transcriptLines[line];
        if (text.empty() || text[0] != '>') return std::nullopt;
        return fromGame(std::string_view(text).substr(1)).trimmed();
    };
    for (int k = 0; k < kTranscriptBoxes; ++k) {
        const int line = game_->transcriptTop + k;
        QString name = QStringLiteral("Transcript line %1 of %2").arg(k + 1).arg(kTranscriptBoxes);
        if (line >= game_->transcriptLineCount) {
            name += QStringLiteral(", empty");
        } else if (const auto command = commandOf(line)) {
            name += command->isEmpty() ? QStringLiteral(", empty")
                                       : QStringLiteral(", command: ") + *command;
        } else {
            for (int before = line - 1; before >= 0; --before)
                if (const auto answered = commandOf(before); answered && !answered->isEmpty()) {
                    name += QStringLiteral(", answer to: ") + *answered;
                    break;
                }
        }
        // The name is set only when it changes, so a repaint does not send an unchanged name
        // again.
        if (rtbTx[k]->accessibleName() != name) rtbTx[k]->setAccessibleName(name);
    }
}

// ---------------------------------------------------------------- activation

void GameEnvironment::activate() {
    if (stopped() || dismissed()) return;
    Control& control = shell_.control();
    setEnabled(true);
    control.mainScreen = MainScreen::game;
    // While active, the focus timer runs at 5 ms, faster than the 15 ms it starts with.
    focusTimer.setInterval(5);
    focusTimer.start();
    txtRoomDesc->setEnabled(true);
    // The 100 ms tips timer runs when the game asks for tips at start, or when Load Game was
    // chosen. In that case startTimerFired opens the load window instead.
    if (game_->world.showTipsAtStart || control.gameStart == GameStart::loadChosen)
        tipsTimer.start();
    // chkNotes is a one-time request in the control state. It is cleared here and the game reloads
    // its notes.
    if (control.chkNotes) {
        control.chkNotes = false;
        game_->reloadNotes();
    }
    // Active with no dialog over it: the keyboard is in the command box at once, in the
    // prologue too, where the focus timer leaves it alone.
    if (txtEnterCommand->isVisible()) txtEnterCommand->setFocus();
}

void GameEnvironment::deactivate() {
    // Disabled and without the focus timer, the screen runs no command and pulls no focus while
    // another window is over it.
    setEnabled(false);
    focusTimer.stop();
}

void GameEnvironment::focusTick() {
    // In room 1 the tick does nothing. Elsewhere it gives the focus back to the command box
    // whenever it is enabled, visible and without the focus. mouseMovedOver stops the timer when
    // the mouse moves over a text box.
    if (!outsideRoom1() || !txtEnterCommand->isEnabled() || !txtEnterCommand->isVisible()) return;
    if (!txtEnterCommand->hasFocus()) txtEnterCommand->setFocus();
}

// One window at a time: Load Game on the title screen shows the load window alone; the
// tip of the day waits for the game the player then plays, the loaded one or this one.
void GameEnvironment::startTimerFired() {
    Control& control = shell_.control();
    if (control.gameStart == GameStart::loadChosen) {
        deactivate();
        shell_.showPreparedLoadSave();
        return;
    }
    // The tip is shown at start only while chkTipShown is false.
    if (game_->world.showTipsAtStart && !control.chkTipShown) shell_.openTips(false);
}

// ---------------------------------------------------------------- keys and icons

// Another screen works on the quick save, so it must hold this moment of the game;
// when it cannot be written that screen stays shut rather than show an older game.
bool GameEnvironment::writeQuickSave() {
    // On failure, the requests the game queued while trying run first. If they stopped the game,
    // nothing more happens. Otherwise a warning opens without blocking and deletes itself when
    // closed. The screen is then activated again, because every caller deactivated it before
    // calling.
    if (game_->writeQuickSave()) return true;
    runEngineRequests();
    if (stopped()) return false;
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Marrowick"),
        QStringLiteral("The game could not be written to the quick save file, so this screen "
                       "cannot open. Please check that the game folder can be written to."),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    activate();
    return false;
}

void GameEnvironment::openQuitConfirmation() {
    shell_.openQuit();
}

void GameEnvironment::openMenu() {
    deactivate();
    if (!writeQuickSave()) return;
    shell_.openMenu();
}

void GameEnvironment::openTips() {
    shell_.openTips(true);
}

void GameEnvironment::openMap() {
    deactivate();
    if (!writeQuickSave()) return;
    shell_.openMap();
}

void GameEnvironment::openSaveDialog() {
    deactivate();
    if (!writeQuickSave()) return;
    shell_.openLoadSave(LoadSaveMode::save);
}

void GameEnvironment::openLoadDialog() {
    deactivate();
    if (!writeQuickSave()) return;
    shell_.openLoadSave(LoadSaveMode::load);
}

void GameEnvironment::openDictionary() {
    // Unlike the menu, map, save and load screens, the dictionary opens without writing the quick
    // save.
    deactivate();
    shell_.openDictionary(MainScreen::game);
}

void GameEnvironment::enterCommand() {
    if (stopped() || !isEnabled()) return;
    focusTimer.setInterval(5);
    focusTimer.start();
    const QString typed = txtEnterCommand->text();
    // The line is kept for recall before the turn runs, so the command box's history holds it even
    // when the game then stops.
    txtEnterCommand->remember(typed);
    // The turn count and description from before the turn let announceAnswers tell which exchanges
    // are new and whether the room changed.
    const std::int16_t turnCountBefore = game_->world.turnCount;
    const Text descriptionBefore = game_->description;
    marrowick::runTurn(*game_, toGame(typed));
    showGame();
    if (!stopped()) announceAnswers(turnCountBefore, descriptionBefore);
    // Requests the game made during the turn run only after the screen is repainted and the
    // answers are announced.
    runEngineRequests();
}

void GameEnvironment::clickInventory() {
    if (stopped()) return;
    const std::int16_t turnCountBefore = game_->world.turnCount;
    const Text descriptionBefore = game_->description;
    marrowick::clickInventory(*game_);
    showGame();
    if (!stopped()) announceAnswers(turnCountBefore, descriptionBefore);
    focusTimer.setInterval(5);
    focusTimer.start();
}

// Screen readers speak a change of the description of the control that has the keyboard,
// and the command box keeps it: the answers of the line just entered, oldest first, go
// there, with the room's description when it changed.
void GameEnvironment::announceAnswers(std::int16_t turnCountBefore, const Text& descriptionBefore) {
    const World& world = game_->world;
    const int added = game_->exchangesAddedSince(turnCountBefore);
    QStringList parts;
    // historyAnswers is read with the newest at index 0, so walking from added - 1 down to 0 gives
    // the oldest first. Each answer's tips follow it. Example: with added 2, entry 1 comes before
    // entry 0.
    for (int entry = added - 1; entry >= 0; --entry) {
        const QString answer = spokenText(world.historyAnswers[entry]);
        if (!answer.isEmpty()) parts.append(answer);
        for (const Text& advice : game_->historyAdvice[entry])
            parts.append(QStringLiteral("Tip: ") + spokenText(advice));
    }
    if (game_->description != descriptionBefore) parts.append(spokenText(game_->description));
    // With nothing new, the description is left as it was and no screen reader event is sent.
    if (parts.isEmpty()) return;
    const QString spoken = parts.join(QLatin1Char('\n'));
    // The same answer again is news all the same, even where Qt would skip an unchanged
    // description.
    if (txtEnterCommand->accessibleDescription() == spoken) {
        QAccessibleEvent event(txtEnterCommand, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        txtEnterCommand->setAccessibleDescription(spoken);
    }
}

// ---------------------------------------------------------------- requests of the game

void GameEnvironment::runEngineRequests() {
    // The queue is moved out before it runs. A request queued while these run lands in pending_
    // for a later call instead of in the vector being walked. A request that dismisses this screen
    // drops the rest.
    auto requests = std::move(pending_);
    pending_.clear();
    for (auto& request : requests) {
        if (dismissed()) break;
        request();
    }
}

void GameEnvironment::EngineRequests::criticalError() {
    screen_.pending_.push_back([this] { screen_.shell_.criticalError(); });
}

void GameEnvironment::EngineRequests::dataFault(const DataFault& fault) {
    // A data fault is only logged, as file, line and message converted from code page 1250. The
    // game goes on.
    qWarning("%s:%d: %s", cp1250ToUtf8(fault.file).c_str(), fault.line,
             cp1250ToUtf8(fault.message).c_str());
}

// The game goes on as a new one; the player learns why the saved one did not come.
void GameEnvironment::EngineRequests::savedGameRefused(const SavedGameRefusal& refusal) {
    screen_.pending_.push_back(
        [this, text = fromGame(refusal.message)] { showNotice(&screen_, text); });
}

// The game has written the quick save before it asks for the map.
void GameEnvironment::EngineRequests::openMap() {
    screen_.pending_.push_back([this] { screen_.shell_.openMap(); });
}

void GameEnvironment::EngineRequests::openDictionary() {
    screen_.pending_.push_back([this] { screen_.openDictionary(); });
}

void GameEnvironment::EngineRequests::openQuitConfirmation() {
    screen_.pending_.push_back([this] { screen_.shell_.openQuit(); });
}

void GameEnvironment::EngineRequests::openLoadDialog() {
    screen_.pending_.push_back([this] { screen_.shell_.openLoadSave(LoadSaveMode::load); });
}

void GameEnvironment::EngineRequests::openSaveDialog() {
    screen_.pending_.push_back([this] { screen_.shell_.openLoadSave(LoadSaveMode::save); });
}

void GameEnvironment::EngineRequests::endGame() {
    screen_.pending_.push_back([this] { screen_.shell_.endGame(); });
}

void GameEnvironment::EngineRequests::showFigurine(const FigurineRequest& figurine) {
    // The colour is kept and the timer opens the window. A second request before the timer fires
    // replaces the colour and restarts the timer, so a single window opens, with the latest
    // colour.
    screen_.figurineColour_ = figurine.colourCode;
    screen_.figurineTimer.start();
}

// ---------------------------------------------------------------- mouse and selection

QTextEdit* GameEnvironment::textBoxOf(QWidget* control) const {
    // Finds which text box, the room description or a transcript line, holds the control, counting
    // children such as a box's viewport. It gives null for any other control.
    auto within = [control](QTextEdit* box) {
        return control == box || box->isAncestorOf(control);
    };
    if (within(txtRoomDesc)) return txtRoomDesc;
    for (QTextEdit* box : rtbTx)
        if (within(box)) return box;
    return nullptr;
}

void GameEnvironment::mouseMovedOver(QWidget* control, QPoint local) {
    const bool room1 = !outsideRoom1();
    QTextEdit* box = textBoxOf(control);
    // In room 1 the prompt label turns bold while the mouse is over it, and plain again over the
    // screen's background.
    if (room1) {
        QFont prompt = lblEnterCommandl->font();
        if (control == lblEnterCommandl)
            prompt.setBold(true);
        else if (control == this)
            prompt.setBold(false);
        lblEnterCommandl->setFont(prompt);
    }
    if (!box) return;
    // The first movement only notes where the mouse is; moving on from there means the
    // player is about to select, so the command box stops taking the focus back.
    if (lastMouseX == 0 && lastMouseY == 0) {
        lastMouseX = local.x();
        lastMouseY = local.y();
        return;
    }
    if (local.x() != lastMouseX || local.y() != lastMouseY) {
        lastMouseX = local.x();
        lastMouseY = local.y();
        // Stopping the focus timer keeps the command box from taking the focus in the middle of a
        // selection. The next activate, command or inventory click restarts the timer.
        focusTimer.stop();
    }
}

bool GameEnvironment::isTranscriptLine(QWidget* control) const {
    return std::any_of(rtbTx.begin(), rtbTx.end(), [control](QTextEdit* line) {
        return control == line || line->isAncestorOf(control);
    });
}

// Whatever the player types while the game screen is active reaches the command box,
// wherever the focus stood after a click; copying a selection (Ctrl+C) and the other
// keys held with Ctrl or Alt stay with the control that has the focus.
bool GameEnvironment::typeIntoCommandBox(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A key the command box leaves unused comes back up to this screen: it stops here.
    if (forwarding_ || stopped() || !isEnabled() || !txtEnterCommand->isVisible()) return false;
    forwarding_ = true;
    txtEnterCommand->setFocus();
    QApplication::sendEvent(txtEnterCommand, event);
    forwarding_ = false;
    // Accepting the event keeps it from going any further after the command box has handled it.
    event->accept();
    return true;
}

bool GameEnvironment::eventFilter(QObject* watched, QEvent* event) {
    // Whatever the base Screen filter takes is not looked at here.
    if (Screen::eventFilter(watched, event)) return true;
    auto* control = qobject_cast<QWidget*>(watched);
    // Only controls inside this screen are handled.
    if (!control || !isAncestorOf(control)) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            // A key pressed in the command box goes through as usual. A key pressed in any other
            // control of the screen is redirected there.
            if (control != txtEnterCommand && !txtEnterCommand->isAncestorOf(control))
                return typeIntoCommandBox(static_cast<QKeyEvent*>(event));
            break;
        // The line boxes cannot scroll themselves: the wheel over them moves the
        // transcript's scroll bar.
        case QEvent::Wheel:
            if (isTranscriptLine(control)) {
                QApplication::sendEvent(vslResult, event);
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

void GameEnvironment::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the screen itself are redirected the same way. Only the ones
    // typeIntoCommandBox refuses go to the base class's key handling.
    if (!typeIntoCommandBox(event)) Screen::keyPressEvent(event);
}

void GameEnvironment::mousePressedOver(QWidget* control) {
    // A press over the room description or a transcript line marks a drag, holding back the
    // hand-over until the release.
    if (textBoxOf(control)) selecting_ = true;
}

void GameEnvironment::mouseReleasedOver(QWidget* control) {
    if (!textBoxOf(control)) return;
    selecting_ = false;
    handOverSelection();
}

void GameEnvironment::selectionChanged(QTextEdit* box) {
    selectedWord = box->textCursor()
                       .selectedText()
                       .replace(QChar::ParagraphSeparator, QLatin1Char(' '))
                       .trimmed();
    // While the mouse still drags, the selection is not finished.
    if (!selecting_) handOverSelection();
}

void GameEnvironment::handOverSelection() {
    if (selectedWord.isEmpty()) return;
    const QString word = selectedWord;
    // selectedWord is cleared before the hand-over. A selection change and a release for the same
    // selection then hand the word over only once.
    selectedWord.clear();
    shell_.handWordToDictionary(MainScreen::game, word);
}

}  // namespace marrowick::shell
