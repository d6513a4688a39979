"""Tests of the dictionary generator's rules (tools/dictgen) on small inputs."""

import collections
import gzip
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "dictgen"))
sys.path.insert(0, HERE)

import common  # noqa: E402
import core  # noqa: E402
import coverage  # noqa: E402
import czechforms  # noqa: E402
import dictgen  # noqa: E402
import forms  # noqa: E402
import notation  # noqa: E402
import output  # noqa: E402
import ranking  # noqa: E402
import search  # noqa: E402
import sources  # noqa: E402
import vulgar  # noqa: E402
import no_vulgar  # noqa: E402

# The built marrowick-dict: the generator searches with the dictionary window's own
# rules through it (the CTest names it).
PROGRAM = os.environ.get("MARROWICK_DICT_PROGRAM", "")
if not os.path.isfile(PROGRAM):
    sys.exit("test_dictgen.py: set MARROWICK_DICT_PROGRAM to the built marrowick-dict")
SEARCH = search.EnglishSearch(PROGRAM)


class NotationTest(unittest.TestCase):
    def test_reading_follows_the_dictionary(self):
        # the dictionary's own examples of its notation
        cases = {
            "ha:t": "há:t", "kat": "k^t", "kait": "kait", "§ofis": "'ofis", "bo:l": "bq:l",
            "gou": "g.u", "čein": "tšein", "siks": "siks", "six": "siks", "á": "á:", "í": "í:",
            "ó": "q:", "ú": "ú:", "ů": "ú:", "3": "3:", "dhis": "ďis", "ťin": "ťin", "bank": "b^ňk",
            "boi": "bqi", "ae": "@", "mezh.": "mež.", "'sitý": "'sití", "'haepÝ": "'h@pí",
        }
        for keys, converted in cases.items():
            with self.subTest(keys=keys):
                self.assertEqual(notation.convert(keys), converted)

    def test_written_notation_reads_back_as_the_same_ipa(self):
        cases = [
            ("ˈhaʊs", "'haus"), ("ˈkæt", "'kaet"), ("ˈkʌp", "'kap"), ("ˈθɪŋ", "'thing"),
            ("ˈðɪs", "'dhis"), ("ˈmeʒə", "'mezh."), ("ˈtʃɜːtʃ", "'tsh3:tsh"), ("ˈdʒʌdʒ", "'dzhadzh"),
            ("ˈkɑː", "'ka:"), ("ˈwɔːtə", "'wo:t."), ("ˈbɔɪ", "'boi"), ("ˈgəʊ", "'gou"),
            ("ˈtʊə", "'tu."), ("ˈθæŋk", "'thaengk"), ("ʃuː", "shu:"), ("ˈfiːt", "'fi:t"),
            ("ˈsɪti", "'sitý"), ("ˈsiː", "'si:"),
        ]
        for ipa, keys in cases:
            with self.subTest(ipa=ipa):
                written, drawn = notation.write_notation(ipa)
                self.assertEqual(written, keys)
                self.assertEqual(drawn, ipa)
                self.assertEqual(notation.notation_ipa(written), ipa)

    def test_neighbours_read_together_are_written_apart(self):
        # ʌ before ɪ would read as the diphthong aɪ; s h as ʃ; t h as θ; n g as ŋ
        for ipa in ("ʌɪ", "ˈmɪshæp", "ˈhɒthaʊs", "ɪnˈgreɪt", "ʌnˈkaɪnd", "ˈəʊ", "ɒʊ"):
            with self.subTest(ipa=ipa):
                written, drawn = notation.write_notation(ipa)
                self.assertEqual(notation.notation_ipa(written), drawn)
                self.assertEqual(drawn.replace(" ", ""), ipa)
                self.assertTrue(all(c.lower() in notation.GLYPH_IPA for c in notation.convert(written)))

    def test_syllabic_l_and_n_as_learner_s_dictionaries_show_them(self):
        cases = {
            "lˈɪtəl": "ˈlɪtᵊl", "ˈæpəl": "ˈæpᵊl", "bˈʌtən": "ˈbʌtᵊn", "ɡˈɑːdənz": "ˈgɑːdᵊnz",
            "stˈeɪʃən": "ˈsteɪʃᵊn", "ˈəʊpən": "ˈəʊpən", "dʒˈɛnəɹəl": "ˈdʒenərəl", "dˈɪstəns": "ˈdɪstəns",
            "wˈʊmən": "ˈwʊmən", "lˈɪtəl bˈɔɪ": "ˈlɪtᵊl ˈbɔɪ", "stjˈuːdənt": "ˈstjuːdənt",
        }
        for raw, ipa in cases.items():
            with self.subTest(raw=raw):
                self.assertEqual(notation.normalise_ipa(raw), ipa)
                written, drawn = notation.write_notation(ipa)
                self.assertEqual(drawn, ipa)
        self.assertEqual(notation.write_notation("ˈlɪtᵊl")[0], "'lit,l")

    def test_british_transcriptions_are_those_of_the_recordings(self):
        # the Received Pronunciation voice of the British recordings: the BATH
        # vowel long, TRAP as æ
        espeak = sources.Espeak()
        cases = {"aunt": "ˈɑːnt", "after": "ˈɑːftə", "bath": "ˈbɑːθ", "cat": "ˈkæt", "castle": "ˈkɑːsᵊl"}
        for word, ipa in cases.items():
            with self.subTest(word=word):
                self.assertEqual(notation.normalise_ipa(espeak.ipa(word)), ipa)

    def test_espeak_ipa_is_normalised_to_drawn_symbols(self):
        changes = collections.Counter()
        cases = {
            "hˈaʊs": "ˈhaʊs", "ɪnstˈɔːl": "ɪnˈstɔːl", "kˈat": "ˈkæt", "ɐbˈaʊt": "əˈbaʊt",
            "mˈaɹəʊˌɪk": "ˈmærəʊɪk", "hˈapi": "ˈhæpi", "ɡˈəʊ": "ˈgəʊ", "bˈɛtə": "ˈbetə",
            "stɹˈɒŋ": "ˈstrɒŋ",
        }
        for raw, ipa in cases.items():
            with self.subTest(raw=raw):
                self.assertEqual(notation.normalise_ipa(raw, changes), ipa)
        self.assertEqual(changes["ˌ -"], 1)
        self.assertEqual(changes["ɐ>ə"], 1)
        self.assertNotIn("ɹ>r", changes)  # a spelling of the same sound, not a loss


