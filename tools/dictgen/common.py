"""What the dictionary generator and the media step share.

- `sound_name`: the base name of a headword's recordings and picture;
- `game_words`: the English words a player meets in the game;
- `common_english_words`: the commonest English words by spoken frequency;
- `dictionary_headwords`, `irregular_forms`: the headwords the dictionary will
  hold and its irregular forms, on which the dictionary's own English search
  (search.py) maps a word of the game to the entry it shows;
- `recording_words`: the headwords that need recordings;
- `picture_table`, `picture_name`: the table of pictures, the picture an entry names.

Standard library only. Paths are folders on disk, never built from the words.
"""

import os
import re
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")

FREEDICT_DIR = "/usr/share/dictd"
WORDNET_DIR = "/usr/share/wordnet"

# The exception lists of WordNet, for nouns, adjectives and adverbs (irreg.dat)
# and for verbs (irregverbs.dat).
IRREGULAR_FILES = ("noun.exc", "adj.exc", "adv.exc")
IRREGULAR_VERB_FILES = ("verb.exc",)


def sound_name(headword):
    """The recording base name of a headword: "house" -> "house",
    "alarm clock" -> "alarm_clock", "Rose's" -> "rose_s", "café" -> "cafe".

    Lower case ASCII letters, digits and "_" only, so the name is never a path,
    never holds "..", and is the same on every file system. Empty when the
    headword has no letter or digit at all."""
    text = unicodedata.normalize("NFKD", headword)
    text = "".join(c for c in text if not unicodedata.combining(c)).lower()
    return re.sub(r"[^a-z0-9]+", "_", text).strip("_")


def picture_name(headword, picbank_dir):
    """"<name>.png" when the picture exists in the PicBank folder, else "".
    The pictures are of lower-case words: a headword with a capital is another
    word (Turkey the country, CAT an abbreviation) and gets none."""
    name = sound_name(headword)
    if not name or headword != headword.lower():
        return ""
    return name + ".png" if os.path.isfile(os.path.join(picbank_dir, name + ".png")) else ""


def read_lines(path):
    """The lines of a Windows-1250 file with CR LF (or LF) ends."""
    with open(path, "rb") as f:
        return f.read().decode("cp1250").splitlines()


def _wordid_words(path):
    words = []
    for line in read_lines(path):
        if line.lower() == "*end":
            break
        if line.startswith("*") or not line.strip():
            continue
        words.extend(re.findall(r"[A-Za-z][A-Za-z'-]*", line.lstrip("+")))
    return words


HIGHLIGHT = re.compile(r"!i(.*?)i!", re.S)


def highlighted_words(text):
    """Each word of the "!i" ... "i!" highlights of a table text."""
    words = []
    for phrase in HIGHLIGHT.findall(text):
        words.extend(re.findall(r"[A-Za-z][A-Za-z']*", phrase))
    return words


def game_words(source_dir):
    """The English words of the game, in first-seen order without repeats
    (ignoring case): every base word and further form of WordID.dat, then every
    word of the highlighted phrases of content/rooms.dat and content/items.dat."""
    words = _wordid_words(os.path.join(source_dir, "game", "Quindles", "data", "WordID.dat"))
    for table in ("rooms.dat", "items.dat"):
        words.extend(highlighted_words("\n".join(read_lines(os.path.join(source_dir, "content", table)))))
    return unique_words(words)


def unique_words(words):
    seen, out = set(), []
    for w in words:
        key = w.lower()
        if key not in seen:
            seen.add(key)
            out.append(w)
    return out


def english_frequencies():
    """word (lower case) -> count in SUBTLEX-US (data/english-frequency.txt)."""
    counts = {}
    with open(os.path.join(DATA, "english-frequency.txt"), encoding="utf-8") as f:
        for line in f:
            word, count = line.rstrip("\n").split("\t")
            counts[word] = int(count)
    return counts


# Pieces of words that the subtitle counts hold as words (don't, I'm, we're).
_FRAGMENTS = {"s", "t", "m", "re", "ll", "ve", "d", "don", "didn", "doesn", "isn", "wasn",
              "aren", "weren", "won", "wouldn", "couldn", "shouldn", "haven", "hasn", "hadn",
              "ain", "o"}


def common_english_words(n=2000):
    """The n commonest English words (lower case), commonest first."""
    out = []
    with open(os.path.join(DATA, "english-frequency.txt"), encoding="utf-8") as f:
        for line in f:
            word = line.split("\t", 1)[0]
            if word in _FRAGMENTS or "'" in word:
                continue
            out.append(word)
            if len(out) == n:
                break
    return out


def load_exceptions(files, wordnet_dir=WORDNET_DIR):
    """(base, [forms]) pairs in first-seen order from WordNet exception lists.
    A form listed under several bases keeps only its first one, the base the
    lookup then finds; WordNet's "_" joins words of a phrase."""
    bases, base_of = {}, {}
    for name in files:
        with open(os.path.join(wordnet_dir, name), encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) < 2:
                    continue
                form, base = parts[0].replace("_", " "), parts[1].replace("_", " ")
                if form == base or form in base_of:
                    continue
                base_of[form] = base
                bases.setdefault(base, []).append(form)
        if name == "noun.exc":
            for form, base in _men_plurals(wordnet_dir):
                if form not in base_of:
                    base_of[form] = base
                    bases.setdefault(base, []).append(form)
    return list(bases.items())


