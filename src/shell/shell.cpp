/*
 * Opens, replaces and closes the screens and dialogs inside the one frame window, and decides
 * whether the game screen has the keyboard. Each screen is held by a QPointer and replaced the
 * same way: the old one is dismissed, and a new one is built with the frame as parent, centred,
 * then shown or kept hidden. The accessors return null for a dismissed screen as well as a deleted
 * one. The dialogs' order on the frame tells which one is on top, which activateGame and
 * openFigurine rely on. A critical error ends the program through programEnded.
 */
#include "shell/shell.hpp"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

#include "dictionary/lesson.hpp"
#include "saves/savedgame.hpp"
#include "shell/about.hpp"
#include "shell/control.hpp"
#include "shell/dictscreen.hpp"
#include "shell/endscreen.hpp"
#include "shell/figurine.hpp"
#include "shell/frame.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/loadsave.hpp"
#include "shell/mapscreen.hpp"
#include "shell/menu.hpp"
#include "shell/speaker.hpp"
#include "shell/speechcache.hpp"
#include "shell/splash.hpp"
#include "shell/style.hpp"
#include "shell/tips.hpp"
#include "turn/game.hpp"

namespace marrowick::shell {

// Speech starts with a silent speaker until setSpeaker replaces it.
Shell::Shell(GameFolder gameFolder, bool windowed)
    : folder_(std::move(gameFolder)),
      windowed_(windowed),
      control_(new Control),
      frame_(new FrameWindow(*this)),
      speaker_(std::make_unique<SilentSpeaker>()) {
    installGameLook();
    // Parented to the shell so that it is deleted with it.
    control_->setParent(this);
    frame_->resize(1024, 768);
}

Shell::~Shell() {
    delete splash_;
    // The screens are children of the frame and are deleted with it.
    delete frame_;
}

Splash* Shell::splash() const {
    return splash_;
}
QMessageBox* Shell::criticalErrorBox() const {
    return criticalBox_;
}

// A screen that has been dismissed is gone for everyone, even before Qt deletes it.
template <typename T>
static T* open(const QPointer<T>& screen) {
    return screen && !screen->dismissed() ? screen.data() : nullptr;
}

IntroScreen* Shell::intro() const {
    return open(intro_);
}
GameEnvironment* Shell::game() const {
    return open(game_);
}
EndScreen* Shell::endScreen() const {
    return open(end_);
}
Menu* Shell::menu() const {
    return open(menu_);
}
Quit* Shell::quit() const {
    return open(quit_);
}
LoadSave* Shell::loadSave() const {
    return open(loadSave_);
}
Map* Shell::map() const {
    return open(map_);
}
Tips* Shell::tips() const {
    return open(tips_);
}
About* Shell::about() const {
    return open(about_);
}
FigurineWindow* Shell::figurine() const {
    return open(figurine_);
}
DictionaryScreen* Shell::dictionary() const {
    return open(dictionary_);
}

template <typename T>
void Shell::destroy(QPointer<T>& screen) {
    // dismiss only hides the screen and schedules its deletion; clearing the pointer makes the
    // accessor and a second destroy see nothing at once.
    if (screen) screen->dismiss();
    screen = nullptr;
}

void Shell::start() {
    // Leftovers are removed first, before the splash opens.
    removeWriteLeftovers(folder_);
    splash_ = new Splash(*this);
    splash_->show();
    splash_->raise();
}

void Shell::showFrame() {
    if (windowed_) {
        frame_->resize(1024, 768);
        frame_->show();
    } else {
        frame_->showFullScreen();
    }
    frame_->activateWindow();
}

// Integer halves: a 400 x 300 screen in a 1024 x 768 frame lands at (312, 234).
void Shell::centre(QWidget* screen) const {
    screen->move(frame_->width() / 2 - screen->width() / 2,
                 frame_->height() / 2 - screen->height() / 2);
}

// ---------------------------------------------------------------- main screens

IntroScreen* Shell::createIntro() {
    // At most one intro exists; it starts hidden until showIntro shows it.
    destroy(intro_);
    intro_ = new IntroScreen(*this, frame_);
    centre(intro_);
    intro_->hide();
    return intro_;
}

IntroScreen* Shell::showIntro() {
    // A dismissed intro counts as gone, so it is built anew.
    if (!intro()) createIntro();
    intro_->show();
    intro_->raise();
    intro_->activate();
    return intro_;
}

GameEnvironment* Shell::createGame() {
    destroy(game_);
    game_ = new GameEnvironment(*this, frame_);
    centre(game_);
    game_->show();
    game_->raise();
    // A local pointer, because the calls below can replace or clear game_ while this screen must
    // still be handled and returned.
    QPointer<GameEnvironment> created = game_;
    // The keyboard starts in the command box; in the prologue the focus timer does
    // not put it there, yet the first thing asked of the player is to type.
    created->txtEnterCommand->setFocus();
    if (!created->stopped()) created->activate();
    created->runEngineRequests();
    return created;
}

void Shell::startNewGame() {
    createGame();
    destroy(intro_);
}

void Shell::startGameForLoad() {
    // The start mode is set and the load dialog prepared, hidden, before the game screen is built,
    // so both are in place while it is constructed and runs its first engine requests.
    control_->gameStart = GameStart::loadChosen;
    prepareLoadSave(LoadSaveMode::load);
    createGame();
    if (game_) game_->stopFocusTimer();
    destroy(intro_);
}

void Shell::leaveGame() {
    // The intro is shown first; the figurine and the tips go together with the game.
    showIntro();
    destroy(figurine_);
    destroy(game_);
    destroy(tips_);
}

void Shell::endGame() {
    destroy(end_);
    end_ = new EndScreen(*this, frame_);
    // The score is read before destroy(game_) below clears the pointer; in the other order the end
    // screen would get no score.
    if (game_) end_->setFinalScore(game_->game().world.score);
    centre(end_);
    deactivateGame();
    control_->mainScreen = MainScreen::end;
    destroy(figurine_);
    destroy(tips_);
    destroy(game_);
}

void Shell::leaveEndScreen() {
    showIntro();
    destroy(end_);
}

void Shell::reloadGame() {
    destroy(figurine_);
    destroy(game_);
    // Set before createGame so that the new game screen is built in this mode.
    control_->gameStart = GameStart::loadingSaved;
    createGame();
}

// ---------------------------------------------------------------- the game behind

// The game screen takes the keyboard back only when no dialog is left over it; with one
// still open it is merely usable again behind it.
void Shell::activateGame() {
    if (!game_ || game_->dismissed()) return;
    if (QWidget* dialog = topDialog()) {
        game_->setEnabled(true);
        // The keyboard stays where the player is typing in the dialog.
        QWidget* focused = QApplication::focusWidget();
        if (focused != dialog && !dialog->isAncestorOf(focused)) dialog->setFocus();
        return;
    }
    game_->activate();
}

std::vector<QWidget*> Shell::openDialogs() const {
    std::vector<QWidget*> open;
    // Only these dialogs count; the intro, game, end screen and figurine are never in the list.
    for (Screen* dialog :
         std::initializer_list<Screen*>{menu_, quit_, loadSave_, tips_, about_, map_, dictionary_})
        if (dialog && !dialog->dismissed() && dialog->isVisible()) open.push_back(dialog);
    // Sorted by their place among the frame's children, the order that raise and stackUnder keep,
    // so the last is the topmost and the first the lowest.
    const auto order = frame_->children();
    std::sort(open.begin(), open.end(),
              [&order](QWidget* a, QWidget* b) { return order.indexOf(a) < order.indexOf(b); });
    return open;
}

QWidget* Shell::topDialog() const {
    const auto open = openDialogs();
    return open.empty() ? nullptr : open.back();
}

void Shell::deactivateGame() {
    if (game_ && !game_->dismissed()) game_->deactivate();
}

// ---------------------------------------------------------------- dialogs

namespace {
void bringUp(QWidget* dialog) {
    dialog->show();
    dialog->raise();
    dialog->setFocus();
}
}  // namespace

Menu* Shell::openMenu() {
    // Each dialog opener replaces its old dialog and deactivates the game before building the new
    // one; openTips, unlike the others, leaves the game as it is.
    destroy(menu_);
    deactivateGame();
    menu_ = new Menu(*this, frame_);
    centre(menu_);
    bringUp(menu_);
    return menu_;
}

Quit* Shell::openQuit() {
    destroy(quit_);
    deactivateGame();
    quit_ = new Quit(*this, frame_);
    centre(quit_);
    bringUp(quit_);
    return quit_;
}

LoadSave* Shell::prepareLoadSave(LoadSaveMode mode) {
    // Built hidden; openLoadSave or showPreparedLoadSave shows it.
    destroy(loadSave_);
    loadSave_ = new LoadSave(*this, mode, frame_);
    centre(loadSave_);
    loadSave_->hide();
    return loadSave_;
}

LoadSave* Shell::openLoadSave(LoadSaveMode mode) {
    deactivateGame();
    prepareLoadSave(mode);
    bringUp(loadSave_);
    return loadSave_;
}

void Shell::showPreparedLoadSave() {
    if (!loadSave_ || loadSave_->dismissed()) return;
    deactivateGame();
    bringUp(loadSave_);
}

Tips* Shell::openTips(bool backToGame) {
    destroy(tips_);
    tips_ = new Tips(*this, backToGame, frame_);
    centre(tips_);
    bringUp(tips_);
    return tips_;
}

About* Shell::openAbout(int tab) {
    destroy(about_);
    deactivateGame();
    about_ = new About(*this, frame_);
    about_->selectTab(tab);
    centre(about_);
    bringUp(about_);
    return about_;
}

Map* Shell::openMap() {
    destroy(map_);
    deactivateGame();
    map_ = new Map(*this, frame_);
    centre(map_);
    bringUp(map_);
    map_->activate();
    // The player can write at once.
    map_->txtNotes->setFocus();
    return map_;
}

FigurineWindow* Shell::openFigurine(int colourCode) {
    // The old figurine goes even when there is no game, and then none replaces it.
    destroy(figurine_);
    if (!game()) return nullptr;
    figurine_ = new FigurineWindow(*this, colourCode, frame_);
    figurine_->place();
    figurine_->show();
    // Over the game, but under a dialog that the same turn opened: the picture must not
    // hide the map's notes or the save dialog's buttons.
    const auto dialogs = openDialogs();
    // Under the lowest open dialog, and so below all of them: with a menu and a map open it sits
    // under whichever of the two was stacked first.
    if (dialogs.empty())
        figurine_->raise();
    else
        figurine_->stackUnder(dialogs.front());
    return figurine_;
}

DictionaryScreen* Shell::openDictionary(MainScreen opener, const QString& word) {
    // An open dictionary is closed through its own closeWindow, not destroy, and the pointer is
    // then replaced.
    if (DictionaryScreen* open = dictionary()) open->closeWindow();
    dictionary_ = new DictionaryScreen(*this, opener, frame_);
    centre(dictionary_);
    dictionary_->searchBox->setText(word);
    bringUp(dictionary_);
    dictionary_->activate();
    return dictionary_;
}

void Shell::handWordToDictionary(MainScreen opener, const QString& word) {
    // An empty word opens nothing and emits nothing; otherwise the signal goes out before the
    // dialog opens.
    if (word.isEmpty()) return;
    emit wordForDictionary(word);
    openDictionary(opener, word);
}

void Shell::reportLessonNotSaved(const QString& reason) {
    // A new report replaces an earlier box still open, so at most one shows.
    if (lessonBox_) lessonBox_->close();
    // An empty reason gets a message that names kLessonFile.
    const QString what =
        reason.isEmpty()
            ? QStringLiteral("The words added to the lesson could not be saved in ") +
                  QString::fromLatin1(kLessonFile.data(), kLessonFile.size()) + QLatin1Char('.')
            : reason;
    lessonBox_ = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Marrowick"),
        what + QStringLiteral("\nPlease check that the game folder can be written to."),
        QMessageBox::Ok, frame_);
    // Shown as plain text, never as markup; open() lets the program go on behind the box.
    lessonBox_->setTextFormat(Qt::PlainText);
    lessonBox_->setAttribute(Qt::WA_DeleteOnClose);
    lessonBox_->open();
}

QMessageBox* Shell::lessonErrorBox() const {
    return lessonBox_;
}

void Shell::setSpeaker(std::unique_ptr<Speaker> speaker) {
    speaker_ = std::move(speaker);
}

void Shell::setSpeech(std::unique_ptr<SpeechCache> speech) {
    speech_ = std::move(speech);
}

// ---------------------------------------------------------------- the end

void Shell::criticalError() {
    // Only the first critical error shows a box; closing it in any way ends the program.
    if (criticalBox_) return;
    deactivateGame();
    criticalBox_ =
        new QMessageBox(QMessageBox::Critical, QStringLiteral("Marrowick"),
                        QString::fromLatin1(kCriticalErrorMessage), QMessageBox::Ok, frame_);
    criticalBox_->setAttribute(Qt::WA_DeleteOnClose);
    connect(criticalBox_, &QMessageBox::finished, this, &Shell::endProgram);
    criticalBox_->open();
}

void Shell::endProgram() {
    // programEnded is emitted at most once, however often this is called.
    if (ended_) return;
    ended_ = true;
    emit programEnded();
}

}  // namespace marrowick::shell