class HappyVowelTest(unittest.TestCase):
    def test_a_final_weak_i_is_short_i_and_a_stressed_one_stays_long(self):
        cases = {
            # the weak final i of -y, -ie, -ey, -i (espeak writes ɪ)
            "sˈɪtɪ": "ˈsɪti", "vˈɛɹɪ": "ˈveri", "hˈæpɪ": "ˈhæpi", "lˈeɪdɪ": "ˈleɪdi", "kˈɒfɪ": "ˈkɒfi",
            "tʃˈuːɪ": "ˈtʃuːi", "ˈɛvɹɪbˌɒdɪ": "ˈevrɪbɒdi", "ˈɑːlɪ bˈɑːbɐ": "ˈɑːli ˈbɑːbə",
            # stressed, one syllable, not at the end, or long: as espeak says
            "sˈiː": "ˈsiː", "tɹˈiː": "ˈtriː", "ɪmplˈɔɪiː": "ɪmˈplɔɪiː", "mˈeɪbiː": "ˈmeɪbiː",
            "ðɪ ˈaɪs": "ðɪ ˈaɪs", "hˈɔːsɪz": "ˈhɔːsɪz", "kˈæɹɪd": "ˈkærɪd", "nˈɪ": "ˈnɪ",
        }
        for raw, ipa in cases.items():
            with self.subTest(raw=raw):
                self.assertEqual(notation.normalise_ipa(raw), ipa)
                keys, drawn = notation.write_notation(ipa)
                self.assertEqual((notation.notation_ipa(keys), drawn), (ipa, ipa))


class WeakUTest(unittest.TestCase):
    def test_an_unstressed_u_before_a_vowel_is_short_u_and_others_keep_theirs(self):
        cases = {
            # unstressed, a vowel right after it (espeak writes uː)
            "sˌɪtʃuːˈeɪʃən": "sɪtʃuˈeɪʃᵊn", "ˈæktʃuːəl": "ˈæktʃuəl", "ˈɪnfluːəns": "ˈɪnfluəns",
            "ɡɹˈædʒuːeɪt": "ˈgrædʒueɪt", "jˈuːʒuːəl": "ˈjuːʒuəl", "ɪvˈæljuːˌeɪt": "ɪˈvæljueɪt",
            "djuːˈɛt": "djuˈet", "dʒˈænjuːəɹɪ": "ˈdʒænjuəri",
            # stressed, at the end of a word, before a consonant, or the u of book
            "blˈuː": "ˈbluː", "fˈuːd": "ˈfuːd", "bˈʊk": "ˈbʊk", "jˈuː": "ˈjuː", "tˈuː": "ˈtuː",
            "kɹˈuːəl": "ˈkruːəl", "flˈuːɪd": "ˈfluːɪd", "ɹˌuːɪnˈeɪʃən": "ruːɪˈneɪʃᵊn",
            "vˈæljuː": "ˈvæljuː", "tuː ˈɑːsk": "tuː ˈɑːsk", "ˈɪntʊ": "ˈɪntʊ",
        }
        for raw, ipa in cases.items():
            with self.subTest(raw=raw):
                self.assertEqual(notation.normalise_ipa(raw), ipa)
                keys, drawn = notation.write_notation(ipa)
                self.assertEqual((notation.notation_ipa(keys), drawn), (ipa, ipa))

    def test_the_weak_u_has_a_spelling_of_its_own(self):
        self.assertEqual(notation.write_notation("ˈæktʃuəl")[0], "'aektshü.l")
        self.assertEqual(notation.convert("dü"), "dú")
        self.assertEqual(notation.convert("dú"), "dú:")


class LookupRulesTest(unittest.TestCase):
    """The window's search rules as the generator gets them from marrowick-dict
    (the rules themselves are tested with the core)."""

    def test_the_window_s_steps(self):
        english = search.EnglishSearch(PROGRAM)
        english.learn(["Houses!", "go", "stopped", ""])
        self.assertEqual(english.trimmed("Houses!"), "Houses")
        self.assertEqual(english.reduced("stopped"), "stop")
        self.assertEqual(english.lookup_forms("Houses!"), ["Houses", "Hous", "House"])
        self.assertEqual(english.lookup_forms("go"), ["go", "goe"])
        self.assertEqual(english.steps(""), [])  # an empty box searches nothing
        # irregular bases follow the forms, noun list first, by the word itself
        self.assertEqual(english.looked_up("lay", {"lay": ["lie", "lie"], "la": ["x", "y"]}),
                         ["lay", "laye", "lie", "lie"])
        # é is no letter A to Z: the word is trimmed as the window trims it
        self.assertEqual(english.looked_up("café", {}), ["caf", "cafe"])

    def test_headwords_a_search_finds(self):
        irregular = {"went": ["", "go"], "better": ["good", ""], "lay": ["lie", "lie"]}
        heads = {"go", "good", "house", "run", "lie"}
        cases = {"went": ["go"], "Houses!": ["house"], "running": ["run"], "better": ["good"], "xyzzy": [],
                 "lay": ["lie"]}  # found through both lists, named once
        for word, found in cases.items():
            with self.subTest(word=word):
                self.assertEqual(SEARCH.find_headwords(word, heads, irregular), found)

    def test_a_program_that_fails_is_named(self):
        with self.assertRaises(search.SearchProgramError):
            search.EnglishSearch(os.path.join(HERE, "no-such-program")).learn(["house"])
        with self.assertRaises(search.SearchProgramError):  # answers out of step with the words
            search.EnglishSearch(["/bin/echo", "house\thouse"]).learn(["a", "b"])

    def test_sound_names_are_safe(self):
        cases = {"house": "house", "alarm clock": "alarm_clock", "Rose's": "rose_s", "café": "cafe",
                 "../../etc/passwd": "etc_passwd", "a\\b": "a_b", "...": "", "North-East": "north_east"}
        for headword, name in cases.items():
            with self.subTest(headword=headword):
                self.assertEqual(common.sound_name(headword), name)


