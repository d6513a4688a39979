#!/usr/bin/env python3
"""The media step's rules on small inputs: which words are recorded and under what
name, the levelling of a recording (on generated tones), the making of only what is
missing, and which emoji pictures which word."""

import gzip
import math
import os
import subprocess
import sys
import tempfile
import unittest
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import common  # noqa: E402
import picbank  # noqa: E402
import sndbank  # noqa: E402


def tone(path, amplitude, seconds=0.4, silence=0.5):
    """A 440 Hz tone of the given amplitude (0..1) between two stretches of silence."""
    subprocess.run(["sox", "-n", "-r", "22050", "-b", "16", "-c", "1", path, "synth", str(seconds),
                    "sine", "440", "vol", str(amplitude), "pad", str(silence), str(silence)],
                   check=True)


def levels(path):
    """(peak dB, RMS dB, seconds) of a recording, as sox measures them."""
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        key, _, value = line.rpartition(" ")
        values[key.strip()] = value
    return float(values["Pk lev dB"]), float(values["RMS lev dB"]), float(values["Length s"])


class RecordingNames(unittest.TestCase):
    def test_plain_words_are_recorded_once_under_their_sound_name(self):
        words = ["house", "alarm clock", "o'clock", "Mr.", "well-known", "House", "a;b", "$x", "", "..."]
        pairs, rejected = sndbank.wanted_recordings(words, common.sound_name)
        self.assertEqual(pairs, [("house", "house"), ("alarm clock", "alarm_clock"),
                                 ("o'clock", "o_clock"), ("Mr.", "mr"), ("well-known", "well_known")])
        self.assertEqual(rejected, ["a;b", "$x", "", "..."])

    def test_a_word_can_be_spoken_as_another_text(self):
        say = {"nw": "northwest", "quindle": "kwindle", "odd": "x;y"}
        pairs, rejected = sndbank.wanted_recordings(["nw", "quindle", "odd", "house"],
                                                    common.sound_name, lambda w: say.get(w, w))
        self.assertEqual(pairs, [("northwest", "nw"), ("kwindle", "quindle"), ("house", "house")])
        self.assertEqual(rejected, ["odd"])

    def test_festival_gets_each_word_as_a_string_it_cannot_leave(self):
        script = sndbank.festival_script([('say "hi" \\', "/tmp/a b.wav")])
        self.assertIn('(say "say \\"hi\\" \\\\" "/tmp/a b.wav")', script)
        self.assertTrue(script.startswith(f"({sndbank.FESTIVAL_VOICE})\n"))


def b64(n):
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    out = ""
    while True:
        out = digits[n % 64] + out
        n //= 64
        if not n:
            return out


class WordsToRecord(unittest.TestCase):
    def test_headwords_are_read_from_the_entries_not_the_index_keys(self):
        # FreeDict's index keys drop punctuation: "north-east" is filed as "northeast".
        entries = [("northeast", "north-east <adv>\nseverovýchod\n"),
                   ("northeast", "northeast <n>\nseverovýchod\n")]
        with tempfile.TemporaryDirectory() as d:
            data, index, offset = b"", [], 0
            for key, text in entries:
                raw = text.encode("utf-8")
                index.append(f"{key}\t{b64(offset)}\t{b64(len(raw))}\n")
                data, offset = data + raw, offset + len(raw)
            with gzip.open(os.path.join(d, "freedict-eng-ces.dict.dz"), "wb") as f:
                f.write(data)
            with open(os.path.join(d, "freedict-eng-ces.index"), "w", encoding="utf-8") as f:
                f.writelines(index)
            self.assertEqual(common.freedict_headwords(d), {"north-east", "northeast"})


