// Recordings made on demand: which words are spoken, what is made and where it is
// kept, and that the event loop goes on meanwhile.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "shell/speechcache.hpp"

using namespace marrowick::shell;
using Accent = SpeechCache::Accent;

namespace {

// Fields read from a WAV header; all stay zero when readWav cannot open the file or does not find
// the expected header.
struct WavFormat {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qint64 dataBytes = 0;
};

// The format of a plain PCM WAV file as sox writes it (the "fmt " chunk first).
WavFormat readWav(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The header is taken as the fixed 44 bytes of a plain PCM file, with the sample data straight
    // after it.
    const QByteArray h = f.read(44);
    // A short read or a header without "RIFF" at offset 0 and "WAVEfmt " at offset 8 gives the
    // all-zero format.
    if (h.size() < 44 || !h.startsWith("RIFF") || h.mid(8, 8) != "WAVEfmt ") return {};
    // Little-endian reads: channels at offset 22, sample rate (32 bits) at 24, bits per sample at
    // 34.
    auto u16 = [&](int at) { return int(uchar(h[at])) | int(uchar(h[at + 1])) << 8; };
    auto u32 = [&](int at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
    // dataBytes is the file size less the 44 header bytes, not the size the data chunk declares.
    return {u16(22), int(u32(24)), u16(34), f.size() - 44};
}

// The loudness of a 16-bit mono WAV file written by sox, in dB of full scale.
double rmsDb(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Everything after the 44-byte header is taken as little-endian signed 16-bit samples.
    const QByteArray data = f.readAll().mid(44);
    double sum = 0;
    // A trailing odd byte is not counted as a sample.
    const qsizetype n = data.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        const qint16 x = qint16(uchar(data[2 * i]) | uchar(data[2 * i + 1]) << 8);
        sum += double(x) * x;
    }
    // Mean square over full scale squared, in dB. For example, a constant sample of 16384 gives
    // 10·log10(0.25) ≈ -6 dB. No samples or an unreadable file both give 0.
    return n ? 10 * std::log10(sum / n / (32768.0 * 32768.0)) : 0;
}

// An engine that ignores the word and writes a second of tone with silence around it.
SpeechCache::Voice toneVoice() {
    // sox with -n has no input; synth makes 0.3 s of a 440 Hz sine at 22050 Hz, and pad adds 0.5 s
    // of silence before and after, 1.3 s in all. "{wav}" stands where sox expects its output file.
    return {"sox",
            {"-n", "-r", "22050", "{wav}", "synth", "0.3", "sine", "440", "pad", "0.5", "0.5"},
            false};
}

// Only files, sorted by name, so the result can be compared with a literal list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// Each test makes its own temporary folder and cache, so no recording made by one test can be
// found by another.
class SpeechCacheTest : public QObject {
    Q_OBJECT
  private slots:
    // The second column is the expected American file name; empty means the word is refused. From
    // these rows: the name is lower-cased, an inner apostrophe or hyphen becomes "_", and digits,
    // non-ASCII letters, spaces, leading or trailing joiners and doubled joiners are refused.
    void plainWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("american");
        QTest::newRow("a word") << "house"
                                << "house.am.wav";
        QTest::newRow("capitals") << "Lantern"
                                  << "lantern.am.wav";
        QTest::newRow("apostrophe inside") << "o'clock"
                                           << "o_clock.am.wav";
        QTest::newRow("hyphen inside") << "well-known"
                                       << "well_known.am.wav";
        QTest::newRow("one letter") << "a"
                                    << "a.am.wav";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("an option") << "-v"
                                   << "";
        QTest::newRow("two words") << "rm rf"
                                   << "";
        QTest::newRow("a path") << "../etc"
                                << "";
        QTest::newRow("shell") << "a;b"
                               << "";
        QTest::newRow("substitution") << "$(reboot)"
                                      << "";
        QTest::newRow("quote") << "say\"x"
                               << "";
        QTest::newRow("trailing apostrophe") << "dogs'"
                                             << "";
        QTest::newRow("leading hyphen") << "-word"
                                        << "";
        QTest::newRow("two joiners") << "a--b"
                                     << "";
        QTest::newRow("czech letters") << QStringLiteral("dům") << "";
        QTest::newRow("digits") << "r2d2"
                                << "";
        // 41 letters is refused while 40 (the next row) is accepted, which pins the length limit
        // at 40.
        QTest::newRow("too long") << QString(41, u'a') << "";
        QTest::newRow("longest") << QString(40, u'a') << QString(40, u'a') + ".am.wav";
    }
    void plainWords() {
        QFETCH(QString, word);
        QFETCH(QString, american);
        // A word is plain exactly when it has a file name.
        QCOMPARE(SpeechCache::isPlainWord(word), !american.isEmpty());
        QCOMPARE(SpeechCache::fileName(word, Accent::American), american);
        if (!american.isEmpty()) {
            // Removing the 7 characters of ".am.wav" leaves the stem, for example "lantern", whose
            // British name must then be "lantern.br.wav".
            american.chop(7);
            QCOMPARE(SpeechCache::fileName(word, Accent::British), american + ".br.wav");
        }
    }

