// The dictionary window speaks the English words it has no recording of: the speaker
// icon shows, and a click has the word made once, kept in the player's cache and played.

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "shell/dictscreen.hpp"
#include "shell/speaker.hpp"
#include "shell/speechcache.hpp"
#include "testgame.hpp"

using namespace marrowick;
using namespace marrowick::shell;

namespace {

// Writes the dictionary files the shell loads, each record converted to the CP1250 encoding and
// closed by a "---" line. In an English record, the field before the pipe names a file in SndBank,
// and the text after it is the pronunciation. "well" and "alarm clock" have an empty name, so they
// have no recording, while "house" names house.am.wav. The Czech entry "studna" leads back to
// "well".
void writeDictionary(const testing::TempFolder& folder) {
    auto record = [](std::initializer_list<const char*> lines) {
        std::vector<std::string> out;
        for (const char* line : lines) out.push_back(utf8ToCp1250(line));
        return out;
    };
    folder.writeLines(
        "Dictionary/Eng/w.dat",
        record({"well", "n", "studna", "A deep hole for water.", "-", "|wel", "---"}));
    folder.writeLines("Dictionary/Eng/h.dat",
                      record({"house", "n", "dům", "A building.", "", "house.am.wav|haus", "---"}));
    folder.writeLines("Dictionary/Eng/a.dat",
                      record({"alarm clock", "n", "budík", "A clock.", "", "|e'la:m klok", "---"}));
    folder.writeLines("Dictionary/Cze/s.dat", record({"studna", "well", "|wel", "---"}));
    folder.writeLines("Dictionary/irreg.dat", {"go", "+went"});
    folder.writeLines("Dictionary/irregverbs.dat", {"be", "+was"});
    // Only the file's path matters here, since the tests check which path was handed to the
    // speaker.
    folder.write("Dictionary/SndBank/house.am.wav", "RIFF");
}

// An engine that ignores the word and writes a short tone.
SpeechCache::Voice toneVoice() {
    // Both accents get the same tone engine, so the accent shows only in the name of the kept
    // file, not in its sound.
    return {"sox", {"-n", "-r", "16000", "{wav}", "synth", "0.2", "sine", "440"}, false};
}

}  // namespace

class DictionarySpeechTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test gets a fresh shell and a fresh cache folder, so nothing made in one test is kept
    // for the next.
    void init() {
        fixture = std::make_unique<shelltest::TestShell>();
        writeDictionary(fixture->game.folder);
        auto silent = std::make_unique<SilentSpeaker>(50);
        // The raw pointer is kept before ownership moves to the shell; it stays valid until
        // cleanup resets the fixture.
        speaker = silent.get();
        fixture->shell->setSpeaker(std::move(silent));
        cache = std::make_unique<QTemporaryDir>();
        // The cache writes into the temporary folder, so every file the tests expect to be kept
        // lies under cache->path().
        auto speech = std::make_unique<SpeechCache>(toneVoice(), toneVoice(), cache->path());
        this->speech = speech.get();
        fixture->shell->setSpeech(std::move(speech));
        // The game is created only after the speaker and speech are set, so the shell starts with
        // them in place.
        fixture->shell->createGame();
    }
    void cleanup() {
        // The shell, which owns the speech cache writing into the folder, goes first; the
        // temporary folder is deleted after it.
        fixture.reset();
        cache.reset();
    }

    void aWordWithoutRecordingIsSpokenOnTheSpeakerAndKept() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("well"));
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("well"));
        QVERIFY(!dictionary->imgSnd->isHidden());
        QVERIFY(dictionary->imgSndCz->isHidden());
        // Opening an entry without a recording must not start any speech by itself, so the test
        // waits briefly and checks that nothing was played.
        QTest::qWait(100);
        QVERIFY(speaker->played.isEmpty());  // only when the player asks

        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        // Making the word runs an outside program, hence the long timeout. With the default
        // accent, the file is named after the word with the ".am" suffix.
        QTRY_COMPARE_WITH_TIMEOUT(speaker->played.size(), 1, 30000);
        const QString kept = cache->path() + QStringLiteral("/well.am.wav");
        QCOMPARE(speaker->played[0], kept);
        QCOMPARE(QDir(cache->path()).entryList(QDir::Files), QStringList{"well.am.wav"});
        // The made recording goes only to the cache, never into the game's SndBank folder.
        QVERIFY(!std::filesystem::exists(fixture->game.folder.path() /
                                         "Dictionary/SndBank/well.am.wav"));

        // The test waits for the first playback to end before clicking again, so the second click
        // is taken as a new request.
        QTRY_VERIFY(!dictionary->listening());
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QTRY_COMPARE(speaker->played.size(), 2);
        QCOMPARE(speaker->played[1], kept);
        // The second playback reused the kept file: one recording was made for two plays.
        QCOMPARE(speech->made(), 1);
    }

    // The speaker looks pressed until the recording is made; more clicks meanwhile
    // make nothing more, and the word is made once.
    void theSpeakerShowsTheRecordingIsBeingMade() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("well"));
        QVERIFY(!dictionary->making());
        QCOMPARE(dictionary->imgSnd->frameShape(), QFrame::NoFrame);
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        // Making starts on the click but finishes later, so the screen is already in the making
        // state when the click returns.
        QVERIFY(dictionary->making());
        QCOMPARE(dictionary->imgSnd->frameShadow(), QFrame::Sunken);
        QCOMPARE(dictionary->imgSnd->cursor().shape(), Qt::BusyCursor);
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        // The two extra clicks during making neither queue another recording nor add a playback.
        QTRY_COMPARE_WITH_TIMEOUT(speaker->played.size(), 1, 30000);
        QVERIFY(!dictionary->making());
        QCOMPARE(dictionary->imgSnd->frameShape(), QFrame::NoFrame);
        // This wait gives any late second playback time to show up before the count is checked.
        QTest::qWait(200);
        QCOMPARE(speaker->played.size(), 1);
        QCOMPARE(speech->made(), 1);
        // Kept: played again at once, never pressed.
        QTRY_VERIFY(!dictionary->listening());
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QVERIFY(!dictionary->making());
        QTRY_COMPARE(speaker->played.size(), 2);
        QCOMPARE(speech->made(), 1);
    }

    // A British player hears the word made in the British voice.
    void theChosenAccentSpeaksTheWord() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("well"));
        // One click on the accent button switches from the default American accent to British.
        QTest::mouseClick(dictionary->cmdAccent, Qt::LeftButton);
        QCOMPARE(dictionary->accent(), Accent::British);
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(speaker->played.size(), 1, 30000);
        // The British voice's file carries the ".br" suffix, kept beside any ".am" file of the
        // same word.
        QCOMPARE(speaker->played[0], cache->path() + QStringLiteral("/well.br.wav"));
    }

    void aRecordingOfTheDictionaryIsPlayedAsBefore() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("house"));
        QVERIFY(!dictionary->imgSnd->isHidden());
        // An entry with a recording plays it as soon as it opens, without a click, and from the
        // game's SndBank rather than the cache.
        QTRY_COMPARE(speaker->played.size(), 1);
        QVERIFY(speaker->played[0].endsWith(QStringLiteral("Dictionary/SndBank/house.am.wav")));
        QTRY_VERIFY(!dictionary->listening());
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        QTRY_COMPARE(speaker->played.size(), 2);
        // The cache made nothing, because a dictionary recording is preferred.
        QCOMPARE(speech->made(), 0);
    }

    void aHeadwordThatIsNoPlainWordGetsNoSpeaker() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("alarm clock"));
        QCOMPARE(dictionary->lblEng->text(), QStringLiteral("alarm clock"));
        // "alarm clock" is two words, so no speaker is offered even though it has no recording.
        QVERIFY(dictionary->imgSnd->isHidden());
    }

    void theCzechLayoutSpeaksTheEnglishTranslation() {
        DictionaryScreen* dictionary = fixture->shell->openDictionary(MainScreen::none);
        // In the Czech layout, the result label shows the English translation, and its own speaker
        // icon replaces the English one.
        QTest::mouseClick(dictionary->optCz, Qt::LeftButton);
        dictionary->searchBox->setText(QStringLiteral("studna"));
        QTest::mouseClick(dictionary->searchButton, Qt::LeftButton);
        QCOMPARE(dictionary->lblCze->text(), QStringLiteral("well"));
        QVERIFY(dictionary->imgSnd->isHidden());
        QVERIFY(!dictionary->imgSndCz->isHidden());
        QTest::mouseClick(dictionary->imgSndCz, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(speaker->played.size(), 1, 30000);
        // The speaker speaks the English word "well", not the Czech "studna", and keeps it under
        // the English name.
        QCOMPARE(speaker->played[0], cache->path() + QStringLiteral("/well.am.wav"));
    }

    // A recording that arrives after the player has moved on is not played.
    void aLateRecordingIsNotPlayedOverTheNextEntry() {
        DictionaryScreen* dictionary =
            fixture->shell->openDictionary(MainScreen::none, QStringLiteral("well"));
        QTest::mouseClick(dictionary->imgSnd, Qt::LeftButton);
        dictionary->searchBox->setText(QStringLiteral("alarm clock"));
        QTest::mouseClick(dictionary->searchButton, Qt::LeftButton);
        // Searching for another entry does not stop the making: the recording still finishes and
        // is kept.
        QTRY_COMPARE_WITH_TIMEOUT(speech->made(), 1, 30000);
        QTest::qWait(100);
        // The finished recording belongs to the earlier entry, so nothing plays once the screen
        // has moved on.
        QVERIFY(speaker->played.isEmpty());
    }

  private:
    std::unique_ptr<shelltest::TestShell> fixture;
    std::unique_ptr<QTemporaryDir> cache;
    SilentSpeaker* speaker = nullptr;
    SpeechCache* speech = nullptr;
};

// The moc output is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(DictionarySpeechTest)
#include "dictspeech_test.moc"
