/*
 * Turns a plain word into a kept WAV recording in three external steps, run one at a time. The
 * accent's voice program writes a raw file, sox trims it and reports its levels, and sox then
 * applies the gain worked out from that report and pads the word. Requests wait in a queue, and
 * step_ tells which step the front job is in. Each finished process leads to stepEnded, which
 * starts the next step or finishes the job.
 */
#include "shell/speechcache.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <optional>

namespace marrowick::shell {

namespace {

// A stuck engine must not hold up every later request.
constexpr int kStepTimeoutMs = 30000;
// A WAV file's header alone: no sound in it.
constexpr qint64 kWavHeaderBytes = 44;
// The voices and levels of the dictionary's recordings (content/dictionary/voices.txt,
// compiled in), which its generator reads too.
const QHash<QString, QStringList>& voiceSettings() {
    // Read once, on first use. A resource that cannot be opened gives an empty table, so every
    // setting reads as an empty string and every level as 0.
    static const QHash<QString, QStringList> settings = [] {
        QFile file(QStringLiteral(":/voices.txt"));
        return SpeechCache::readVoiceSettings(file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                             : QByteArray());
    }();
    return settings;
}

QString setting(const QString& name, int index = 0) {
    return voiceSettings().value(name).value(index);
}

// The loudness (RMS level) every recording is brought to, and the highest its peak may
// then have, in dB of full scale.
double targetRmsDb() {
    return setting(QStringLiteral("target-rms-db")).toDouble();
}
double peakDb() {
    return setting(QStringLiteral("peak-db")).toDouble();
}

// Cuts what lies below -50 dB at both ends, makes it 16 kHz, 16-bit mono, and reports
// its levels (sox's stats effect).
QStringList trimming(const QString& in, const QString& out) {
    // The two silence effects around the reverses trim the start, then the start of the reversed
    // sound, which is its end. stats writes its report to standard error, which startLevelling
    // reads.
    return {"-D",      in,        "-t",   "wav",  "-r",      "16000",
            "-b",      "16",      "-c",   "1",    "-e",      "signed-integer",
            out,       "silence", "1",    "0.01", "-50d",    "reverse",
            "silence", "1",       "0.01", "-50d", "reverse", "rate",
            "16000",   "stats"};
}

// Evens the loudness and pads the word with a little silence, so that players do not
// miss its first sound.
QStringList levelling(const QString& in, const QString& out, double gainDb) {
    // The two pad values are the seconds of silence added before and after the word.
    return {"-D",
            in,
            "-t",
            "wav",
            out,
            "gain",
            QString::number(gainDb, 'f', 2),
            "pad",
            setting(QStringLiteral("pad-seconds"), 0),
            setting(QStringLiteral("pad-seconds"), 1)};
}

// The gain from the report of sox's stats effect: loudness to the target, the peak no
// higher than its ceiling; none when the report has no sound in it.
std::optional<double> gainFromStats(const QString& report) {
    // Each line's last field is read as a number; a line where it is not a finite number is
    // skipped, and without both levels there is no gain. With a target of -20 and a ceiling of -1,
    // levels of rms -30 and peak -8 give min(10, 7) = 7 dB, so the peak limit wins.
    std::optional<double> peak, rms;
    for (const QString& line : report.split(u'\n')) {
        const QStringList parts = line.simplified().split(u' ');
        bool ok = false;
        const double value = parts.last().toDouble(&ok);
        if (!ok || !std::isfinite(value)) continue;
        if (line.startsWith(QLatin1String("Pk lev dB"))) peak = value;
        if (line.startsWith(QLatin1String("RMS lev dB"))) rms = value;
    }
    if (!peak || !rms) return std::nullopt;
    return std::min(targetRmsDb() - *rms, peakDb() - *peak);
}

QStringList substituted(const QStringList& arguments, const QString& key, const QString& value) {
    QStringList out;
    for (const QString& a : arguments) out << (a == key ? value : a);
    return out;
}

}  // namespace

QHash<QString, QStringList> SpeechCache::readVoiceSettings(QByteArrayView text) {
    QHash<QString, QStringList> settings;
    for (QByteArray line : text.toByteArray().split('\n')) {
        // For example, "pad-seconds 0.1 0.2 # note" gives pad-seconds with 0.1 and 0.2. A later
        // line with the same name replaces the earlier one.
        if (const qsizetype comment = line.indexOf('#'); comment >= 0) line.truncate(comment);
        QStringList words = QString::fromUtf8(line).simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const QString name = words.takeFirst();
        settings.insert(name, words);
    }
    return settings;
}

// The trimming (sox's effects) is that of tools/dictgen/sndbank.py, which makes the
// recordings the game ships: change them together.
SpeechCache::Voice SpeechCache::americanVoice() {
    // text2wave gets the word on standard input, since wordOnInput is true; the voice setting is
    // wrapped in parentheses for -eval.
    return {QStringLiteral("text2wave"),
            {QStringLiteral("-eval"),
             QStringLiteral("(%1)").arg(setting(QStringLiteral("american-voice"))),
             QStringLiteral("-o"), QStringLiteral("{wav}")},
            true};
}

SpeechCache::Voice SpeechCache::britishVoice() {
    return {QStringLiteral("espeak-ng"),
            {QStringLiteral("-v"), setting(QStringLiteral("british-voice")), QStringLiteral("-w"),
             QStringLiteral("{wav}"), QStringLiteral("--"), QStringLiteral("{word}")},
            false};
}

QString SpeechCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/speech");
}