class SourceRulesTest(unittest.TestCase):
    def test_one_letter_prepositions_rank_as_their_longer_forms(self):
        freq = sources.Frequencies()
        self.assertEqual(freq.czech_score("v"), freq.czech_score("ve"))
        self.assertEqual(freq.czech_score("o"), freq.czech_score("po"))
        self.assertGreater(freq.czech_score("o"), freq.czech_score("přibližně"))

    def test_dictd_entry_parsing(self):
        entries = sources.parse_dictd_entry("run <v>\n [neprav] běžet\n         Note: run/ran/run\n")
        self.assertEqual(entries, [sources.RawEntry("run", "v", "běžet", (), True)])
        entries = sources.parse_dictd_entry("mouse <n>\n [it] myš\n")
        self.assertEqual(entries, [sources.RawEntry("mouse", "n", "myš", ("it",), False)])
        entries = sources.parse_dictd_entry("good <adj>\ndobrý, hodný; milý\n")
        self.assertEqual([e.translation for e in entries], ["dobrý", "hodný", "milý"])
        entries = sources.parse_dictd_entry("house\n [hud] house (styl hudby)\n\n")
        self.assertEqual([e.translation for e in entries], ["house"])

    def test_a_gloss_is_split_into_its_definition_and_examples(self):
        cases = {
            'in good health; "appears to be entirely well"; "I think I\'m well; at least I feel well"':
                ("in good health", ["appears to be entirely well", "I think I'm well; at least I feel well"]),
            'keenly excited; "his face all ablaze with excitement"- Bram Stoker':
                ("keenly excited", ["his face all ablaze with excitement"]),
            'a dwelling; often used with of; "he has a house"': ("a dwelling; often used with of", ["he has a house"]),
            "to move fast": ("to move fast", []),
        }
        for gloss, parts in cases.items():
            with self.subTest(gloss=gloss):
                self.assertEqual(sources.split_gloss(gloss), parts)

    def test_noise_is_dropped(self):
        cases = {"dům": "dům", " dům ": "dům", "house": "", "- něco": "", "lid )": "lid", "": "",
                 "a/b": "", "123": "", "smile \u263a": ""}
        for text, clean in cases.items():
            with self.subTest(text=text):
                self.assertEqual(ranking.clean_translation(text, "house"), clean)

    def test_czech_part_of_speech(self):
        in_use = {"pocitu", "kabátu"}
        cases = {"běžet": "v", "dívat se": "v", "jít": "v", "říci": "v", "péci": "v",
                 "pocit": "n?", "kabát": "n?", "domácnost": "n?", "dům": "n?",
                 "modrý": "adj", "zelená": "adj", "lesní": "adj?", "vysoká bota": "n?"}
        for text, pos in cases.items():
            with self.subTest(text=text):
                self.assertEqual(ranking.czech_pos(text, in_use=in_use), pos)

    def test_czech_part_of_speech_by_the_morphological_dictionary(self):
        with tempfile.TemporaryDirectory() as tmp:
            write_file(os.path.join(tmp, "cs_CZ.aff"), "SET UTF-8\nSFX V Y 2\nSFX V t l t\nSFX V t la t\n"
                       "SFX Y Y 1\nSFX Y ý ého ý\nSFX H Y 2\nSFX H 0 u [^ey]\nSFX H et te et\n")
            write_file(os.path.join(tmp, "cs_CZ.dic"), "6\nloket/H\ncítit/V\nmodrý/Y\nnáhle\npes\npsa\n")
            paradigm = czechforms.CzechForms(tmp).part_of_speech
        # an ending alone would take loket for an infinitive and náhle for a noun
        cases = {"loket": "n", "cítit": "v", "modrý": "adj", "náhle": "x", "pes": "n", "dívat se": "v",
                 "neznámý": "adj", "pocit": "n?"}
        for text, pos in cases.items():
            with self.subTest(text=text):
                self.assertEqual(ranking.czech_pos(text, paradigm, {"pocitu"}), pos)
        # suddenly: one entry of the source tagged n. lets "n" in; an uninflected
        # Czech word still goes to the adverb
        order = ["adv", "n"]
        pos_of = lambda text: ranking.czech_pos(text, paradigm)  # noqa: E731
        self.assertEqual(ranking.choose_pos("", "náhle", set(order), order, pos_of=pos_of), "adv")
        # a noun tag on such a word is the source's slip, unless WordNet uses the noun
        self.assertEqual(ranking.choose_pos("n", "náhle", set(order), order, "", {"adv"}, pos_of), "adv")
        self.assertEqual(ranking.choose_pos("n", "loket", set(order), order, "", {"adv"}, pos_of), "n")

    def test_untagged_entries_take_the_english_word_s_parts_of_speech(self):
        order = ["n", "v", "adj"]
        self.assertEqual(ranking.choose_pos("v", "dům", set(order), order), "v")  # a tag decides
        self.assertEqual(ranking.choose_pos("", "ubytovat", set(order), order), "v")
        self.assertEqual(ranking.choose_pos("", "dům", set(order), order), "n")
        self.assertEqual(ranking.choose_pos("", "domovní", {"n", "v"}, ["n", "v"]), "n")
        self.assertEqual(ranking.choose_pos("", "jít", set(), []), "v")
        self.assertEqual(ranking.choose_pos("", "dům", set(), []), "")
        # a function word keeps its own part of speech unless WordNet counts the tag
        self.assertEqual(ranking.choose_pos("n", "ten", {"n"}, ["n"], "det", set()), "det")
        self.assertEqual(ranking.choose_pos("n", "plechovka", {"n", "v"}, ["v", "n"], "v", {"n"}), "n")

    def test_basic_forms_rank_before_derived_ones(self):
        texts = {"zelený", "zelená", "učitel", "učitelka", "ryba", "ryby", "táhnout", "vytáhnout"}
        self.assertGreater(ranking.form_penalty("zelená", "adj", texts), ranking.form_penalty("zelený", "adj", texts))
        self.assertGreater(ranking.form_penalty("učitelka", "n", texts), ranking.form_penalty("učitel", "n", texts))
        self.assertGreater(ranking.form_penalty("ryby", "n", texts), ranking.form_penalty("ryba", "n", texts))
        self.assertGreater(ranking.form_penalty("vytáhnout", "v", texts), ranking.form_penalty("táhnout", "v", texts))
        pos_of = lambda text: ranking.czech_pos(text, in_use={"pocitu"})  # noqa: E731
        self.assertGreater(ranking.form_penalty("pocit", "v", texts, pos_of), ranking.form_penalty("cítit", "v", texts, pos_of))

    def test_irregular_verb_forms(self):
        english = {"went": 100, "gone": 100, "was": 100, "were": 90, "been": 100, "ran": 100, "brought": 100,
                   "shown": 100, "showed": 100, "had": 100, "got": 100, "gotten": 50, "began": 100, "begun": 90,
                   "beaten": 100}
        cases = [
            ("go", ["goes", "going", "went", "gone"], "went, gone"),
            ("be", ["was", "were", "been", "is", "are", "am"], "was/were, been"),
            ("run", ["ran", "running"], "ran, run"),
            ("bring", ["brought"], "brought, brought"),
            ("show", ["shown"], "showed, shown"),
            ("beat", ["beaten"], "beat, beaten"),
            ("have", ["has", "had"], "had, had"),
            ("get", ["got", "gotten", "getting"], "got, got"),
            ("stop", ["stopped", "stopping"], ""),
            ("begin", ["began", "begun", "beginning"], "began, begun"),
        ]
        for base, listed, note in cases:
            with self.subTest(base=base):
                self.assertEqual(forms.verb_forms(base, listed, english), note)

    def test_definition_line(self):
        glosses = [("a dwelling", ["he has a house"]), ("a business firm", []), ("a family", ["the house of York"]),
                   ("a theatre audience", [])]
        self.assertEqual(dictgen.definition(glosses),
                         '1. a dwelling ("he has a house") 2. a business firm 3. a family ("the house of York")')
        self.assertEqual(dictgen.definition([("to move fast", [])]), "to move fast")
        # an example must show the word or one of its forms
        glosses = [("destroy the integrity of", ["She interrupted her pregnancy", "the glass broke"]),
                   ("interrupt", ["he broke his fast"])]
        self.assertEqual(dictgen.definition(glosses, ["break", "broke", "broken"]),
                         '1. destroy the integrity of ("the glass broke") 2. interrupt ("he broke his fast")')
        cases = {("She breaks it", "break"): True, ("a breakfast", "break"): False, ("they took it", "take"): False,
                 ("he is taking it", "take"): True, ("a happier man", "happy"): True}
        for (example, word), shown in cases.items():
            with self.subTest(example=example):
                self.assertEqual(dictgen.shows_word(example, [word]), shown)
        self.assertLessEqual(len(dictgen.definition([("word " * 200, [])])), dictgen.MAX_DEFINITION)


