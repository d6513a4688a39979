#pragma once
// Plays the dictionary's recordings: one WAV file at a time, once, to its end. The
// caller never waits: `finished` tells when the recording is over, or that it could not
// be played at all, so the screen keeps painting meanwhile.
//
// Where the files come from is the caller's business: a recording of the dictionary or
// one made for the moment, anything that is a WAV file.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QSoundEffect;

namespace marrowick::shell {

class Speaker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Starts `wavPath` (a path of this machine) unless a recording is playing already;
    // whether it started.
    bool play(const QString& wavPath);
    bool playing() const { return playing_; }
    // Silences what is playing now; `finished` follows.
    void stop();

  signals:
    void finished();

  protected:
    virtual void start(const QString& wavPath) = 0;
    virtual void halt() = 0;
    // The back ends report the end of a recording (or a failure) here, at most once per
    // recording; `finished` is emitted from the event loop.
    void ended();

  private:
    bool playing_ = false;
    int recording_ = 0;  // counts the recordings, so that a late end of one is ignored
};

// Plays nothing and keeps a list of what it was asked to play; each "recording" lasts
// `lengthMs`. For the tests and for machines without sound.
class SilentSpeaker : public Speaker {
    Q_OBJECT
  public:
    explicit SilentSpeaker(int lengthMs = 0, QObject* parent = nullptr);
    QStringList played;

  protected:
    void start(const QString& wavPath) override;
    void halt() override;

  private:
    QTimer length_;
};

// The machine's sound output through Qt Multimedia. Without a sound device, or with a
// file it cannot read, it is silent and reports the end at once.
class SoundSpeaker : public Speaker {
    Q_OBJECT
  public:
    explicit SoundSpeaker(QObject* parent = nullptr);
    ~SoundSpeaker() override;

  protected:
    void start(const QString& wavPath) override;
    void halt() override;

  private:
    void statusChanged();
    void playingChanged();

    std::unique_ptr<QSoundEffect> effect_;
    // A back end that never reports must not keep the dictionary waiting for ever.
    QTimer watchdog_;
    bool started_ = false;
};

}  // namespace marrowick::shell
