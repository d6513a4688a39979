"""Readers of the free data the dictionary is made from: FreeDict's dictd files,
WordNet's database files, espeak-ng's phonemes and the frequency tables."""

import collections
import ctypes
import gzip
import math
import os
import re

from common import DATA, read_lines

_B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def _b64(text):
    n = 0
    for c in text:
        n = n * 64 + _B64.index(c)
    return n


# One raw entry of FreeDict: a headword, its tag (n, v, adj, ... or ""), one
# translation, the labels in brackets ("eko", "hovor") and whether it is marked
# as the irregular (basic) verb.
RawEntry = collections.namedtuple("RawEntry", "headword tag translation labels irregular")

_HEAD = re.compile(r"^(.*?)(?: <(\w+)>)?$")
_LABEL = re.compile(r"\[([^\]]*)\]")


def read_dictd(index_path, dict_path):
    """The raw entries of a dictd dictionary (index + dict.dz), in index order."""
    with gzip.open(dict_path) as f:
        data = f.read()
    out = []
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            word, offset, length = line.rstrip("\n").split("\t")
            if word.startswith("00database"):
                continue
            start = _b64(offset)
            text = data[start:start + _b64(length)].decode("utf-8")
            out.extend(parse_dictd_entry(text))
    return out


def parse_dictd_entry(text):
    """RawEntry list of one entry text: "house <n>\\ndům\\n" (notes dropped)."""
    lines = text.split("\n")
    m = _HEAD.match(lines[0].strip())
    headword, tag = m.group(1).strip(), (m.group(2) or "")
    out = []
    for line in lines[1:]:
        line = line.strip()
        if not line or line.startswith("Note:"):
            continue
        labels = tuple(l.strip() for l in _LABEL.findall(line))
        translation = _LABEL.sub(" ", line)
        translation = re.sub(r"\([^)]*\)", " ", translation)
        translation = re.sub(r"\s+", " ", translation).strip(" ,;")
        irregular = "neprav" in labels
        # "dobrý, hodný": one translation each, as a Czech search looks them up
        for part in re.split(r"[,;]", translation):
            out.append(RawEntry(headword, tag, part.strip(), tuple(l for l in labels if l != "neprav"), irregular))
    return out


POS_FILES = {"n": "noun", "v": "verb", "adj": "adj", "adv": "adv"}
# WordNet's usage domains of taboo and slang words: obscenity, profanity,
# ethnic slur, disparagement, slang (two synsets).
VULGAR_DOMAINS = {"07124340", "07128527", "06718862", "06717170", "07157273", "07159467"}
_VULGAR_GLOSS = re.compile(r"\b(?:obscene|vulgar|offensive|slang|taboo)\b", re.I)


# WordNet quotes words in glosses as `good'
_BACKTICKS = re.compile(r"`([^`']*)'")


def _usage_domains(fields):
    """The synsets a data line's ";u" pointers name (the usage domains)."""
    words = int(fields[3], 16)
    at = 4 + 2 * words
    pointers = int(fields[at])
    return tuple(fields[at + 2 + 4 * i] for i in range(pointers) if fields[at + 1 + 4 * i] == ";u")
_SS_TYPE = {"1": "n", "2": "v", "3": "adj", "4": "adv", "5": "adj"}


_GLOSS_PART = re.compile(r'(?:[^;"]|"[^"]*")+')
_QUOTED = re.compile(r'^"([^"]*)"')


def split_gloss(gloss):
    """(definition, [examples]) of one WordNet gloss: its parts divided by
    semicolons outside quotes, the quoted parts examples without the author
    some of them name ("..."- Thomas Hardy), the others the definition."""
    definition, examples = [], []
    for part in (p.strip() for p in _GLOSS_PART.findall(gloss)):
        quoted = _QUOTED.match(part)
        if quoted and definition:
            examples.append(quoted.group(1).strip())
        elif part:
            definition.append(part)
    return "; ".join(definition), examples


