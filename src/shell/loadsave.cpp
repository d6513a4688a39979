/*
 * One dialog serves both saving and loading, chosen by the mode. Each slot row shows that slot
 * file's label. Clicking a row or pressing its digit or F-key chooses it, highlights it and
 * enables the action button. Saving copies the game's quick save into the chosen slot; loading
 * checks the slot, copies it into the quick save and asks the shell to reload the game. Each path
 * through act and cancel ends with shell_.activateGame.
 */
#include "shell/loadsave.hpp"

#include <QPainter>

#include "saves/savedgame.hpp"
#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/pictures.hpp"
#include "shell/style.hpp"
#include "turn/game.hpp"

namespace marrowick::shell {

namespace {

const QString kSaveTitle = QStringLiteral("Save the Game");
const QString kLoadTitle = QStringLiteral("Load a Saved Game");
const QString kSavedTitle = QStringLiteral("Game Saved Successfully!");
const QString kLoadedTitle = QStringLiteral("Game Loaded Successfully!");

// What a slot row shows. A slot file that is missing reads as empty: the four files
// come with the game, and saving into a missing one creates it.
QString slotText(const GameFolder& folder, int slot) {
    const auto label = readSlotLabel(folder.resolve(slotPath(slot)));
    return label ? fromGame(slotLabelText(*label)) : fromGame(kEmptySlot);
}

}  // namespace

LoadSave::LoadSave(Shell& shell, LoadSaveMode mode, QWidget* frame)
    : Screen(shell, QStringLiteral("frmLoadSave"), QSize(331, 225), frame), mode_(mode) {
    setBackground(shell_.control().picBck2(size()));
    // Stops the game screen's focus timer so that it does not pull the keyboard back into the
    // command box while the dialog is open.
    if (GameEnvironment* game = shell_.game()) game->stopFocusTimer();
    const bool saving = mode == LoadSaveMode::save;

    lblCaption = new QLabel(saving ? kSaveTitle : kLoadTitle, this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(0, 8, width(), 26);
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setFont(arial(14.25, true));
    setColours(lblCaption, colours::lightOrange());

    lblClose = addCloseMark(18, 4, 10);

    lblLittleLbl = new QLabel(
        saving ? QStringLiteral("Save as:") : QStringLiteral("Saved games available:"), this);
    lblLittleLbl->setObjectName(QStringLiteral("lblLittleLbl"));
    lblLittleLbl->setGeometry(18, 42, 250, 18);
    lblLittleLbl->setFont(arial(9.75, true));
    setColours(lblLittleLbl, colours::lightOrange());

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Slot 1 sits at y 64 and slot 2 at y 92, each row 24 tall. Both the number cell and the
        // label cell choose the slot.
        const int y = 64 + (slot - 1) * 28;
        lbl[slot] = new ClickLabel(QStringLiteral(" %1:").arg(slot), this);
        lbl[slot]->setObjectName(QStringLiteral("lbl%1").arg(slot));
        lbl[slot]->setGeometry(18, y, 32, 24);
        lblSlot[slot] = new ClickLabel(slotText(shell_.folder(), slot), this);
        lblSlot[slot]->setObjectName(QStringLiteral("lblSlot%1").arg(slot));
        lblSlot[slot]->setGeometry(50, y, 263, 24);
        for (ClickLabel* label : {lbl[slot], lblSlot[slot]}) {
            label->setFont(arial(12, true));
            // slot is captured by value, so each row's click chooses its own slot.
            connect(label, &ClickLabel::clicked, this, [this, slot] { chooseSlot(slot); });
        }
    }
    showRowsNormal();

    lblSaveLoad = new ClickLabel(saving ? QStringLiteral("Save") : QStringLiteral("Load"), this);
    lblSaveLoad->setObjectName(QStringLiteral("lblSaveLoad"));
    lblSaveLoad->setGeometry(46, 186, 104, 26);
    lblCancel = new ClickLabel(QStringLiteral("Cancel"), this);
    lblCancel->setObjectName(QStringLiteral("lblCancel"));
    lblCancel->setGeometry(181, 186, 104, 26);
    for (ClickLabel* button : {lblSaveLoad, lblCancel}) {
        button->setAlignment(Qt::AlignCenter);
        button->setFont(arial(12, true));
        setColours(button, colours::lightOrange(), colours::buttonBack());
    }
    // The action button stays disabled until a slot is chosen.
    setCanAct(false);

    connect(lblSaveLoad, &ClickLabel::clicked, this, &LoadSave::act);
    connect(lblCancel, &ClickLabel::clicked, this, &LoadSave::cancel);
    connect(lblClose, &ClickLabel::clicked, this, &LoadSave::cancel);

    auto focused = [this](int button) {
        return [this, button] { return focusedButton_ == button; };
    };
    // Escape cancels in any state. Return works the button that has the painted focus. Left and
    // Tab move to the action button only when it is enabled, so the focus never rests on a
    // disabled Save or Load. Tab from the action button wraps back to Cancel.
    keys_ = KeyTable{
        {{Qt::Key_Escape}, nullptr, [this] { cancel(); }},
        {{Qt::Key_Return}, focused(cancelButton), [this] { cancel(); }},
        {{Qt::Key_Return}, focused(actionButton), [this] { act(); }},
        {{Qt::Key_Left},
         [this] { return focusedButton_ == cancelButton && canAct(); },
         [this] { focusButton(actionButton); }},
        {{Qt::Key_Right}, focused(actionButton), [this] { focusButton(cancelButton); }},
        {{Qt::Key_Tab},
         [this] { return focusedButton_ == cancelButton && canAct(); },
         [this] { focusButton(actionButton); }},
        {{Qt::Key_Tab}, focused(actionButton), [this] { focusButton(cancelButton); }},
        {{Qt::Key_F1, Qt::Key_1}, nullptr, [this] { chooseSlot(1); }},
        {{Qt::Key_F2, Qt::Key_2}, nullptr, [this] { chooseSlot(2); }},
        {{Qt::Key_F3, Qt::Key_3}, nullptr, [this] { chooseSlot(3); }},
        {{Qt::Key_F4, Qt::Key_4}, nullptr, [this] { chooseSlot(4); }},
        {{Qt::Key_F9, Qt::Key_F10}, nullptr, [this] { cancel(); }},
    };
    watchControls();
    // The focus starts on Cancel because no slot is chosen yet.
    focusButton(cancelButton);
}

bool LoadSave::loadMode() const {
    return mode_ == LoadSaveMode::load;
}

bool LoadSave::canAct() const {
    // Whether the action button is enabled is kept only in its text colour: light orange means
    // enabled and dark red disabled, and setCanAct writes it.
    return textColour(lblSaveLoad) == colours::lightOrange();
}

void LoadSave::setCanAct(bool can) {
    setColours(lblSaveLoad, can ? colours::lightOrange() : colours::darkRed(),
               colours::buttonBack());
}

void LoadSave::showRowsNormal() {
    // Clears any row highlight, since chooseSlot highlights a row by swapping its colours.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        for (QWidget* label :
             {static_cast<QWidget*>(lbl[slot]), static_cast<QWidget*>(lblSlot[slot])})
            setColours(label, colours::lightCyan(), Qt::black);
}

