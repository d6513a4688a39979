#!/usr/bin/env python3
"""The media step's rules on small inputs: which words are recorded and under what
name, the levelling of a recording (on generated tones), the making of only what is
missing, and the table of which emoji pictures which word."""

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


# A few emoji as CLDR's annotations name them: the keywords line of each and its
# name line; a sequence (the family) is no single picture.
ANNOTATIONS = """<ldml><annotations>
<annotation cp="🕯">candle | light</annotation>
<annotation cp="🕯" type="tts">candle</annotation>
<annotation cp="⏰">alarm | clock</annotation>
<annotation cp="⏰" type="tts">alarm clock</annotation>
<annotation cp="🏮">lantern | red</annotation>
<annotation cp="🏮" type="tts">red paper lantern</annotation>
<annotation cp="👨‍👩‍👧">family</annotation>
<annotation cp="👨‍👩‍👧" type="tts">family: man, woman, girl</annotation>
<annotation cp="☂️" type="tts">umbrella</annotation>
</annotations></ldml>
"""


class PictureTable(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.annotations = self.write("en.xml", ANNOTATIONS)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def choose(self, table):
        return picbank.choose_pictures(self.write("pictures.txt", table), self.annotations)

    def test_only_the_words_the_table_names_an_emoji_for_get_one(self):
        chosen = self.choose("# comment\n\ncandle\tcandle\nAlarm Clock\tAlarm clock\n"
                             "lantern\tred paper lantern\nhair\tnone\numbrella\tumbrella\r\n")
        self.assertEqual(chosen, {"candle": "🕯", "alarm clock": "⏰", "lantern": "🏮",
                                  "umbrella": "☂"})

    def test_a_table_that_cannot_be_used_names_every_line_at_fault(self):
        cases = [
            # table, the texts the error must hold
            ("candle\tcandel\nlamp\toil lamp\nclock\talarm clock\n",
             ["pictures.txt:1: no emoji is named 'candel'", "pictures.txt:2:", "'oil lamp'"]),
            ("family\tfamily: man, woman, girl\n", ["no emoji is named"]),
            ("candle candle\nclock\t\n", ["pictures.txt:1: expected", "pictures.txt:2: expected"]),
            ("candle\tcandle\nCandle\tnone\n",
             ["pictures.txt:2: 'candle' already listed on line 1"]),
        ]
        for table, texts in cases:
            with self.subTest(table=table):
                with self.assertRaises(picbank.PictureTableError) as raised:
                    self.choose(table)
                for text in texts:
                    self.assertIn(text, str(raised.exception))

    @unittest.skipUnless(os.path.isfile(picbank.EMOJI_FONT), "Noto Color Emoji")
    def test_the_picbank_holds_the_table_pictures_and_nothing_else(self):
        cldr = os.path.join(self.dir.name, "cldr")
        os.makedirs(os.path.join(cldr, "annotations"))
        os.replace(self.annotations, os.path.join(cldr, "annotations", "en.xml"))
        out = os.path.join(self.dir.name, "PicBank")
        os.makedirs(out)
        self.write("PicBank/hair.png", "an old picture")
        table = self.write("pictures.txt", "alarm clock\talarm clock\nhair\tnone\n")
        made, undrawn = picbank.make_picbank(table, common.sound_name, out, cldr_dir=cldr)
        self.assertEqual((made, undrawn), ({"alarm clock": "⏰"}, []))
        self.assertEqual(os.listdir(out), ["alarm_clock.png"])

        bad = self.write("bad.txt", "hair\twhite hair\n")
        with self.assertRaises(picbank.PictureTableError):
            picbank.make_picbank(bad, common.sound_name, out, cldr_dir=cldr)
        self.assertEqual(os.listdir(out), ["alarm_clock.png"])


class PictureNames(unittest.TestCase):
    def test_an_entry_names_a_picture_only_of_its_own_lower_case_word(self):
        with tempfile.TemporaryDirectory() as d:
            for name in ("turkey.png", "alarm_clock.png"):
                open(os.path.join(d, name), "wb").close()
            cases = [("turkey", "turkey.png"), ("Turkey", ""), ("TURKEY", ""),
                     ("alarm clock", "alarm_clock.png"), ("cabinet", "")]
            for headword, want in cases:
                with self.subTest(headword=headword):
                    self.assertEqual(common.picture_name(headword, d), want)


class ThePictureTable(unittest.TestCase):
    """The project's own table, against the CLDR names installed."""

    TABLE = common.picture_table(os.path.join(HERE, "..", ".."))
    ANNOTATIONS = os.path.join(picbank.CLDR_DIR, "annotations", "en.xml")

    @unittest.skipUnless(os.path.isfile(ANNOTATIONS), "CLDR annotations")
    def test_every_name_is_known_and_the_misleading_pictures_stay_out(self):
        chosen = picbank.choose_pictures(self.TABLE, self.ANNOTATIONS)
        for word, emoji in (("candle", "🕯"), ("alarm clock", "⏰"), ("cabinet", None),
                            ("hair", None), ("well", None), ("lantern", "🏮")):
            self.assertEqual(chosen.get(word), emoji, word)


class PictureRendering(unittest.TestCase):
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
