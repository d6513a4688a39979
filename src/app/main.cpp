// marrowick: the desktop program. Installed, it keeps the player's files in their own
// data folder and reads the game from the installation; run from a build folder, it
// plays in the working folder, which must be the game folder.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>
#include <filesystem>

#include "saves/playerfolder.hpp"
#include "saves/playerlock.hpp"
#include "shell/shell.hpp"
#include "shell/speaker.hpp"
#include "shell/speechcache.hpp"
#include "shell/style.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.svg")));
    marrowick::shell::installFontSubstitutes();

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Marrowick, a text adventure for learners of English."));
    options.addHelpOption();
    const QCommandLineOption windowed(
        QStringLiteral("windowed"),
        QStringLiteral("Show the game in an ordinary 1024 x 768 window instead of full screen."));
    options.addOption(windowed);
    options.process(app);

    std::string problem;
    auto folder =
        marrowick::chooseGameFolder(marrowick::programFolder(), MARROWICK_DATA_FROM_BIN, problem);
    if (!folder) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Marrowick"),
            QStringLiteral("The game cannot start: %1").arg(QString::fromStdString(problem)));
        return 1;
    }
    // One program at a time in a player's folder; the text front end takes the same lock.
    QLockFile lock(QString::fromStdString(marrowick::lockFilePath(folder->root()).string()));
    if (!lock.tryLock(0)) {
        QMessageBox::warning(nullptr, QStringLiteral("Marrowick"),
                             QString::fromUtf8(marrowick::kAlreadyRunning.data(),
                                               marrowick::kAlreadyRunning.size()));
        return 1;
    }
    marrowick::shell::Shell shell(std::move(*folder), options.isSet(windowed));
    shell.setSpeaker(std::make_unique<marrowick::shell::SoundSpeaker>());
    shell.setSpeech(std::make_unique<marrowick::shell::SpeechCache>());
    QObject::connect(&shell, &marrowick::shell::Shell::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    shell.start();
    return app.exec();
}
