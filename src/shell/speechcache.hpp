#pragma once
// Recordings made on demand for the words the dictionary has none of: the word is
// spoken by the voice the dictionary's own recordings were made with, trimmed, measured
// and levelled by sox the same way, and kept in a folder of the player's (never in the
// game folder), so that it is made only once.
//
// The programs run without a shell, one at a time, and the caller never waits:
// `ready` or `failed` follows each request from the event loop. Only plain words are
// spoken: letters, with an apostrophe or a hyphen between them.

#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>

namespace marrowick::shell {

class SpeechCache : public QObject {
    Q_OBJECT
  public:
    enum class Accent { American, British };
    Q_ENUM(Accent)

    // How one accent's raw recording is made: `program` with `arguments`, where
    // "{wav}" stands for the file to write and "{word}" for the word; with
    // `wordOnInput` the word is written to the program's standard input instead.
    struct Voice {
        QString program;
        QStringList arguments;
        bool wordOnInput = false;
    };

    // The voices of the dictionary's recordings and the player's cache folder.
    explicit SpeechCache(QObject* parent = nullptr);
    // Other voices and folder: for the tests.
    SpeechCache(Voice american, Voice british, QString folder, QObject* parent = nullptr);
    ~SpeechCache() override;

    // The voices of the dictionary's recordings, as content/dictionary/voices.txt names
    // them.
    static Voice americanVoice();
    static Voice britishVoice();
    // The lines "name value..." of a voices file, comments from "#" left out.
    static QHash<QString, QStringList> readVoiceSettings(QByteArrayView text);
    static QString defaultFolder();

    // Letters only, an apostrophe or hyphen between two of them, at most 40 characters.
    static bool isPlainWord(const QString& word);
    // The file name of a word's recording in an accent: "house.am.wav",
    // "o_clock.br.wav"; empty for a word that is not plain.
    static QString fileName(const QString& word, Accent accent);

    QString folder() const { return folder_; }
    // The recording kept from an earlier request, or empty.
    QString cached(const QString& word, Accent accent) const;
    // Asks for a recording. False, and nothing follows, for a word that is not plain;
    // otherwise `ready` (at once from the event loop when the recording is kept already)
    // or `failed` follows once.
    bool request(const QString& word, Accent accent);
    // How many recordings this cache has had the engines make.
    int made() const { return made_; }

  signals:
    void ready(const QString& word, marrowick::shell::SpeechCache::Accent accent,
               const QString& wavPath);
    void failed(const QString& word, marrowick::shell::SpeechCache::Accent accent);

  private:
    struct Job {
        QString word;
        Accent accent;
    };
    void startNext();
    void runStep(const QString& program, const QStringList& arguments, const QString& input);
    void stepEnded(bool ok);
    bool startTrimming();
    bool startLevelling();
    void finishJob(bool ok);
    QString pathOf(const QString& word, Accent accent) const;
    QString stagePath(const Job& job, const QString& ending) const;

    Voice american_;
    Voice british_;
    QString folder_;
    std::deque<Job> queue_;
    std::unique_ptr<QProcess> process_;
    QTimer watchdog_;
    enum class Step { Idle, Voice, Trimming, Levelling };
    Step step_ = Step::Idle;
    int made_ = 0;
};

}  // namespace marrowick::shell