SpeechCache::SpeechCache(QObject* parent)
    : SpeechCache(americanVoice(), britishVoice(), defaultFolder(), parent) {}

SpeechCache::SpeechCache(Voice american, Voice british, QString folder, QObject* parent)
    : QObject(parent),
      american_(std::move(american)),
      british_(std::move(british)),
      folder_(std::move(folder)) {
    // The watchdog kills a step that runs too long. The kill ends in finished with a crash status,
    // so stepEnded sees a failure.
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kStepTimeoutMs);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (process_) process_->kill();
    });
}

SpeechCache::~SpeechCache() {
    if (process_) {
        // Disconnected first so that the killed process's finished signal cannot call stepEnded on
        // an object being destroyed; the wait is bounded at one second.
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
    }
}

bool SpeechCache::isPlainWord(const QString& word) {
    // "o'clock" and "well-known" pass; "'tis", "rock--roll" and "café" fail, the first because a
    // joiner may not start the word and the last because only ASCII letters count.
    if (word.isEmpty() || word.size() > 40) return false;
    auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (letter(c)) continue;
        const bool joiner = c == u'\'' || c == u'-';
        if (!joiner || i == 0 || i + 1 == word.size() || !letter(word[i - 1]) ||
            !letter(word[i + 1]))
            return false;
    }
    return true;
}

QString SpeechCache::fileName(const QString& word, Accent accent) {
    if (!isPlainWord(word)) return {};
    // The dictionary's own naming: lower case, "_" for what joins the letters.
    QString name = word.toLower();
    // "O'Clock" and "o-clock" both become "o_clock.am.wav", so they share one recording and one
    // queue entry.
    name.replace(u'\'', u'_').replace(u'-', u'_');
    return name +
           (accent == Accent::American ? QStringLiteral(".am.wav") : QStringLiteral(".br.wav"));
}

QString SpeechCache::pathOf(const QString& word, Accent accent) const {
    return folder_ + u'/' + fileName(word, accent);
}

QString SpeechCache::stagePath(const Job& job, const QString& ending) const {
    // "house.am.wav" -> "house.am.raw.wav": no word has a dot, so no recording is named so.
    QString path = pathOf(job.word, job.accent);
    path.chop(4);
    return path + ending;
}

QString SpeechCache::cached(const QString& word, Accent accent) const {
    if (!isPlainWord(word)) return {};
    const QString path = pathOf(word, accent);
    // A missing file has size 0, and a file of only a header holds no sound, so both count as not
    // kept.
    return QFileInfo(path).size() > kWavHeaderBytes ? path : QString();
}

bool SpeechCache::request(const QString& word, Accent accent) {
    if (!isPlainWord(word)) return false;
    const QString kept = cached(word, accent);
    if (!kept.isEmpty()) {
        QTimer::singleShot(0, this, [this, word, accent, kept] { emit ready(word, accent, kept); });
        return true;
    }
    const QString name = fileName(word, accent);
    // The job being worked on stays at the front, so it counts too. A matching request adds
    // nothing, and the signal it then receives carries the queued job's spelling, for example
    // "house" for a request of "House".
    for (const Job& job : queue_)
        if (fileName(job.word, job.accent) == name) return true;  // answered with that one
    queue_.push_back({word, accent});
    startNext();
    return true;
}