class CoreFileTest(unittest.TestCase):
    def test_malformed_records_are_named(self):
        good = "word: well\npos: n.\nczech: studna\ndefinition: a hole for water\nexample: An old well.\n"
        cases = {
            "without example": good.replace("example: An old well.\n", ""),
            "unknown key": good + "note: x\n",
            "part of speech": good.replace("pos: n.", "pos: noun"),
            "key twice": good + "czech: pramen\n",
            "Windows-1250": good.replace("studna", "studna \u263a"),
        }
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "core-1.txt")
            for why, text in cases.items():
                with self.subTest(why=why):
                    write_file(path, "# header\n\n" + text)
                    with self.assertRaisesRegex(ValueError, r"core-1\.txt:3: "):
                        core.read_core(path)
            write_file(path, "# header\n" + good + "\n\n" + good.replace("well\n", "ball\n", 1))
            records = core.read_core(path)
            self.assertEqual([(r.word, r.pos, r.czech) for r in records],
                             [("well", "n", ["studna"]), ("ball", "n", ["studna"])])

    def test_a_word_written_twice_keeps_the_first(self):
        with tempfile.TemporaryDirectory() as source:
            folder = os.path.join(source, "content", "dictionary")
            text = "word: well\npos: n.\nczech: {}\ndefinition: a hole\nexample: An old well.\n"
            write_file(os.path.join(folder, "core-1.txt"), text.format("studna"))
            write_file(os.path.join(folder, "core-2.txt"), text.format("pramen"))
            warnings = []
            records = core.read_all(source, warnings.append)
            self.assertEqual([r.czech for r in records], [["studna"]])
            self.assertIn("core-2.txt:1", warnings[0])


    def test_core_words_are_offered_for_recordings(self):
        with tempfile.TemporaryDirectory() as source:
            write_file(os.path.join(source, "content", "dictionary", "core-1.txt"),
                       "word: Candle\npos: n.\nczech: svíčka\ndefinition: a stick of wax\nexample: Light the candle.\n")
            self.assertEqual(common.core_headwords(source), {"candle"})


