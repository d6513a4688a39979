"""The Czech translations of an English record: which are fit to show, what part
of speech each is, and what a translation loses for being a less basic form."""

import re

from records import TAG_POS

# Labels of specialist senses (economics, IT, chemistry, slang, old words ...):
# their translations come after the everyday ones.
# FreeDict's "obec" marks general use and is none of them.
SPECIALIST = {"eko", "zem", "mat", "it", "med", "tech", "chem", "jmén", "jmen", "slang",
              "bio", "bot", "id", "fráz", "fyz", "voj", "náb", "zool", "zoo", "el", "zast", "hud",
              "astr", "astro", "fin", "hist", "myt", "vulg", "sport", "bás", "práv", "lingv", "sex",
              "idiom", "polit", "amer", "brit", "přen", "hovor"}

MAX_TRANSLATION = 48  # characters of the joined translation line (at least one is kept)


def clean_translation(text, headword, czech_words=()):
    """A translation fit to show, or "" for noise (the English word itself unless
    Czech uses it too, `czech_words`: server, hotel; text that Windows-1250
    cannot hold, stray punctuation)."""
    text = text.replace("(", " ").replace(")", " ")
    text = re.sub(r"\s+", " ", text).strip(" .,;:")
    if not text or not text[0].isalpha() or len(text) > 40:
        return ""
    if text.lower() == headword.lower() and text.lower() not in czech_words:
        return ""
    if not re.search(r"[^\W\d_]", text) or re.search(r"[\[\]{}<>|/\\\"=]", text):
        return ""
    try:
        text.encode("cp1250")
    except UnicodeEncodeError:
        return ""
    return text


def strip_transcription(headword):
    """A headword without the transcription the Czech-English source writes
    after it: "dům /dˈuːm/" -> "dům"."""
    return re.sub(r"\s*/[^/]*/\s*$", "", headword)


def looks_infinitive(word, in_use=()):
    """Whether a Czech word has an infinitive's ending, and is no noun whose case
    forms are in use (`in_use`, the Czech forms of the frequency list: pocit,
    pocitu, pocity)."""
    if not re.search(r"(?:[aáeěéiíyýouů]t|[csz]t|ti|ci)$", word) or len(word) < 3 or word.endswith("ost"):
        return False
    return not any(word + end in in_use for end in ("u", "y", "em", "ů", "ech", "a"))


def czech_pos(translation, paradigm=None, in_use=()):
    """The part of speech of a Czech translation: by the paradigm a Czech
    morphological dictionary gives a one-word translation (`paradigm`: word ->
    "v", "adj", "n", "x" for a word that does not inflect, "" unknown; the first
    word of "dívat se"), else by its ending: infinitives (-t, -ti, -ct, -ci,
    with "se"/"si") are verbs, hard adjective endings (-ý, -á, -é) adjectives, a
    soft -í ending "adj?" (adjective or noun), others "n?"."""
    words = translation.lower().split()
    if len(words) > 1 and words[-1] in ("se", "si"):
        words = words[:-1]
    first, last = words[0], words[-1]
    if paradigm and len(words) == 1:
        known = paradigm(first)
        if known:
            return known
    if looks_infinitive(first, in_use):
        return "v"
    if re.search(r"[ýáé]$", last) and len(words) <= 2:
        return "adj"
    if last.endswith("í"):
        return "adj?"
    return "n?"


def choose_pos(tag, translation, allowed, order, function_pos="", counted=(), pos_of=czech_pos):
    """The part of speech of one raw entry: its tag; without one (or where the
    tag is a noun, verb or adjective that WordNet never counts for the word and
    the Czech word does not inflect), the Czech word's part of speech (`pos_of`)
    checked against the parts of speech the English word has (`allowed`, with
    `order` the commonest first). A function word's entries take its own
    part of speech unless tagged with one that WordNet counts for the word
    (`counted`: "can" n. plechovka)."""
    if function_pos:
        pos = TAG_POS.get(tag, "")
        return pos if pos in counted else function_pos
    guess = pos_of(translation)
    if tag and not (guess == "x" and TAG_POS.get(tag) in ("n", "v", "adj") and TAG_POS.get(tag) not in counted):
        return TAG_POS.get(tag, "")
    if guess == "x":
        # a Czech word that does not inflect: an adverb, a preposition ...
        for pos in order:
            if pos not in ("n", "v", "adj"):
                return pos
        guess = "n?"
    if not allowed:
        return guess.rstrip("?") if guess in ("v", "adj") else ""
    if guess.rstrip("?") in allowed:
        return guess.rstrip("?")
    if guess == "adj?" and "n" in allowed:
        return "n"
    if guess == "n?":
        for pos in order:
            if pos not in ("v", "adj"):
                return pos
    for pos in order:
        if pos != "v":
            return pos
    return order[0]


_PREFIXES = ("vy", "za", "po", "při", "na", "u", "od", "roz", "s", "z", "pře", "pro", "do", "ob", "v", "vz")


def form_penalty(text, pos, texts, pos_of=czech_pos):
    """How much a translation loses for being the less basic form of its record:
    a verb record's non-infinitive, an adjective's feminine or neuter form beside
    the masculine one, a noun record's adjective, feminine (-ka) or plural form
    beside the basic one, a prefixed verb beside the plain one."""
    penalty = 0.0
    kind = pos_of(text)
    words = text.split()
    if pos == "v":
        if kind != "v":
            penalty += 2.0
        elif len(words) == 1 and any(text == p + t for p in _PREFIXES for t in texts if t != text):
            penalty += 0.7
    elif pos == "adj":
        if text[-1:] in ("á", "é") and text[:-1] + "ý" in texts:
            penalty += 3.0
        elif kind not in ("adj", "adj?"):
            penalty += 1.0
    elif pos == "n":
        if kind in ("adj", "adj?") and len(words) == 1:
            penalty += 3.0 if text.endswith(("ní", "ský", "cký")) else 1.5
        if text.endswith("ka") and (text[:-2] in texts or text[:-3] in texts):
            penalty += 2.0
        if text[-1:] in ("y", "i", "e") and any(text[:-1] + end in texts for end in ("a", "o", "")):
            penalty += 2.0
    if len(words) > 1 and any(w in texts for w in words):
        penalty += 1.0  # "vysoká bota" beside "bota"
    return penalty
