#include "shell/speechcache.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace marrowick::shell {

namespace {

// A stuck engine must not hold up every later request.
constexpr int kStepTimeoutMs = 30000;
// A WAV file's header alone: no sound in it.
constexpr qint64 kWavHeaderBytes = 44;

QStringList substituted(const QStringList& arguments, const QString& key, const QString& value) {
    QStringList out;
    for (const QString& a : arguments) out << (a == key ? value : a);
    return out;
}

}  // namespace

// The voices and the levelling are those of tools/dictgen/sndbank.py, which makes the
// recordings the game ships: change them together.
SpeechCache::Voice SpeechCache::americanVoice() {
    return {QStringLiteral("text2wave"),
            {QStringLiteral("-eval"), QStringLiteral("(voice_cmu_us_slt_arctic_hts)"),
             QStringLiteral("-o"), QStringLiteral("{wav}")},
            true};
}

SpeechCache::Voice SpeechCache::britishVoice() {
    return {QStringLiteral("espeak-ng"),
            {QStringLiteral("-v"), QStringLiteral("en-gb-x-rp"), QStringLiteral("-w"),
             QStringLiteral("{wav}"), QStringLiteral("--"), QStringLiteral("{word}")},
            false};
}

QStringList SpeechCache::soxLevelling() {
    return QStringList{
        "-q", "-D", "{in}", "-t", "wav", "-r", "16000", "-b", "16", "-c", "1", "-e",
        "signed-integer", "{out}",
        // cut what lies below -50 dB at both ends
        "silence", "1", "0.01", "-50d", "reverse", "silence", "1", "0.01", "-50d", "reverse",
        // even the loudness: a gentle compressor, then a peak level
        "compand", "0.01,0.2", "-70,-70,-50,-30,-30,-16,0,-6", "-6", "-90", "norm", "-1",
        // a short pad, so that the first sound is not clipped
        "pad", "0.05", "0.1"};
}

QString SpeechCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/speech");
}

SpeechCache::SpeechCache(QObject* parent)
    : SpeechCache(americanVoice(), britishVoice(), soxLevelling(), defaultFolder(), parent) {}

SpeechCache::SpeechCache(Voice american, Voice british, QStringList levelling, QString folder,
                         QObject* parent)
    : QObject(parent),
      american_(std::move(american)),
      british_(std::move(british)),
      levelling_(std::move(levelling)),
      folder_(std::move(folder)) {
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kStepTimeoutMs);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (process_) process_->kill();
    });
}

SpeechCache::~SpeechCache() {
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
    }
}

bool SpeechCache::isPlainWord(const QString& word) {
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
    for (const Job& job : queue_)
        if (fileName(job.word, job.accent) == name) return true;  // answered with that one
    queue_.push_back({word, accent});
    startNext();
    return true;
}

void SpeechCache::startNext() {
    if (step_ != 0 || queue_.empty()) return;
    const Job& job = queue_.front();
    if (!QDir().mkpath(folder_)) {
        // Without a folder to keep it in, nothing can be spoken.
        QTimer::singleShot(0, this, [this] { finishJob(false); });
        step_ = 1;
        return;
    }
    const Voice& voice = job.accent == Accent::American ? american_ : british_;
    const QString raw = stagePath(job, QStringLiteral(".raw.wav"));
    QFile::remove(raw);
    QStringList arguments = substituted(voice.arguments, QStringLiteral("{wav}"), raw);
    arguments = substituted(arguments, QStringLiteral("{word}"), job.word);
    step_ = 1;
    runStep(voice.program, arguments, voice.wordOnInput ? job.word + u'\n' : QString());
}

void SpeechCache::runStep(const QString& program, const QStringList& arguments,
                          const QString& input) {
    if (process_) process_.release()->deleteLater();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(arguments);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    if (input.isEmpty()) process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_.get(), &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) {
                stepEnded(status == QProcess::NormalExit && code == 0);
            });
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
    const Job& job = queue_.front();
    const QString target = pathOf(job.word, job.accent);
    const QString raw = stagePath(job, QStringLiteral(".raw.wav"));
    const QString part = stagePath(job, QStringLiteral(".part.wav"));
    if (step_ == 1) {
        if (!ok || QFileInfo(raw).size() <= kWavHeaderBytes) {
            QFile::remove(raw);
            finishJob(false);
            return;
        }
        step_ = 2;
        QStringList arguments = substituted(levelling_, QStringLiteral("{in}"), raw);
        runStep(QStringLiteral("sox"), substituted(arguments, QStringLiteral("{out}"), part), {});
        return;
    }
    QFile::remove(raw);
    if (ok && QFileInfo(part).size() > kWavHeaderBytes) {
        QFile::remove(target);
        if (QFile::rename(part, target)) {
            ++made_;
            finishJob(true);
            return;
        }
    }
    QFile::remove(part);
    finishJob(false);
}

void SpeechCache::finishJob(bool ok) {
    const Job job = queue_.front();
    queue_.pop_front();
    step_ = 0;
    startNext();
    if (ok)
        emit ready(job.word, job.accent, pathOf(job.word, job.accent));
    else
        emit failed(job.word, job.accent);
}

}  // namespace marrowick::shell