    void aWordThatIsNotPlainRunsNothing() {
        QTemporaryDir dir;
        SpeechCache cache(toneVoice(), toneVoice(), dir.path());
        QSignalSpy ready(&cache, &SpeechCache::ready);
        QSignalSpy failed(&cache, &SpeechCache::failed);
        // request returns false for a refused word, whatever the accent.
        QVERIFY(!cache.request("a;b", Accent::British));
        QVERIFY(!cache.request("../house", Accent::American));
        // The wait gives any process that was started time to signal, so the zero counts below
        // mean that nothing ran.
        QTest::qWait(200);
        QCOMPARE(ready.count() + failed.count(), 0);
        QCOMPARE(cache.made(), 0);
        QVERIFY(filesIn(dir.path()).isEmpty());
    }

    // The tone engine's second and a half shrinks to the tone and the pads, at the
    // dictionary's format, and is made once: the next request finds it kept.
    void aRecordingIsMadeTrimmedAndKept() {
        QTemporaryDir dir;
        SpeechCache cache(toneVoice(), toneVoice(), dir.path());
        QSignalSpy ready(&cache, &SpeechCache::ready);
        QVERIFY(cache.request("lantern", Accent::British));
        // Nothing has been signalled yet, so request returns before the recording exists and the
        // result comes later through the event loop.
        QCOMPARE(ready.count(), 0);  // the caller never waits
        QVERIFY(ready.wait(30000));
        const QString path = dir.path() + "/lantern.br.wav";
        // ready carries the word, the accent and the path of the kept file, in that order.
        QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("lantern"));
        QCOMPARE(ready.at(0).at(1).value<Accent>(), Accent::British);
        QCOMPARE(ready.at(0).at(2).toString(), path);
        // Only the finished file remains in the folder; nothing else is left there.
        QCOMPARE(filesIn(dir.path()), QStringList{"lantern.br.wav"});
        const WavFormat wav = readWav(path);
        QCOMPARE(wav.channels, 1);
        // The tone was made at 22050 Hz, yet the kept file is 16000 Hz mono 16-bit, so the cache
        // converts it.
        QCOMPARE(wav.rate, 16000);
        QCOMPARE(wav.bits, 16);
        // At 16000 samples a second and 2 bytes each, one second is 32000 bytes.
        const double seconds = wav.dataBytes / 32000.0;
        // The 1.3 s that sox wrote comes down to 0.4–0.5 s, so most of the silence is cut.
        QVERIFY2(seconds > 0.4 && seconds < 0.5, qPrintable(QString::number(seconds)));
        // The full-scale tone is brought down to the dictionary's loudness: -18 dB over
        // the tone, spread over the pads.
        const double expected = -18.0 + 10 * std::log10(0.3 / seconds);
        QVERIFY2(std::abs(rmsDb(path) - expected) < 0.5, qPrintable(QString::number(rmsDb(path))));
        // The lookup ignores case ("Lantern" finds "lantern") but not the accent.
        QCOMPARE(cache.cached("Lantern", Accent::British), path);
        QCOMPARE(cache.cached("lantern", Accent::American), QString());