class WordFormTest(unittest.TestCase):
    MORPHOLOGY = forms.Morphology(
        frozenset({("go", "v"), ("pass", "v"), ("passed", "adj"), ("building", "n"), ("build", "v"),
                   ("mouse", "n"), ("tie", "n"), ("tie", "v"), ("tall", "adj"), ("hope", "v"), ("box", "n")}),
        {"n": {"mice": ["mouse"]}, "v": {"went": ["go"]}, "adj": {}, "adv": {}})

    def test_right_lemmas_by_wordnet_morphology(self):
        cases = {"went": {"go"}, "passed": {"pass", "passed"}, "building": {"building", "build"},
                 "mice": {"mouse"}, "ties": {"tie"}, "taller": {"tall"}, "hoping": {"hope"},
                 "boxes": {"box"}, "his": {"his"}, "xyzzy": {"xyzzy"}}
        for form, right in cases.items():
            with self.subTest(form=form):
                self.assertEqual(self.MORPHOLOGY.right_lemmas(form, {"his": "pron"}), right)

    def test_what_a_form_is_of_its_base(self):
        cases = [
            ("passed", "pass", "v", "", "past tense and past participle of pass"),
            ("went", "go", "v", "went, gone", "past tense of go"),
            ("gone", "go", "v", "went, gone", "past participle of go"),
            ("ran", "run", "v", "ran, run", "past tense of run"),
            ("running", "run", "v", "", "present participle of run"),
            ("ties", "tie", "v", "", "third person singular of tie"),
            ("ties", "tie", "n", "", "plural of tie"),
            ("taller", "tall", "adj", "", "comparative of tall"),
            ("tallest", "tall", "adj", "", "superlative of tall"),
        ]
        for form, base, pos, note, text in cases:
            with self.subTest(form=form, pos=pos):
                self.assertEqual(forms.describe(form, base, pos, note), text)

    def test_irregular_lists_keep_only_needed_forms(self):
        pairs = [("run", ["ran", "running"]), ("stop", ["stopped"]), ("good", ["better"]), ("be", ["was"])]
        self.assertEqual(forms.needed_irregular(pairs, SEARCH, {"better": "good"}),
                         [("run", ["ran"]), ("be", ["was"])])

    def test_vulgar_words_are_matched_whole(self):
        words = {"prdele", "kurva"}
        self.assertEqual(vulgar.vulgar_words("do Prdele!", words), ["prdele"])
        self.assertEqual(vulgar.vulgar_words("kurvítko", words), [])


# --- the whole generator on a small FreeDict, WordNet and game ---------------------

_B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def _b64(n):
    out = ""
    while True:
        out = _B64[n % 64] + out
        n //= 64
        if not n:
            return out


def write_dictd(folder, name, entries):
    data, index = b"", []
    for text in entries:
        raw = text.encode("utf-8")
        index.append(f"{text.split(chr(10))[0].split(' <')[0]}\t{_b64(len(data))}\t{_b64(len(raw))}")
        data += raw
    index.sort()
    with open(os.path.join(folder, name + ".index"), "w", encoding="utf-8") as f:
        f.write("00databaseshort\tA\tA\n" + "\n".join(index) + "\n")
    with gzip.open(os.path.join(folder, name + ".dict.dz"), "wb") as f:
        f.write(data)


