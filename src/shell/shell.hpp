#pragma once
// The program as a whole: the frame window mdiBlack, the store frmControl and every
// screen, and the ways one screen leads to another. Screens ask the shell; the shell
// creates, shows, activates and destroys them.

#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "world/files.hpp"

class QMessageBox;

namespace marrowick::shell {

class About;
class Control;
class DictionaryScreen;
class EndScreen;
class FigurineWindow;
class FrameWindow;
class GameEnvironment;
class IntroScreen;
class LoadSave;
class Map;
class Menu;
class Quit;
class Speaker;
class SpeechCache;
class Splash;
class Tips;
enum class MainScreen;

enum class LoadSaveMode { save, load };

class Shell : public QObject {
    Q_OBJECT
  public:
    explicit Shell(GameFolder gameFolder, bool windowed = false);
    explicit Shell(std::filesystem::path gameFolder, bool windowed = false)
        : Shell(GameFolder(std::move(gameFolder)), windowed) {}
    ~Shell() override;

    const GameFolder& folder() const { return folder_; }
    Control& control() { return *control_; }
    FrameWindow* frame() const { return frame_; }

    // Start-up: the splash, which leads to the frame and the intro screen.
    void start();
    void showFrame();

    // The screens that are open now, null for those that are not.
    Splash* splash() const;
    IntroScreen* intro() const;
    GameEnvironment* game() const;
    EndScreen* endScreen() const;
    Menu* menu() const;
    Quit* quit() const;
    LoadSave* loadSave() const;
    Map* map() const;
    Tips* tips() const;
    About* about() const;
    FigurineWindow* figurine() const;
    DictionaryScreen* dictionary() const;

    // ---- Main screens
    IntroScreen* createIntro();  // created, not shown
    IntroScreen* showIntro();    // created if need be, and shown
    void startNewGame();         // intro: START THE GAME
    void startGameForLoad();     // intro: Load Game
    void leaveGame();            // quit: YES
    void endGame();              // the game was won
    void leaveEndScreen();       // end screen: EXIT
    void reloadGame();           // a saved game was copied into the quick save
    GameEnvironment* createGame();

    // ---- The game screen behind a dialog
    void activateGame();
    void deactivateGame();
    // The highest dialog that is open, if any.
    QWidget* topDialog() const;
    // The open dialogs, lowest first.
    std::vector<QWidget*> openDialogs() const;

    // ---- Dialogs
    Menu* openMenu();
    Quit* openQuit();
    LoadSave* openLoadSave(LoadSaveMode mode);
    LoadSave* prepareLoadSave(LoadSaveMode mode);  // created, shown later
    void showPreparedLoadSave();
    Tips* openTips(bool backToGame);
    About* openAbout(int tab = 0);  // on that tab of the help pages
    // The map works on the quick save, which its opener has written.
    Map* openMap();
    FigurineWindow* openFigurine(int colourCode);

    // The dictionary window, with a word to search at once or with an empty search
    // box; an open one closes first. The opener is disabled until the window closes.
    DictionaryScreen* openDictionary(MainScreen opener, const QString& word = {});
    // A word selected in the game's text or a story: the dictionary opens on it.
    void handWordToDictionary(MainScreen opener, const QString& word);
    // The words added to the lesson could not be written: the player is told.
    void reportLessonNotSaved(const QString& reason);
    QMessageBox* lessonErrorBox() const;

    // The recordings of the dictionary play through this; silent until the program
    // gives it the machine's sound output.
    Speaker& speaker() { return *speaker_; }
    void setSpeaker(std::unique_ptr<Speaker> speaker);
    // Speaks the words the dictionary has no recording of; none (no speaker icon for
    // them) until the program gives it one.
    SpeechCache* speech() { return speech_.get(); }
    void setSpeech(std::unique_ptr<SpeechCache> speech);

    // "Critical error has occured.": a message box, and the end once it is dismissed.
    void criticalError();
    QMessageBox* criticalErrorBox() const;
    // The program ends at once; nothing is saved.
    void endProgram();

    // Places a child screen in the middle of the frame.
    void centre(QWidget* screen) const;

  signals:
    void programEnded();
    void wordForDictionary(const QString& word);

  private:
    template <typename T>
    void destroy(QPointer<T>& screen);

    GameFolder folder_;
    bool windowed_;
    Control* control_;
    FrameWindow* frame_;
    QPointer<Splash> splash_;
    QPointer<IntroScreen> intro_;
    QPointer<GameEnvironment> game_;
    QPointer<EndScreen> end_;
    QPointer<Menu> menu_;
    QPointer<Quit> quit_;
    QPointer<LoadSave> loadSave_;
    QPointer<Map> map_;
    QPointer<Tips> tips_;
    QPointer<About> about_;
    QPointer<FigurineWindow> figurine_;
    QPointer<DictionaryScreen> dictionary_;
    QPointer<QMessageBox> lessonBox_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<SpeechCache> speech_;
    QPointer<QMessageBox> criticalBox_;
    bool ended_ = false;
};

}  // namespace marrowick::shell