def _men_plurals(wordnet_dir):
    """WordNet forms the plurals of nouns in -man by a rule, not by its list:
    "women", "postmen". The ones used in spoken English, as (form, base)."""
    counts = english_frequencies()
    out = []
    with open(os.path.join(wordnet_dir, "index.noun"), encoding="latin-1") as f:
        for line in f:
            lemma = line.split(" ", 1)[0]
            if lemma.endswith("man") and counts.get(lemma[:-3] + "men", 0) >= 3:
                out.append((lemma[:-3] + "men", lemma))
    return out


def irregular_forms(wordnet_dir=WORDNET_DIR):
    """form (lower case) -> [base from irreg.dat, base from irregverbs.dat],
    each "" when that list does not hold the form."""
    table = {}
    for slot, files in enumerate((IRREGULAR_FILES, IRREGULAR_VERB_FILES)):
        for base, forms in load_exceptions(files, wordnet_dir):
            for form in forms:
                entry = table.setdefault(form.lower(), ["", ""])
                if not entry[slot]:
                    entry[slot] = base
    return table


def picture_table(source_dir):
    """The hand-made table of which emoji pictures which word."""
    return os.path.join(source_dir, "content", "dictionary", "pictures.txt")


def supplement_path(source_dir):
    return os.path.join(source_dir, "content", "dictionary", "supplement.dat")


SUPPLEMENT_KEYS = ("word", "pos", "irr", "czech", "definition", "say")


def read_supplement(path):
    """The records of the hand-written supplement: blocks of "key: value" lines
    (keys as in SUPPLEMENT_KEYS) divided by blank lines; "#" starts a comment
    line. Returns a list of dicts; raises ValueError on an unknown key or a
    record without word, pos or czech."""
    records, current = [], {}
    lines = read_lines(path) + [""]
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                missing = [k for k in ("word", "pos", "czech") if not current.get(k)]
                if missing:
                    raise ValueError(f"{path}:{number}: record without {', '.join(missing)}")
                records.append(current)
                current = {}
            continue
        key, sep, value = line.partition(":")
        key = key.strip().lower()
        if not sep or key not in SUPPLEMENT_KEYS:
            raise ValueError(f"{path}:{number}: expected one of {', '.join(SUPPLEMENT_KEYS)}")
        current[key] = value.strip()
    return records


def spoken_text(headword, source_dir):
    """What the speech engine reads for a headword: the supplement's "say" text
    when it gives one ("quindle" is read "kwindle", "nw" "northwest"), else the
    headword itself."""
    path = supplement_path(source_dir)
    if os.path.isfile(path):
        for r in read_supplement(path):
            if r["word"].lower() == headword.lower() and r.get("say"):
                return r["say"]
    return headword


def supplement_headwords(source_dir):
    path = supplement_path(source_dir)
    if not os.path.isfile(path):
        return set()
    return {r["word"].lower() for r in read_supplement(path)}


def freedict_headwords(freedict_dir=FREEDICT_DIR):
    """The headwords (lower case) of FreeDict's English-Czech entries, as the
    generator reads them: the index keys drop punctuation ("northeast" is the key
    of "north-east"), so the entries themselves are read."""
    from sources import read_dictd  # sources imports this module

    entries = read_dictd(os.path.join(freedict_dir, "freedict-eng-ces.index"),
                         os.path.join(freedict_dir, "freedict-eng-ces.dict.dz"))
    return {e.headword.lower() for e in entries if e.headword}


def core_headwords(source_dir):
    """The headwords (lower case) of the teacher's core (content/dictionary/core-*.txt)."""
    import core  # core reads no module of this folder but is one of them

    return {r.word.lower() for r in core.read_all(source_dir, warn=lambda _: None)}


def dictionary_headwords(source_dir, freedict_dir=FREEDICT_DIR):
    """The headwords the dictionary can hold: FreeDict's, the supplement's and the
    teacher's core's. The generator drops a few more (inflected forms kept apart,
    see its README), never one that a game word needs."""
    return freedict_headwords(freedict_dir) | supplement_headwords(source_dir) | core_headwords(source_dir)


def recording_words(source_dir, search, n=2000, freedict_dir=FREEDICT_DIR, wordnet_dir=WORDNET_DIR):
    """The headwords (lower case) that need recordings, the game's first, then
    the headwords of the n commonest English words. Each is the headword an
    English search of the word shows (`search`, a search.EnglishSearch), so
    "mice" gives "mouse"."""
    headwords = dictionary_headwords(source_dir, freedict_dir)
    irregular = irregular_forms(wordnet_dir)
    game = game_words(source_dir)
    words = game + common_english_words(n)
    search.learn(words)
    out = []
    for word in words:
        out.extend(search.find_headwords(word, headwords, irregular))
    # A game word that is no headword yet ("lanes", "magpies") may get an entry of its
    # own from the generator, which runs after the recordings are made; that entry
    # names its own recording.
    out.extend(w.lower() for w in game if w.lower() not in headwords)
    return unique_words(out)
