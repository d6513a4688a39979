"""Czech word forms for the Czech search: the inflected forms of a Czech word by
the Czech spelling dictionary of hunspell-cs (its affix rules), the forms its
rules do not link (pes: psa, dům: domu), and every key also without diacritics,
as learners type on an English keyboard (dum, zidle, kun)."""

import dataclasses
import os
import re
import unicodedata

HUNSPELL_DIR = "/usr/share/hunspell"
AFFIX, WORDS = "cs_CZ.aff", "cs_CZ.dic"


@dataclasses.dataclass(frozen=True)
class Suffix:
    strip: str
    add: str
    condition: re.Pattern


def _condition(text):
    return re.compile("(?:" + ("." if text == "." else text) + ")$")


def read_affixes(path):
    """flag -> [Suffix] of an affix file's SFX rules (prefixes are left out: the
    Czech ones make negatives and superlatives, other words)."""
    rules = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 5 or parts[0] != "SFX":
                continue
            flag, strip, add, condition = parts[1], parts[2], parts[3], parts[4]
            rules.setdefault(flag, []).append(Suffix("" if strip == "0" else strip,
                                                     "" if add == "0" else add.split("/")[0],
                                                     _condition(condition)))
    return rules


def read_words(path):
    """word -> flags (several entries of one word joined) of a .dic file."""
    words = {}
    with open(path, encoding="utf-8") as f:
        next(f, None)  # the count
        for line in f:
            entry = line.split("\t")[0].strip()
            if not entry:
                continue
            word, _, flags = entry.partition("/")
            words[word] = words.get(word, "") + flags
    return words


def plain(word):
    """The word without diacritics: "dům" -> "dum"."""
    text = unicodedata.normalize("NFKD", word)
    return "".join(c for c in text if not unicodedata.combining(c))


# The stems of nouns whose forms the spelling dictionary lists as words of their
# own: the e that drops (pes: psa, den: dne, domek: domku) and the long ů that
# shortens (dům: domu, kůň: koně); with the endings of the noun cases.
_NOUN_ENDINGS = ("a", "u", "e", "ě", "em", "y", "i", "ovi", "ů", "ům", "ech", "ích", "ami", "mi", "í", "ím")
_SOFT = {"ň": "n", "ť": "t", "ď": "d"}  # written n t d before ě


def _noun_stems(word):
    stems = set()
    m = re.match(r"^(.*[^aeiouyáéěíóúůý])e([^aeiouyáéěíóúůý])$", word)
    if m:
        stems.add(m.group(1) + m.group(2))
    m = re.match(r"^(.*)ů([^aeiouyáéěíóúůý]+)$", word)
    if m:
        stems.add(m.group(1) + "o" + m.group(2))
    return stems


def _join(stem, ending):
    if stem[-1:] in _SOFT and ending[:1] in ("e", "ě"):
        return stem[:-1] + _SOFT[stem[-1]] + "ě" + ending[1:]  # koň + e: koně
    return stem + ending


def irregular_verbs_path(source_dir):
    return os.path.join(source_dir, "content", "dictionary", "czech-irregular-verbs.txt")


def read_irregular_verbs(path):
    """infinitive -> [forms] of the list of Czech irregular verbs ("vzít: vezmu,
    vezmi, ..."); "#" starts a comment line. A missing list gives none."""
    verbs = {}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or ":" not in line:
                    continue
                verb, _, listed = line.partition(":")
                verbs[verb.strip()] = [x.strip() for x in listed.split(",") if x.strip()]
    return verbs


_PREFIX = re.compile(r"^[a-zěščřžýáíéúů]{1,4}$")


class CzechForms:
    """The forms of Czech words by hunspell-cs, and by a list of irregular verbs
    (`irregular`: infinitive -> forms) for what its rules do not make."""

    def __init__(self, hunspell_dir=HUNSPELL_DIR, irregular=None):
        self.affixes = read_affixes(os.path.join(hunspell_dir, AFFIX))
        self.words = read_words(os.path.join(hunspell_dir, WORDS))
        self.irregular = irregular or {}

    def irregular_forms(self, word):
        """The listed forms of an irregular verb, also of one made with a prefix
        (najít: najdu, našel)."""
        if word in self.irregular:
            return set(self.irregular[word])
        for verb, listed in self.irregular.items():
            prefix = word[: len(word) - len(verb)]
            if word.endswith(verb) and _PREFIX.match(prefix):
                return {prefix + f for f in listed}
        return set()

    def part_of_speech(self, word):
        """What the spelling dictionary's paradigms show a Czech word to be: "v"
        (an infinitive with past forms: vzít, vzal), "adj" (dobrý, dobrého;
        jarní, jarního), "n" (another paradigm, or a noun whose forms stand as
        words of their own: pes, psa), "x" (a word that does not inflect:
        náhle, ještě), or "" when the dictionary does not hold the word."""
        if self.irregular_forms(word):
            return "v"
        if word not in self.words:
            return ""
        found = self.forms(word, noun=True)
        if re.search(r"(?:t|ti|ci)$", word):
            # an infinitive unless it declines as a noun (pocit: pocitu, pocity);
            # irregular verbs have few forms by rule (vzít: vzíti)
            if not any(word + end in found for end in ("u", "y", "e", "ě")) and not any(
                    f.endswith(("em", "ech", "ům", "ů")) for f in found):  # loket: loktem
                return "v"
        if (word.endswith("ý") and word[:-1] + "ého" in found) or (word.endswith("í") and word + "ho" in found):
            return "adj"
        if self.words[word] or found:
            return "n"
        return "x"

    def forms(self, word, noun=False):
        """The forms of a Czech word (the word itself left out): by its affix
        flags; for a noun also the forms of its changed stems that the spelling
        dictionary holds as words."""
        out = set()
        for flag in self.words.get(word, ""):
            for rule in self.affixes.get(flag, ()):
                if rule.condition.search(word) and word.endswith(rule.strip):
                    out.add(word[: len(word) - len(rule.strip)] + rule.add)
        out |= self.irregular_forms(word)
        if noun:
            for stem in _noun_stems(word):
                out.update(f for f in (_join(stem, e) for e in _NOUN_ENDINGS) if f in self.words)
        out.discard(word)
        return out