void LoadSave::focusButton(int button) {
    // This focus is drawn only by paintEvent, not by Qt's keyboard focus, so a repaint is needed.
    focusedButton_ = button;
    update();
}

// The pointer files are read each time they are set; a missing file leaves the arrow.
void LoadSave::setPointerFromFile(QWidget* control, std::string_view gamePath) {
    if (auto cursor = loadCursorFile(shell_.folder(), gamePath))
        control->setCursor(*cursor);
    else
        control->setCursor(Qt::ArrowCursor);
}

void LoadSave::chooseSlot(int slot) {
    // The no-drop pointer is set first, so a refused choice leaves it on the action button.
    setPointerFromFile(lblSaveLoad, kNoDropCursor);
    // After a successful save, no other slot can be chosen.
    if (saved_) return;
    // In load mode an empty slot is refused, and chosenSlot_ keeps its earlier value.
    if (loadMode() && lblSlot[slot]->text() == fromGame(kEmptySlot)) return;
    showRowsNormal();
    lblCancel->setText(QStringLiteral("Cancel"));
    setColours(lbl[slot], Qt::black, colours::lightCyan());
    setColours(lblSlot[slot], Qt::black, colours::lightCyan());
    chosenSlot_ = slot;
    setCanAct(true);
    setPointerFromFile(lblSaveLoad, kPointCursor);
    focusButton(actionButton);
}