def write_file(path, text, encoding="utf-8", crlf=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write((text.replace("\n", "\r\n") if crlf else text).encode(encoding))


ENG_CES = [
    "house <v>\nubytovat\n", "house <n>\nfirma\n", "house\ndům\n", "house <n>\n [eko] firma\n",
    "house\ndomácnost\n", "house <n>\ndům\n", "house <n>\nDům\n", "houses\ndomy\n", "go\njít\n", "go <n>\npokus\n",
    "go\nchodit\n", "went\nšel\n", "mouse <n>\nmyš\n", "mice\nmyši\n", "run <v>\n [neprav] běžet\n",
    "run\nspravovat\n", "run <n>\nběh\n", "good <adj>\ndobrý\n", "good <adj>\nšikovný\n", "better\nlepší\n", "key\nklíč\n",
    "abridge a sb. of st. <v>\nzbavit\n", "run!\nběž!\n", "running <adj>\nběžící\n",
    "well <adv>\ndobře\n", "well\nnuže\n", "well <n>\npramen\n", "nanny <n>\nkurva\n", "nanny <n>\nchůva\n",
    "screw <v>\nšroubovat\n", "screw <v>\nšoustat\n", "pass <v>\nprojít\n", "pas <n>\npřednost\n",
    "server <n>\nserver\n", "take <v>\nvzít\n", "take over <v>\npřevzít\n", "castle <n>\nhrad\n", "keep <v>\ndržet\n", "keep <n>\nhrad\n", "dog <n>\npes\n",
    "gamble <v>\nhrát\n", "gamble <v>\nhazardovat\n", "play <v>\nhrát\n", "hazard <v>\nhazardovat\n",
]
WORDNET = {
    "index.noun": "house n 2 0 2 1 00000001 00000002\nmouse n 1 0 1 1 00000003\n"
                  "run n 1 0 1 0 00000004\ngo n 1 0 1 0 00000005\nkey n 1 0 1 1 00000006\n"
                  "well n 1 0 1 0 00000007\nnanny n 1 0 1 0 00000008\npas n 1 0 1 0 00000009\n"
                  "server n 1 0 1 0 00000010\ncastle n 1 0 1 0 00000011\nkeep n 1 0 1 0 00000012\n"
                  "dog n 1 0 1 0 00000013\n",
    "index.verb": "house v 1 0 1 0 00000001\ngo v 1 0 1 1 00000002\nrun v 1 0 1 1 00000003\n"
                  "screw v 2 0 2 0 00000004 00000005\npass v 1 0 1 0 00000006\nkeep v 1 0 1 1 00000007\n"
                  "gamble v 2 0 2 1 00000008 00000009\nplay v 1 0 1 1 00000009\n",
    "index.adj": "good adj 1 0 1 1 00000001\nbetter adj 1 0 1 0 00000002\nrunning adj 1 0 1 0 00000003\n",
    "index.adv": "well adv 1 0 1 0 00000001\n",
    "data.noun": "  licence line\n00000001 06 n 01 house 0 000 | a building where a family lives; \"we bought a house\"\n"
                 "00000007 06 n 01 well 0 000 | a hole for water\n00000008 18 n 01 nanny 0 000 | a child's nurse\n"
                 "00000009 04 n 01 pas 0 000 | a step in dancing\n00000010 18 n 01 server 0 000 | a computer\n"
                 "00000011 06 n 01 castle 0 000 | a large old building\n00000012 06 n 01 keep 0 000 | a tower\n"
                 "00000013 05 n 01 dog 0 000 | an animal\n"
                 "00000002 14 n 01 house 0 000 | a business firm\n00000003 05 n 01 mouse 0 000 | a small rodent\n"
                 "00000004 04 n 01 run 0 000 | a score in baseball\n00000005 04 n 01 go 0 000 | a try\n"
                 "00000006 06 n 01 key 0 000 | a tool that opens a lock\n",
    "data.verb": "00000001 41 v 01 house 0 000 | give shelter to\n00000002 38 v 01 go 0 000 | move away; \"go now\"\n"
                 "00000003 38 v 01 run 0 000 | move fast on foot\n"
                 "00000004 35 v 01 screw 0 001 ;u 07124340 n 0000 | have sex with\n"
                 "00000005 35 v 01 screw 0 000 | turn like a screw\n00000006 38 v 01 pass 0 000 | go past\n"
                 "00000007 40 v 01 keep 0 000 | hold\n"
                 "00000008 40 v 02 gamble 0 hazard 0 000 | take a risk\n"
                 "00000009 41 v 02 play 0 gamble 0 000 | take part in a game\n",
    "data.adj": "00000001 00 a 01 good 0 000 | having desirable qualities\n"
                "00000002 00 a 01 better 0 000 | more good\n00000003 00 a 01 running 0 000 | moving\n",
    "data.adv": "00000001 02 r 01 well 0 000 | in a good way\n",
    "cntlist.rev": "house%1:06:00:: 1 40\nhouse%2:41:00:: 1 2\ngo%2:38:00:: 1 90\nrun%2:38:00:: 1 30\n"
                   "run%1:04:00:: 1 5\nmouse%1:05:00:: 1 4\ngood%3:00:01:: 1 60\nkey%1:06:00:: 1 10\n"
                   "keep%2:40:00:: 1 50\n",
    "noun.exc": "mice mouse\n",
    "verb.exc": "went go\ngone go\nran run\nrunning run\n",
    "adj.exc": "better good well\nbest good\n",
    "adv.exc": "better well\n",
}


CORE_WELL = """# the teacher's core, a test file
word: well
pos: adv.
czech: dobře, no
definition: in a good way
example: She sings well.

word: well
pos: n.
czech: studna
definition: a deep hole in the ground for water
example: There is an old well behind the farm.
"""


class GeneratorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        freedict, wordnet, source = (os.path.join(root, d) for d in ("freedict", "wordnet", "source"))
        os.makedirs(freedict)
        write_dictd(freedict, "freedict-eng-ces", ENG_CES)
        write_dictd(freedict, "freedict-ces-eng", ["klíček /ˈkliːtʃek/\nkey\n"])
        hunspell = os.path.join(root, "hunspell")
        write_file(os.path.join(hunspell, "cs_CZ.aff"), "SET UTF-8\nPFX N Y 1\nPFX N 0 ne .\n\n"
                   "SFX H Y 2\nSFX H   0   u   [^ey]\nSFX H   0   ě   [^ey]\n")
        write_file(os.path.join(hunspell, "cs_CZ.dic"), "4\nhrad/HN\ndům\ndomu\npsa\n")
        for name, text in WORDNET.items():
            write_file(os.path.join(wordnet, name), text)
        write_file(os.path.join(source, "game", "Quindles", "data", "WordID.dat"),
                   "*vb\ngo\nrun\n*n\nhouse\n+houses\nmouse\n+mice\nquindle\n*end\n", "cp1250", True)
        write_file(os.path.join(source, "content", "rooms.dat"), "plain\nrm:01/dsc:A !igood keyi! and !iwenti!./\n",
                   "cp1250", True)
        write_file(os.path.join(source, "content", "items.dat"), "plain\nitm:01/dsc:!iBetteri!/\n", "cp1250", True)
        write_file(common.supplement_path(source),
                   "# test\nword: quindle\npos: n.\nczech: kvindl\ndefinition: a magic figure\nsay: kwondle\n",
                   "cp1250", True)
        write_file(os.path.join(source, "content", "dictionary", "core-1.txt"), CORE_WELL)
        write_file(os.path.join(source, "content", "dictionary", "core-2.txt"),
                   "# the second writer\nword: pass\npos: v.\nczech: projít, podat\ndefinition: to go past\n"
                   "example: We passed the church.\n")
        write_file(vulgar.list_path(source), "# test list\nkurva\nšoustat\n")
        write_file(czechforms.irregular_verbs_path(source), "# test list\nvzít: vezmu, vezmi, vzal\n")
        cls.game = os.path.join(root, "game")
        cls.out = os.path.join(cls.game, "Dictionary")
        os.makedirs(os.path.join(cls.out, "PicBank"))
        write_file(os.path.join(cls.out, "PicBank", "mouse.png"), "png")
        with redirect_stdout(io.StringIO()) as printed:
            dictgen.main(["--source", source, "--out", cls.out, "--side", os.path.join(root, "side"),
                          "--freedict", freedict, "--wordnet", wordnet, "--hunspell", hunspell,
                          "--dict-program", PROGRAM])
        cls.printed = printed.getvalue()
        cls.source = source
        cls.side = os.path.join(root, "side")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def read(self, *parts):
        with open(os.path.join(self.out, *parts), "rb") as f:
            raw = f.read()
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
        return raw.decode("cp1250").split("\r\n")[:-1]

    def records(self, name):
        lines = self.read("Eng", name)
        self.assertEqual(len(lines) % 7, 0)
        return [lines[i:i + 7] for i in range(0, len(lines), 7)]

    def test_one_record_per_part_of_speech_commonest_first(self):
        house = [r for r in self.records("h.dat") if r[0] == "house"]
        self.assertEqual([r[1] for r in house], ["n.", "v."])
        noun, verb = house
        self.assertEqual(noun[2].split(", ")[0], "dům")  # twice in the source, common, specific
        self.assertEqual(noun[2].count("firma"), 1)  # duplicates joined
        self.assertNotIn("Dům", noun[2])  # also in another letter case
        self.assertIn("domácnost", noun[2])
        self.assertEqual(verb[2], "ubytovat")
        # the second sense was never met in WordNet's tagged texts
        self.assertEqual(noun[3], 'a building where a family lives ("we bought a house")')
        self.assertEqual(noun[5], "house.am.wav|'haus")
        self.assertEqual(noun[6], "")

    def test_a_translation_of_the_commonest_english_sense_comes_first(self):
        # "hrát" is the commoner Czech word, but it names gamble's rarer sense
        # (play); "hazardovat" also translates hazard, the commonest sense's synonym
        gamble = [r for r in self.records("g.dat") if r[0] == "gamble"]
        self.assertEqual([r[1:3] for r in gamble], [["v.", "hazardovat, hrát"]])

    def test_inflected_forms_and_pattern_phrases_are_left_out(self):
        heads = {r[0] for name in os.listdir(os.path.join(self.out, "Eng")) for r in self.records(name)}
        self.assertTrue({"house", "go", "run", "mouse", "good", "better", "key", "quindle"} <= heads)
        # running: a WordNet lemma, but its senses are rarely used beside run's
        self.assertFalse({"houses", "went", "mice", "running", "run!", "abridge a sb. of st."} & heads)

    def test_grammar_notes_show_irregular_forms(self):
        notes = {r[0] + " " + r[1].split()[0]: r[1] for n in ("g.dat", "m.dat", "r.dat") for r in self.records(n)}
        self.assertEqual(notes["go v."], "v. *irr:went, gone*")
        self.assertEqual(notes["mouse n."], "n. *irr:mice*")
        self.assertEqual(notes["run v."], "v. *irr:ran, run*")
        self.assertEqual(notes["run n."], "n.")
        good = self.records("g.dat")
        self.assertIn("adj. *irr:better, best*", [r[1] for r in good if r[0] == "good"])

    def test_pictures_are_named_when_the_media_step_made_them(self):
        mouse = self.records("m.dat")[0]
        self.assertEqual((mouse[0], mouse[4]), ("mouse", "mouse.png"))
        self.assertEqual(self.records("h.dat")[0][4], "")

    def test_irregular_lists_in_item_format(self):
        # only forms the suffix reduction does not lead to their base: "running"
        # would show run twice; "passed" reduces to "pas"
        self.assertEqual(self.read("irregverbs.dat"), ["go", "+went", "+gone", "run", "+ran",
                                                       "pass", "+passed", "+passing"])
        self.assertEqual(self.read("irreg.dat"), ["mouse", "+mice", "good", "+better", "+best"])

    def test_core_records_win_and_come_first(self):
        well = [r for r in self.records("w.dat") if r[0] == "well"]
        self.assertEqual([r[1:4] for r in well[:2]],
                         [["adv. *irr:better*", "dobře, no", 'in a good way ("She sings well.")'],
                          ["n.", "studna", 'a deep hole in the ground for water ("There is an old well behind '
                                           'the farm.")']])
        self.assertEqual(well[0][5], "well.am.wav|'wel")
        # the source's other translations still lead from Czech to the word
        p = self.read("Cze", "p.dat")
        self.assertIn(["pramen", "well"], [p[i:i + 2] for i in range(0, len(p), 4)])
        s = self.read("Cze", "s.dat")
        self.assertIn(["studna", "well"], [s[i:i + 2] for i in range(0, len(s), 4)])
        passes = [r for r in self.records("p.dat") if r[0] == "pass"]
        self.assertEqual([r[1:3] for r in passes], [["v.", "projít, podat"]])

    def test_vulgar_words_leave_innocent_senses(self):
        nanny = [r for r in self.records("n.dat") if r[0] == "nanny"]
        self.assertEqual([r[1:3] for r in nanny], [["n.", "chůva"]])
        # screw has a vulgar sense in WordNet: its vulgar translation stands apart,
        # labelled, after the innocent record
        screw = [r[1:3] for r in self.records("s.dat") if r[0] == "screw"]
        self.assertEqual(screw, [["v.", "šroubovat"], ["v. (vulg.)", "šoustat"]])
        czech = [line for name in os.listdir(os.path.join(self.out, "Cze")) for line in self.read("Cze", name)]
        self.assertNotIn("kurva", czech)
        with redirect_stdout(io.StringIO()):
            self.assertEqual(no_vulgar.check(self.source, self.game), [])

    def test_forms_the_reduction_misses_get_an_entry(self):
        passed = [r for r in self.records("p.dat") if r[0] == "passed"]
        self.assertEqual([r[1:4] for r in passed],
                         [["v.", "projít, podat", "past tense and past participle of pass"]])
        self.assertTrue(passed[0][5].startswith("passed.am.wav|"))
        built = coverage.BuiltDictionary(self.game, SEARCH)
        self.assertEqual([r[0] for r in built.search("passed")], ["passed", "pas", "pass"])
        self.assertEqual([r[0] for r in built.search("running")], ["run", "run"])  # n. and v., once each
        # a form's entry repeats its base's translations: no Czech record of its own
        p = self.read("Cze", "p.dat")
        self.assertNotIn("passed", p)

    def test_czech_search_finds_what_a_learner_types(self):
        def records(letter):
            lines = self.read("Cze", letter + ".dat")
            return [lines[i:i + 2] for i in range(0, len(lines), 4)]

        h, d, p = records("h"), records("d"), records("p")
        # castle's first sense is hrad; keep's first is a verb
        self.assertEqual([r for r in h if r[0] == "hrad"], [["hrad", "castle"], ["hrad", "keep"]])
        self.assertIn(["hradu", "castle"], h)  # by the affix rule
        self.assertIn(["hradě", "castle"], h)
        self.assertNotIn("nehrad", [r[0] for r in records("n")])  # no prefixes
        self.assertIn(["psa", "dog"], p)  # a form the rules do not link
        self.assertIn(["domu", "house"], d)
        self.assertIn(["dum", "house"], d)  # without diacritics, in its own letter's file
        self.assertIn(["hrade", "castle"], h)  # hradě without its diacritics
        self.assertIn(["klíček", "key"], records("k"))  # the Czech-English source, transcription dropped
        # an irregular verb's forms from the project's list, a prefixed verb's too
        v = records("v")
        self.assertIn(["vezmi", "take"], v)
        self.assertIn(["vezmu", "take"], v)
        self.assertIn(["převezmu", "take over"], records("p"))

    def test_czech_words_spelt_as_the_english_one_are_kept(self):
        self.assertEqual([r[2] for r in self.records("s.dat") if r[0] == "server"], ["server"])

    def test_czech_entries_reverse_the_english_ones(self):
        d = self.read("Cze", "d.dat")
        records = [d[i:i + 4] for i in range(0, len(d), 4)]
        self.assertIn(["dům", "house", "house.am.wav|'haus", ""], records)
        k = self.read("Cze", "k.dat")
        self.assertIn(["klíč", "key", "key.am.wav|'ki:", ""], [k[i:i + 4] for i in range(0, len(k), 4)])
        self.assertIn("klíček", k)  # from the Czech-English dictionary
        self.assertTrue(os.path.isfile(os.path.join(self.out, "Cze", "š.dat")))  # šikovný: a UTF-8 file name

    def test_supplement_words(self):
        quindle = self.records("q.dat")[0]
        self.assertEqual(quindle[:4], ["quindle", "n.", "kvindl", "a magic figure"])
        self.assertEqual(quindle[5], "quindle.am.wav|'kwand,l")  # read as the supplement says

    def test_side_file_holds_the_ipa_each_notation_came_from(self):
        with open(os.path.join(self.side, "transcriptions.tsv"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
        self.assertTrue(rows)
        for headword, keys, drawn, _raw in rows:
            with self.subTest(headword=headword):
                self.assertEqual(notation.notation_ipa(keys), drawn)

    def test_coverage_is_printed_and_checked(self):
        self.assertIn("coverage: 11 of 11 game words", self.printed)
        words, missing, _ = coverage.check(self.source, self.game, SEARCH)
        self.assertEqual(missing, [])
        built = coverage.BuiltDictionary(self.game, SEARCH)
        for word, headword in (("went", "go"), ("mice", "mouse"), ("Houses!", "house"), ("running", "run"),
                               ("Better", "better")):
            with self.subTest(word=word):
                self.assertEqual(built.search(word)[0][0], headword)

    def test_coverage_counts_what_is_missing(self):
        with tempfile.TemporaryDirectory() as other:
            words, missing, _ = coverage.check(self.source, other, SEARCH)  # no dictionary at all
            self.assertEqual(len(missing), len(words))
            self.assertIn("0 of 11 game words", coverage.report((words, missing, False)))
            # a recording is required once the sound bank holds any
            sndbank = os.path.join(other, "Dictionary", "SndBank")
            os.makedirs(sndbank)
            for sub in ("Eng", "irreg.dat", "irregverbs.dat"):
                os.symlink(os.path.join(self.out, sub), os.path.join(other, "Dictionary", sub))
            write_file(os.path.join(sndbank, "house.br.wav"), "")
            _, missing, recordings = coverage.check(self.source, other, SEARCH)
            self.assertTrue(recordings)
            self.assertNotIn("house", [w for w, _ in missing])
            self.assertIn(("go", "no recording"), missing)


class IrregularReaderTest(unittest.TestCase):
    def test_items_as_the_dictionary_reads_them(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "irreg.dat")
            write_file(path, 'go,+went, +gone\n"be"\n+was,"+were"\ngood\n+better\nwell\n+better\n', "cp1250", True)
            table = coverage.read_irregular(path)
        self.assertEqual(table, {"went": "go", "gone": "go", "was": "be", "were": "be", "better": "good"})


if __name__ == "__main__":
    unittest.main()
