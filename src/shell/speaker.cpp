/*
 * Drives one recording at a time through a back end: play marks the speaker busy, numbers the
 * recording and calls the back end's start. However a recording ends (its own end, stop, a failure
 * or a watchdog), it goes through ended, which clears the busy flag and queues finished for the
 * event loop. SilentSpeaker ends each recording with a timer. SoundSpeaker loads the file into a
 * QSoundEffect, guarded first by a loading limit and then by a playing limit.
 */
#include "shell/speaker.hpp"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace marrowick::shell {

bool Speaker::play(const QString& wavPath) {
    if (playing_) return false;
    // Set before start because a back end may call ended from inside start, as SoundSpeaker does
    // without a sound device, and ended does nothing unless playing_ is true.
    playing_ = true;
    ++recording_;
    start(wavPath);
    return true;
}

void Speaker::stop() {
    if (!playing_) return;
    halt();
    ended();
}

void Speaker::ended() {
    if (!playing_) return;
    playing_ = false;
    // The listener may start the next recording or close its window: neither belongs
    // inside the back end's own signal.
    const int recording = recording_;
    QMetaObject::invokeMethod(
        this,
        [this, recording] {
            // A newer recording started before this runs makes the counts differ. For example,
            // play A, stop, then play B at once: A's end is queued with 1 while recording_ is 2,
            // so no finished is emitted for A.
            if (recording == recording_ && !playing_) emit finished();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- silent

SilentSpeaker::SilentSpeaker(int lengthMs, QObject* parent) : Speaker(parent) {
    length_.setSingleShot(true);
    length_.setInterval(lengthMs);
    connect(&length_, &QTimer::timeout, this, &SilentSpeaker::ended);
}

void SilentSpeaker::start(const QString& wavPath) {
    played.append(wavPath);
    length_.start();
}

void SilentSpeaker::halt() {
    length_.stop();
}

// ---------------------------------------------------------------- Qt Multimedia

namespace {
constexpr int kLoadingMs = 5000;
constexpr int kLongestRecordingMs = 60000;
}  // namespace

SoundSpeaker::SoundSpeaker(QObject* parent) : Speaker(parent) {
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        halt();
        ended();
    });
}

SoundSpeaker::~SoundSpeaker() = default;

void SoundSpeaker::start(const QString& wavPath) {
    effect_.reset();
    started_ = false;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        ended();
        return;
    }
    // Only a regular file: the sound thread would wait for ever on a pipe.
    if (!QFileInfo(wavPath).isFile()) {
        ended();
        return;
    }
    effect_ = std::make_unique<QSoundEffect>();
    connect(effect_.get(), &QSoundEffect::statusChanged, this, &SoundSpeaker::statusChanged);
    connect(effect_.get(), &QSoundEffect::playingChanged, this, &SoundSpeaker::playingChanged);
    watchdog_.start(kLoadingMs);
    effect_->setSource(QUrl::fromLocalFile(wavPath));
    statusChanged();
}

void SoundSpeaker::halt() {
    watchdog_.stop();
    if (effect_) {
        effect_->disconnect(this);
        // Disconnected first so that stopping, or a late status change of this effect, cannot
        // reach statusChanged or playingChanged.
        effect_->stop();
    }
}

void SoundSpeaker::statusChanged() {
    if (!effect_ || started_) return;
    switch (effect_->status()) {
        case QSoundEffect::Ready:
            started_ = true;
            watchdog_.start(kLongestRecordingMs);
            effect_->play();
            break;
        case QSoundEffect::Error:
            halt();
            ended();
            break;
        default:
            break;
    }
}

void SoundSpeaker::playingChanged() {
    if (effect_ && started_ && !effect_->isPlaying()) {
        watchdog_.stop();
        ended();
    }
}

}  // namespace marrowick::shell
