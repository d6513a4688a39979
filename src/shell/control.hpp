#pragma once
// frmControl: the store of flags and pictures that every screen shares. It is never
// shown; it lives from start-up to the end of the program.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace marrowick::shell {

// The main screen that is open: the one the dialogs and the dictionary lie over.
enum class MainScreen { none, intro, game, end };

// How the next game screen starts its game.
enum class GameStart {
    newGame,
    // The intro's Load Game: a new game behind the load dialog, which shows first.
    loadChosen,
    // A saved game was copied into the quick save: the new game screen reads it.
    loadingSaved,
};

// How far the program has come since it started.
enum class StartUp { starting, introCreated, gameCreated };

class Control : public QObject {
    Q_OBJECT
  public:
    Control();

    MainScreen mainScreen = MainScreen::none;
    GameStart gameStart = GameStart::newGame;
    StartUp startUp = StartUp::starting;
    bool chkNotes = false;     // the map changed the notes
    bool chkTipShown = false;  // the tip window has opened since the intro screen

    // Pictures, drawn at the size asked for and kept.
    QPixmap picBck(QSize size);
    QPixmap picBck2(QSize size);
    // Null for rooms without a picture; a scene the room record names for the room's
    // state is drawn instead of its own when the program has it.
    QPixmap picRm(int room, QSize size, const QString& scene = {});
    QPixmap figurine(int colourCode, QSize size);
    QPixmap imgButt(int button, bool underMouse, QSize size);  // buttons 1 to 4, faces a / b
    QPixmap picture(const QString& resourcePath, QSize size);

  private:
    QHash<QString, QPixmap> cache_;
};

}  // namespace marrowick::shell