        QVERIFY(cache.request("lantern", Accent::British));
        QVERIFY(ready.wait(5000));
        QCOMPARE(ready.at(1).at(2).toString(), path);
        // The second request was answered from the kept file: the engine ran only once.
        QCOMPARE(cache.made(), 1);
    }

    void requestsAreAnsweredInTurnAndATwinOnce() {
        QTemporaryDir dir;
        SpeechCache cache(toneVoice(), toneVoice(), dir.path());
        QSignalSpy ready(&cache, &SpeechCache::ready);
        QVERIFY(cache.request("bell", Accent::American));
        QVERIFY(cache.request("bell", Accent::British));
        // Same word and accent as the first request, told apart only by case, so it adds no third
        // recording.
        QVERIFY(cache.request("Bell", Accent::American));  // on its way already
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 30000);
        // The extra wait shows that no third signal follows the two expected ones.
        QTest::qWait(200);
        QCOMPARE(ready.count(), 2);
        // The answers arrive in the order the requests were made.
        QCOMPARE(ready.at(0).at(1).value<Accent>(), Accent::American);
        QCOMPARE(ready.at(1).at(1).value<Accent>(), Accent::British);
        QCOMPARE(filesIn(dir.path()), (QStringList{"bell.am.wav", "bell.br.wav"}));
    }

    // Three ways the engine can fail: the program does not exist, it exits without writing a file,
    // or it exits with an error.
    void aMissingOrSilentEngineFailsAndLeavesNothing_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("not installed") << "/nonexistent/marrowick-voice";
        QTest::newRow("writes nothing") << "true";
        QTest::newRow("fails") << "false";
    }
    void aMissingOrSilentEngineFailsAndLeavesNothing() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        // Only the American voice fails; the British one is the working tone, so the second
        // request below can succeed.
        SpeechCache cache({program, {"{wav}"}, false}, toneVoice(), dir.path());
        QSignalSpy failed(&cache, &SpeechCache::failed);
        QSignalSpy ready(&cache, &SpeechCache::ready);
        QVERIFY(cache.request("house", Accent::American));
        QVERIFY(failed.wait(30000));
        QCOMPARE(ready.count(), 0);
        // A failed run leaves no partial file behind.
        QVERIFY(filesIn(dir.path()).isEmpty());
        // The next request is not held up by the failed one.
        QVERIFY(cache.request("house", Accent::British));
        QVERIFY(ready.wait(30000));
    }

    // The voices file the generator reads is the one the program speaks with, every
    // value given, and its comments and spacing are no part of a value.
    void theVoicesAreThoseOfTheGeneratorsFile() {
        QFile file(QStringLiteral(MARROWICK_SOURCE_DIR "/content/dictionary/voices.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The result maps each setting name to its values, split on spaces.
        const auto settings = SpeechCache::readVoiceSettings(file.readAll());
        for (const char* name :
             {"american-voice", "british-voice", "target-rms-db", "peak-db", "pad-seconds"})
            QVERIFY2(!settings.value(QLatin1String(name)).isEmpty(), name);
        // The American voice's second argument is the first value of the setting wrapped in
        // parentheses; the British one takes the value unchanged.
        QCOMPARE(SpeechCache::americanVoice().arguments.at(1),
                 QStringLiteral("(%1)").arg(settings.value(QStringLiteral("american-voice"))[0]));
        QCOMPARE(SpeechCache::britishVoice().arguments.at(1),
                 settings.value(QStringLiteral("british-voice"))[0]);
        QCOMPARE(settings.value(QStringLiteral("pad-seconds")).size(), 2);

        // Comment lines, blank lines, leading spaces and a trailing "# ..." are all dropped. "x a
        // b" shows that a setting may have several values.
        const auto parsed =
            SpeechCache::readVoiceSettings("# a comment\n\n  peak-db   -1.0 # loud\nx a b\n");
        // Only "peak-db" and "x" are kept.
        QCOMPARE(parsed.size(), 2);
        QCOMPARE(parsed.value(QStringLiteral("peak-db")), QStringList{QStringLiteral("-1.0")});
        QCOMPARE(parsed.value(QStringLiteral("x")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    // The dictionary's own voices, with words that a shell would have mangled.
    void theDictionarysVoicesSpeak_data() {
        QTest::addColumn<Accent>("accent");
        QTest::addColumn<QString>("word");
        QTest::newRow("british") << Accent::British << "o'clock";
        QTest::newRow("american") << Accent::American << "well-known";
    }
    void theDictionarysVoicesSpeak() {
        QFETCH(Accent, accent);
        QFETCH(QString, word);
        QTemporaryDir dir;
        SpeechCache cache(SpeechCache::americanVoice(), SpeechCache::britishVoice(), dir.path());
        QSignalSpy ready(&cache, &SpeechCache::ready);
        QVERIFY(cache.request(word, accent));
        // The real voices are given longer than the tone engine.
        QVERIFY(ready.wait(60000));
        const WavFormat wav = readWav(ready.at(0).at(2).toString());
        QCOMPARE(wav.rate, 16000);
        const double seconds = wav.dataBytes / 32000.0;
        // A one-word recording of the real voices must last between 0.3 and 2 seconds.
        QVERIFY2(seconds > 0.3 && seconds < 2.0, qPrintable(QString::number(seconds)));
    }
};

QTEST_MAIN(SpeechCacheTest)
#include "speechcache_test.moc"
