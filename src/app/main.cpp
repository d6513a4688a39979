// marrowick: the desktop program. Run it with the game folder as the working folder.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStyleFactory>
#include <filesystem>

#include "shell/shell.hpp"
#include "shell/speaker.hpp"
#include "shell/speechcache.hpp"
#include "shell/style.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.svg")));
    // One look on every desktop: the screens paint their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    marrowick::shell::installFontSubstitutes();

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Marrowick, a text adventure for learners of English. Start it in the "
                       "game folder."));
    options.addHelpOption();
    const QCommandLineOption windowed(
        QStringLiteral("windowed"),
        QStringLiteral("Show the game in an ordinary 1024 x 768 window instead of full screen."));
    options.addOption(windowed);
    options.process(app);

    marrowick::shell::Shell shell(std::filesystem::current_path(), options.isSet(windowed));
    shell.setSpeaker(std::make_unique<marrowick::shell::SoundSpeaker>());
    shell.setSpeech(std::make_unique<marrowick::shell::SpeechCache>());
    QObject::connect(&shell, &marrowick::shell::Shell::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    shell.start();
    return app.exec();
}