class Levelling(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def level(self, amplitude, seconds=0.4):
        raw = os.path.join(self.dir.name, f"raw{amplitude}.wav")
        out = os.path.join(self.dir.name, f"out{amplitude}.wav")
        tone(raw, amplitude, seconds)
        self.assertTrue(sndbank.level(raw, out))
        return out

    def test_the_result_is_16_bit_mono_16_khz_without_a_partial_file(self):
        out = self.level(0.5)
        with wave.open(out) as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, 16000))
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["out0.5.wav", "raw0.5.wav"])

    def test_silence_is_cut_to_the_short_pads(self):
        for seconds in (0.2, 0.8):
            _, _, length = levels(self.level(0.5, seconds))
            self.assertAlmostEqual(length, seconds + 0.15, delta=0.03)

    def test_quiet_and_loud_recordings_come_out_equally_loud(self):
        # The tone is 0.4 s of the 0.55 s written: its loudness is spread over the pads.
        expected = sndbank.TARGET_RMS_DB + 10 * math.log10(0.4 / 0.55)
        for amplitude in (0.02, 0.3, 0.95):
            peak, rms, _ = levels(self.level(amplitude))
            self.assertAlmostEqual(rms, expected, delta=0.3, msg=amplitude)
            self.assertLessEqual(peak, sndbank.PEAK_DB)

    def test_a_loud_click_in_a_quiet_word_keeps_the_peak_under_the_ceiling(self):
        parts = []
        for i, (seconds, amplitude) in enumerate(((0.4, 0.01), (0.005, 0.9), (0.4, 0.01))):
            parts.append(os.path.join(self.dir.name, f"part{i}.wav"))
            tone(parts[-1], amplitude, seconds, silence=0 if i == 1 else 0.3)
        raw, out = os.path.join(self.dir.name, "raw.wav"), os.path.join(self.dir.name, "out.wav")
        subprocess.run(["sox"] + parts + [raw], check=True)
        self.assertTrue(sndbank.level(raw, out))
        peak, rms, _ = levels(out)
        self.assertAlmostEqual(peak, sndbank.PEAK_DB, delta=0.1)
        self.assertLess(rms, sndbank.TARGET_RMS_DB - 3)

    def test_a_file_that_is_no_recording_fails(self):
        bad = os.path.join(self.dir.name, "bad.wav")
        with open(bad, "w") as f:
            f.write("not a recording")
        self.assertFalse(sndbank.level(bad, os.path.join(self.dir.name, "out.wav")))
        self.assertEqual(os.listdir(self.dir.name), ["bad.wav"])


class MakingOnlyWhatIsMissing(unittest.TestCase):
    def test_a_second_run_records_only_new_words_and_drops_old_ones(self):
        with tempfile.TemporaryDirectory() as d:
            out, manifest = os.path.join(d, "SndBank"), os.path.join(d, "manifest")
            run = lambda words: sndbank.make_sndbank(words, common.sound_name, out, manifest,
                                                     lambda f, jobs: list(map(f, jobs)))
            self.assertEqual(run(["cat", "dog"]), (2, [], []))
            self.assertEqual(sorted(os.listdir(out)),
                             ["cat.am.wav", "cat.br.wav", "dog.am.wav", "dog.br.wav"])
            for name in os.listdir(out):
                with wave.open(os.path.join(out, name)) as w:
                    self.assertGreater(w.getnframes() / w.getframerate(), 0.3, name)
            before = os.stat(os.path.join(out, "cat.am.wav")).st_mtime_ns

            self.assertEqual(run(["cat", "hen"]), (1, [], []))
            self.assertEqual(sorted(os.listdir(out)),
                             ["cat.am.wav", "cat.br.wav", "hen.am.wav", "hen.br.wav"])
            self.assertEqual(os.stat(os.path.join(out, "cat.am.wav")).st_mtime_ns, before)

            os.remove(os.path.join(out, "hen.br.wav"))
            self.assertEqual(run(["cat", "hen"]), (1, [], []))
            self.assertIn("hen.br.wav", os.listdir(out))


def entry(cp, name, keywords):
    return (cp, name, set(keywords))