void SpeechCache::startNext() {
    // Only one job runs at a time: a job is under way while step_ is not Idle, and its entry stays
    // at the queue's front until finishJob.
    if (step_ != Step::Idle || queue_.empty()) return;
    const Job& job = queue_.front();
    // Set before the folder check so that, while the deferred failure below is pending, a new
    // request cannot start this same job a second time.
    step_ = Step::Voice;
    if (!QDir().mkpath(folder_)) {
        // Without a folder to keep it in, nothing can be spoken.
        QTimer::singleShot(0, this, [this] { finishJob(false); });
        return;
    }
    const Voice& voice = job.accent == Accent::American ? american_ : british_;
    const QString raw = stagePath(job, QStringLiteral(".raw.wav"));
    // A raw file left from an earlier run is removed, because startTrimming takes the raw file's
    // size as proof that the voice program succeeded.
    QFile::remove(raw);
    QStringList arguments = substituted(voice.arguments, QStringLiteral("{wav}"), raw);
    arguments = substituted(arguments, QStringLiteral("{word}"), job.word);
    runStep(voice.program, arguments, voice.wordOnInput ? job.word + u'\n' : QString());
}

void SpeechCache::runStep(const QString& program, const QStringList& arguments,
                          const QString& input) {
    // The previous process is deleted later rather than now, because runStep is reached from that
    // process's own finished signal through stepEnded.
    if (process_) process_.release()->deleteLater();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(arguments);
    process_->setStandardOutputFile(QProcess::nullDevice());
    if (input.isEmpty()) process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_.get(), &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) {
                stepEnded(status == QProcess::NormalExit && code == 0);
            });
    // Only a failure to start is handled here; a crash or a kill still ends in finished, which
    // already reports the failure.
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) stepEnded(false);
    });
    watchdog_.start();
    process_->start();
    if (!input.isEmpty()) {
        process_->write(input.toUtf8());
        process_->closeWriteChannel();
    }
}

void SpeechCache::stepEnded(bool ok) {
    watchdog_.stop();
    const Step step = step_;
    const bool next = ok && (step == Step::Voice      ? startTrimming()
                             : step == Step::Trimming ? startLevelling()
                                                      : false);
    if (next) return;
    const Job& job = queue_.front();
    const QString target = pathOf(job.word, job.accent);
    const QString part = stagePath(job, QStringLiteral(".part.wav"));
    // A recording counts as made only after a successful levelling whose output holds sound and
    // has been renamed into place, any older file of that name being removed first.
    const bool made = ok && step == Step::Levelling && QFileInfo(part).size() > kWavHeaderBytes &&
                      (QFile::remove(target) || !QFile::exists(target)) &&
                      QFile::rename(part, target);
    for (const char* stage : {".raw.wav", ".trim.wav", ".part.wav"})
        QFile::remove(stagePath(job, QLatin1String(stage)));
    if (made) ++made_;
    finishJob(made);
}

bool SpeechCache::startTrimming() {
    const Job& job = queue_.front();
    const QString raw = stagePath(job, QStringLiteral(".raw.wav"));
    if (QFileInfo(raw).size() <= kWavHeaderBytes) return false;
    step_ = Step::Trimming;
    runStep(QStringLiteral("sox"), trimming(raw, stagePath(job, QStringLiteral(".trim.wav"))), {});
    return true;
}

bool SpeechCache::startLevelling() {
    const Job& job = queue_.front();
    const QString trimmed = stagePath(job, QStringLiteral(".trim.wav"));
    // The stats report must be read from the trimming process here, before runStep replaces that
    // process.
    const auto gain = gainFromStats(QString::fromLocal8Bit(process_->readAllStandardError()));
    if (!gain || QFileInfo(trimmed).size() <= kWavHeaderBytes) return false;
    step_ = Step::Levelling;
    runStep(QStringLiteral("sox"),
            levelling(trimmed, stagePath(job, QStringLiteral(".part.wav")), *gain), {});
    return true;
}

void SpeechCache::finishJob(bool ok) {
    // Copied because pop_front destroys the front element. startNext runs before the signal, so
    // the next job is already under way when listeners react.
    const Job job = queue_.front();
    queue_.pop_front();
    step_ = Step::Idle;
    startNext();
    if (ok)
        emit ready(job.word, job.accent, pathOf(job.word, job.accent));
    else
        emit failed(job.word, job.accent);
}

}  // namespace marrowick::shell