class WordNet:
    """Lemmas, senses in frequency order, glosses, sense counts and exception
    lists of WordNet's database files."""

    def __init__(self, wordnet_dir):
        self.dir = wordnet_dir
        self.senses = {}  # (lemma, pos) -> [offset, ...] commonest first
        self.tagged = {}  # (lemma, pos) -> how many of its senses have a use count
        for pos, name in POS_FILES.items():
            with open(os.path.join(wordnet_dir, "index." + name), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    parts = line.split()
                    synsets = int(parts[2])
                    self.senses[(parts[0], pos)] = parts[-synsets:]
                    # the senses come commonest first; this many were ever met
                    # in WordNet's tagged texts
                    self.tagged[(parts[0], pos)] = int(parts[-synsets - 1])
        self.counts = collections.Counter()  # (lemma, pos) -> tagged sense count
        with open(os.path.join(wordnet_dir, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                lemma, _, rest = key.partition("%")
                self.counts[(lemma, _SS_TYPE[rest[0]])] += int(count)
        self._data = {}
        self._words = {}

    def lemma_key(self, word):
        return word.lower().replace(" ", "_")

    def has(self, word, pos=None):
        key = self.lemma_key(word)
        if pos:
            return (key, pos) in self.senses
        return any((key, p) in self.senses for p in POS_FILES)

    def parts_of_speech(self, word):
        key = self.lemma_key(word)
        return {p for p in POS_FILES if (key, p) in self.senses}

    def count(self, word, pos):
        return self.counts[(self.lemma_key(word), pos)]

    def _synsets(self, pos):
        """offset -> (gloss, usage domains) of one part of speech's data file."""
        data = self._data.get(pos)
        if data is None:
            data = {}
            with open(os.path.join(self.dir, "data." + POS_FILES[pos]), encoding="latin-1") as f:
                for line in f:
                    if not line.startswith(" "):
                        head, _, gloss = line.partition(" | ")
                        data[line[:8]] = (gloss.strip(), _usage_domains(head.split()))
            self._data[pos] = data
        return data

    def _gloss(self, pos, offset):
        return self._synsets(pos).get(offset, ("", ()))[0]

    def vulgar_sense(self, word):
        """Whether the word has a vulgar, offensive or slang sense: one that
        WordNet files under obscenity, profanity, ethnic slurs, disparagement or
        slang, or whose gloss says it is such a term ("obscene terms for ...")."""
        key = self.lemma_key(word)
        for pos in POS_FILES:
            synsets = self._synsets(pos)
            for offset in self.senses.get((key, pos), []):
                gloss, domains = synsets.get(offset, ("", ()))
                if set(domains) & VULGAR_DOMAINS or _VULGAR_GLOSS.search(gloss.split('"')[0]):
                    return True
        return False

    def glosses(self, word, pos):
        """[(definition, [examples])] of the word's senses, commonest first; the
        senses never met in WordNet's tagged texts are left out when another
        was met."""
        out = []
        key = (self.lemma_key(word), pos)
        offsets = self.senses.get(key, [])
        for offset in offsets[: max(1, self.tagged.get(key, 0))]:
            out.append(split_gloss(_BACKTICKS.sub(r"\1", self._gloss(pos, offset))))
        return out

    def sense_synonyms(self, word, pos):
        """[{synonyms}] of the word's senses of one part of speech, commonest first:
        the other words of each sense's synset, lower case ("merge": [{unify,
        unite}, {blend, mix, fuse, ...}]). Like the glosses, the senses never met
        in WordNet's tagged texts are left out when another was met."""
        key = (self.lemma_key(word), pos)
        offsets = self.senses.get(key, [])
        words = self._members(pos)
        return [words.get(offset, set()) - {word.lower()} for offset in offsets[: max(1, self.tagged.get(key, 0))]]

    def _members(self, pos):
        """offset -> the words of the synset, lower case, blanks for "_"."""
        members = self._words.get(pos)
        if members is None:
            members = self._words[pos] = {}
            with open(os.path.join(self.dir, "data." + POS_FILES[pos]), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    fields = line.split()
                    count = int(fields[3], 16)
                    members[fields[0]] = {re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).lower().replace("_", " ")
                                          for i in range(count)}
        return members

    def exceptions(self, name):
        """form -> [bases] of an exception list ("verb.exc")."""
        out = {}
        with open(os.path.join(self.dir, name), encoding="latin-1") as f:
            for line in f:
                parts = [p.replace("_", " ") for p in line.split()]
                if len(parts) >= 2:
                    out.setdefault(parts[0], []).extend(parts[1:])
        return out


ONE_LETTER_WORDS = {"v": "ve", "s": "se", "z": "ze", "k": "ke", "o": "po", "u": "po", "a": "ale", "i": "ale"}


class Frequencies:
    """English counts (SUBTLEX-US) and Czech ranks (subtitles) from data/."""

    def __init__(self):
        self.english = {}
        with open(os.path.join(DATA, "english-frequency.txt"), encoding="utf-8") as f:
            for line in f:
                word, count = line.rstrip("\n").split("\t")
                self.english[word] = int(count)
        self.czech = {}
        with open(os.path.join(DATA, "czech-frequency.txt"), encoding="utf-8") as f:
            for rank, line in enumerate(f, 1):
                self.czech.setdefault(line.strip(), rank)
        # the list leaves out one-letter words: the prepositions v, s, z, k rank as
        # their longer forms ve, se, ze, ke; o and u as po, a preposition of like
        # use; the conjunctions a and i as ale
        for short, longer in ONE_LETTER_WORDS.items():
            if longer in self.czech:
                self.czech.setdefault(short, self.czech[longer])
        self.czech_unknown = len(self.czech) * 2
        # how often the forms of a stem are used, summed over the forms of the
        # list (the list holds word forms: boty, botu, bota ...)
        self.stem_use = {False: collections.Counter(), True: collections.Counter()}
        for word, rank in self.czech.items():
            for verb in (False, True):
                for stem in czech_stems(word, verb):
                    self.stem_use[verb][stem] += 1.0 / rank

    def english_count(self, phrase):
        """The count of a word; of a phrase, that of its rarest word, halved per
        extra word."""
        words = phrase.lower().split()
        if not words:
            return 0
        count = min(self.english.get(w, 0) for w in words)
        return count / (2 ** (len(words) - 1))

    def czech_use(self, word):
        """How often a Czech word is used, its other forms counted in: 1/rank of
        the form itself or the summed 1/rank of the forms of its stem."""
        own = 1.0 / self.czech.get(word, self.czech_unknown)
        verb = bool(re.search(r"(?:[aáeěéiíyýouů]t|[csz]t|ti|ci)$", word))
        return max([own] + [self.stem_use[verb][s] for s in czech_stems(word, verb)])

    def czech_score(self, phrase):
        """log of czech_use; of a phrase, that of its rarest word of three or more
        letters ("se" of "hnát se" does not count), halved per extra word."""
        words = phrase.lower().split()
        long_words = [w for w in words if len(w) >= 3] or words
        use = min(self.czech_use(w) for w in long_words)
        return math.log(use) - math.log(2) * (len(long_words) - 1)


# Czech inflection endings of verbs and of nouns and adjectives: a word form minus
# one of them is a stem that the other forms of its word share.
VERB_ENDINGS = sorted(set("""t ti l la lo li ly m š me te jí ji eš eme ete ují uje uju uješ ujeme
ujete ujou ovat oval ovala ovali ne nu neš neme nete nou nul nula nuli nout u e í ou ím íš íme íte
á ám áš áme áte ají""".split()), key=len, reverse=True)
NOMINAL_ENDINGS = sorted(set("""a á e é ě i í o u ů y ý ou em ím ám ách ech ích ami emi ové ům ých
ým ými ého ému ém ovi""".split()), key=len, reverse=True)


def czech_stems(word, verb=False):
    """The stems a Czech word form may have, by the endings of verbs or of nouns
    and adjectives; at least four letters long (shorter ones gather unrelated
    words, "tak" of "takt")."""
    return {word[: len(word) - len(e)] for e in (VERB_ENDINGS if verb else NOMINAL_ENDINGS)
            if word.endswith(e) and len(word) - len(e) >= 4}


class Espeak:
    """British phonemes from libespeak-ng in IPA, by its Received Pronunciation
    voice, the voice of the British recordings (its plain en-gb voice says bath
    and aunt with the northern short a)."""

    def __init__(self, voice=b"gmw/en-GB-x-rp"):
        self.lib = ctypes.CDLL("libespeak-ng.so.1")
        self.lib.espeak_Initialize.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        self.lib.espeak_SetVoiceByName.argtypes = [ctypes.c_char_p]
        self.lib.espeak_TextToPhonemes.restype = ctypes.c_char_p
        self.lib.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_int, ctypes.c_int]
        # AUDIO_OUTPUT_SYNCHRONOUS: no sound device is opened
        if self.lib.espeak_Initialize(2, 0, None, 0) < 0 or self.lib.espeak_SetVoiceByName(voice) != 0:
            raise RuntimeError("espeak-ng could not be set up with the British voice")

    def ipa(self, text):
        buf = ctypes.create_string_buffer(text.encode("utf-8"))
        pointer = ctypes.c_void_p(ctypes.addressof(buf))
        out = []
        while pointer.value:
            # text mode UTF-8 (1), phonemes in IPA (bit 1)
            phonemes = self.lib.espeak_TextToPhonemes(ctypes.byref(pointer), 1, 2)
            if phonemes:
                out.append(phonemes.decode("utf-8").strip())
        return " ".join(p for p in out if p)


def wordid_classes(path):
    """word (lower case) -> set of class marks ("n", "vb", "prep", ...) of WordID.dat."""
    out = collections.defaultdict(set)
    mark = ""
    for line in read_lines(path):
        if line.lower() == "*end":
            break
        if line.startswith("*"):
            mark = line[1:].lower()
        elif line.strip():
            out[line.lstrip("+").strip().lower()].add(mark)
    return out


def function_words():
    """word -> part of speech of data/function-words.txt."""
    out = {}
    with open(os.path.join(DATA, "function-words.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                word, pos = line.split()
                out[word] = pos
    return out