# A few emoji as CLDR names them, and their group labels (the last one is unlabelled).
EMOJI = picbank.Emoji([
    entry("🏠", "house", ["home", "house"]),
    entry("🏦", "bank", ["bank", "building"]),
    entry("🚗", "automobile", ["automobile", "car"]),
    entry("🚽", "toilet", ["toilet"]),
    entry("🔪", "kitchen knife", ["cooking", "knife", "tool"]),
    entry("🎊", "confetti ball", ["ball", "celebration"]),
    entry("⚽", "soccer ball", ["ball", "football", "soccer"]),
    entry("🐚", "spiral shell", ["shell", "spiral"]),
    entry("🌳", "deciduous tree", ["deciduous", "shedding"]),
    entry("🧉", "mate", ["drink", "mate"]),
    entry("🪑", "chair", ["chair", "seat", "sit"]),
])
LABELS = {"🏠": ("Travel & Places", "place-building"), "🏦": ("Travel & Places", "place-building"),
          "🚗": ("Travel & Places", "transport-ground"), "🚽": ("Objects", "household"),
          "🔪": ("Food & Drink", "dishware"), "🎊": ("Activities", "event"),
          "⚽": ("Activities", "sport"), "🐚": ("Animals & Nature", "animal-marine"),
          "🌳": ("Animals & Nature", "plant-other")}


class PictureMatching(unittest.TestCase):
    def test_an_emoji_pictures_a_word_only_in_its_first_sense(self):
        cases = [
            # word, (sense, synonyms, gloss), the emoji or None
            ("house", ("artifact", {"house"}, {"dwelling"}), "🏠"),
            ("bank", ("object", {"bank"}, {"sloping", "land"}), None),
            ("car", ("artifact", {"car", "automobile", "auto"}, {"motor"}), "🚗"),
            ("john", ("artifact", {"toilet", "john", "can"}, {"room"}), None),
            ("knife", ("artifact", {"knife"}, {"edge"}), "🔪"),
            ("ball", ("artifact", {"ball"}, {"round"}), "⚽"),
            ("shell", ("artifact", {"shell"}, {"ammunition"}), None),
            ("tree", ("plant", {"tree"}, {"woody"}), None),
            ("freedom", ("other", {"freedom"}, {"state"}), None),
            ("mate", ("person", {"mate", "partner"}, {"friend"}), None),
            ("chair", ("artifact", {"chair"}, {"a", "seat", "for", "one"}), "🪑"),
            ("house", None, None),
        ]
        for word, sense, want in cases:
            with self.subTest(word=word):
                self.assertEqual(picbank.choose_emoji(word, sense, EMOJI, LABELS), want)

    def test_the_game_own_choices_come_first(self):
        emoji = picbank.Emoji([entry("🪙", "coin", ["money"]), entry("🪢", "knot", ["rope"])])
        self.assertEqual(picbank.choose_emoji("rope", None, emoji, {}), "🪢")

    def test_labels_read_ranges_and_leave_out_sequences(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write("# comment\n[🐀-🐂🐕{👨‍🌾}]\t;\tAnimals & Nature\t;\tanimal-mammal\n"
                    "[🏠]\t;\tTravel & Places\t;\tplace-building\n")
        try:
            labels = picbank.read_labels(f.name)
        finally:
            os.remove(f.name)
        self.assertEqual(sorted(labels), sorted("🐀🐁🐂🐕🏠"))
        self.assertEqual(labels["🐁"], ("Animals & Nature", "animal-mammal"))

    @unittest.skipUnless(os.path.isfile(os.path.join(picbank.WORDNET_DIR, "index.noun")), "WordNet")
    def test_wordnet_gives_the_commonest_sense(self):
        nouns = picbank.WordNetNouns()
        self.assertEqual(nouns.first_sense("bank")[0], "object")
        kind, synonyms, _ = nouns.first_sense("car")
        self.assertEqual(kind, "artifact")
        self.assertIn("automobile", synonyms)
        self.assertIsNone(nouns.first_sense("quindle"))

    @unittest.skipUnless(os.path.isfile(picbank.EMOJI_FONT), "Noto Color Emoji")
    def test_a_picture_fills_the_square_and_a_missing_glyph_makes_none(self):
        from PIL import Image, ImageFont
        font = ImageFont.truetype(picbank.EMOJI_FONT, picbank.FONT_SIZE)
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "house.png")
            self.assertTrue(picbank.render("🏠", path, font))
            with Image.open(path) as im:
                self.assertEqual(max(im.size), picbank.PICTURE_SIZE)
                self.assertEqual(im.mode, "RGBA")
                self.assertGreater(len(set(im.getdata())), 100)
            self.assertFalse(picbank.render("A", os.path.join(d, "a.png"), font))
            self.assertEqual(os.listdir(d), ["house.png"])


if __name__ == "__main__":
    unittest.main()
