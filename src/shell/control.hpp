#pragma once
// frmControl: the store of flags and pictures that every screen shares. It is never
// shown; it lives from start-up to the end of the program.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace marrowick::shell {

class Control : public QObject {
    Q_OBJECT
  public:
    Control();

    // The current main screen: "IntroScreen", "GameEnvironment" or "EndScreen".
    QString lblOpWin = QStringLiteral("opened win");
    // "" normally, "Load" for a game started by the intro's Load Game, "Loading..."
    // while a saved game is read into a new game screen.
    QString lblHidden;
    // "1" while the program starts, "2" once a game screen has been created.
    QString lblIntro;
    bool chkNotes = false;     // the map changed the notes
    bool chkTipShown = false;  // the tip window has opened since the intro screen
    bool optIPA = true;        // transcription style of the dictionary; nothing changes it
    bool optCFA = false;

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