void LoadSave::act() {
    const GameFolder& folder = shell_.folder();
    const auto quick = readSlotLabel(folder.resolveWritable(paths::quickSave));
    // A save needs an enabled button, save mode and no save yet. The label was read from the quick
    // save above because it is both the copy's source and the row's new text.
    if (canAct() && !loadMode() && !saved_) {
        // A copy that fails must not look like a saved game: the row keeps what the slot
        // holds and the player can try again or cancel.
        if (!quick || !copyQuickSaveToSlot(folder, chosenSlot_)) {
            lblSlot[chosenSlot_]->setText(slotText(folder, chosenSlot_));
            lblCaption->setText(QStringLiteral("The game could not be saved!"));
            shell_.activateGame();
            return;
        }
        lblSlot[chosenSlot_]->setText(fromGame(slotLabelText(*quick)));
        // With saved_ set and the button disabled, further clicks and choices do nothing, and
        // Cancel now reads Exit.
        setCanAct(false);
        showRowsNormal();
        lblCancel->setText(QStringLiteral("Exit"));
        lblCaption->setText(kSavedTitle);
        saved_ = true;
    } else if (canAct() && loadMode()) {
        setCanAct(false);
        // The slot is checked whole before the quick save is touched: a slot that cannot
        // be loaded is reported and the game behind the dialog goes on as it was.
        GameEnvironment* game = shell_.game();
        Text problem;
        // With no game screen, or with its game stopped, nothing is written: the copy counts as
        // notWritten and only the caption reports it. problem is filled by the copy and shown only
        // when the slot is refused.
        const SlotCopy copy =
            game && !game->stopped()
                ? copySlotToQuickSave(folder, chosenSlot_, game->game().world, problem)
                : SlotCopy::notWritten;
        if (copy != SlotCopy::copied) {
            lblCaption->setText(QStringLiteral("The game could not be loaded!"));
            if (copy == SlotCopy::refused) showNotice(this, fromGame(cannotLoadMessage(problem)));
            // The button is enabled again so the player can retry or pick another slot.
            setCanAct(true);
            shell_.activateGame();
            return;
        }
        showRowsNormal();
        lblCancel->setText(QStringLiteral("Exit"));
        lblCaption->setText(kLoadedTitle);
        // The dialog is dismissed before the shell reloads the game.
        dismiss();
        shell_.reloadGame();
    }
    // Also reached when the button was disabled, so such a click only hands control back to the
    // game.
    shell_.activateGame();
}

void LoadSave::cancel() {
    // Any pending start mode is replaced by newGame before the dialog closes.
    shell_.control().gameStart = GameStart::newGame;
    dismiss();
    shell_.activateGame();
}

void LoadSave::mouseMovedOver(QWidget* control, QPoint) {
    // Only in load mode, and only over a row or the dialog itself, do empty slots get the no-drop
    // pointer, with the pointer files read again on each such move.
    if (!loadMode()) return;
    bool overRow = control == this;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        overRow = overRow || control == lbl[slot] || control == lblSlot[slot];
    if (!overRow) return;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (lblSlot[slot]->text() == fromGame(kEmptySlot)) {
            setPointerFromFile(lbl[slot], kNoDropCursor);
            setPointerFromFile(lblSlot[slot], kNoDropCursor);
        }
}

void LoadSave::paintEvent(QPaintEvent* event) {
    Screen::paintEvent(event);
    QPainter painter(this);
    // Frames each button 3 pixels out at the top and left and 2 at the bottom and right, 2 pixels
    // thick when focused. For Save at 46,186 size 104x26, the frame runs from 43,183 to 151,213.
    for (auto [button, number] :
         {std::pair{lblSaveLoad, int(actionButton)}, std::pair{lblCancel, int(cancelButton)}}) {
        painter.setPen(QPen(colours::lightOrange(), focusedButton_ == number ? 2 : 1));
        painter.drawRect(button->geometry().adjusted(-3, -3, 2, 2));
    }
}

}  // namespace marrowick::shell
