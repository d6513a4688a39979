"""British IPA in the dictionary's plain-keyboard transcription notation.

`normalise_ipa` maps espeak-ng's IPA onto the symbols the dictionary can draw (one
glyph per symbol), `write_notation` writes that IPA in the keyboard notation
("haus", "'sh3:t", "'ka:dh", "'haepý", "'aektshü.l"), and `convert` / `notation_ipa` read the notation back
the way the dictionary does, so the generator proves every transcription it writes.
"""

import unicodedata

# The converted symbols the dictionary has a glyph for, and the IPA each shows.
GLYPH_IPA = {
    "^": "ʌ", "á": "ɑ", "a": "a", "'": "ˈ", "@": "æ", "b": "b", ":": "ː", "d": "d",
    "ď": "ð", "e": "e", "3": "ɜ", "f": "f", "g": "g", "h": "h", "i": "ɪ", "í": "i",
    "j": "j", "k": "k", "l": "l", "m": "m", "n": "n", "ň": "ŋ", "o": "ɒ", "0": "o",
    "q": "ɔ", "p": "p", "r": "r", "ř": "ʳ", "s": "s", "š": "ʃ", "t": "t", "ť": "θ",
    "u": "ʊ", "ú": "u", ".": "ə", ",": "ᵊ", "v": "v", "w": "w", "z": "z", "ž": "ʒ",
    " ": " ",
}


def convert(notation):
    """The dictionary's reading of a transcription: the converted symbols."""
    text = notation + "  "
    out = []
    i = 0
    while i < len(notation):
        c1 = text[i].lower()
        c2 = text[i:i + 2].lower()
        if c1 == "á" and c2 != "á:":
            out.append("á:"); i += 1
        elif c2 in ("a:", "á:"):
            out.append("á:"); i += 2
        elif c1 == "a" and c2 not in ("ai", "au", "ae", "a."):
            out.append("^"); i += 1
        elif c2 == "ae":
            out.append("@"); i += 2
        elif c1 == "3" and c2 != "3:":
            out.append("3:"); i += 1
        elif c2 == ".:":
            out.append("3:"); i += 2
        elif c2 == "dh":
            out.append("ď"); i += 2
        elif c1 == "í" and c2 != "í:":
            out.append("í:"); i += 1
        elif c2 in ("i:", "í:"):
            out.append("í:"); i += 2
        elif c1 == "ý":
            out.append("í"); i += 1
        elif c1 == "ü":
            out.append("ú"); i += 1
        elif c2 == "ng":
            out.append("ň"); i += 2
        elif c1 == "ó" and c2 != "ó:":
            out.append("q:"); i += 1
        elif c2 == "oi":
            out.append("qi"); i += 2
        elif c2 in ("ó:", "o:"):
            out.append("q:"); i += 2
        elif c2 == "ou":
            out.append(".u"); i += 2
        elif c2 == "sh":
            out.append("š"); i += 2
        elif c2 == "th":
            out.append("ť"); i += 2
        elif c2 in ("u:", "ú:"):
            out.append("ú:"); i += 2
        elif c1 in ("ú", "ů"):
            out.append("ú:"); i += 1
        elif c2 == "zh":
            out.append("ž"); i += 2
        elif c1 == "č":
            out.append("tš"); i += 1
        elif c1 == "x":
            out.append("ks"); i += 1
        elif c1 in ("§", "´"):
            out.append("'"); i += 1
        elif c2 == "nk":
            out.append("ňk"); i += 2
        else:
            out.append(text[i]); i += 1
    return "".join(out)


def notation_ipa(notation):
    """The IPA that the dictionary draws for a transcription; a symbol without a
    glyph stands as it is."""
    return "".join(GLYPH_IPA.get(c.lower(), c) for c in convert(notation))


# espeak-ng's symbols that the glyph set draws with a near symbol of British
# dictionaries (TRAP as æ, DRESS as e, the r as r, the weak vowels as ə and ɪ).
_REPLACE = {
    "ɹ": "r", "ɡ": "g", "ɛ": "e", "ɐ": "ə", "ᵻ": "ɪ", "ɚ": "ə", "ɾ": "t", "ʍ": "w",
    "ɬ": "l", "x": "k", "ɫ": "l", "ɑ̃": "ɒ", "ç": "h", "ʲ": "", "ɘ": "ə",
}
_DROP = {"ˌ", "ʔ", "-", "‿"}

# The glyph set's symbols (length mark and stress mark included).
_DRAWN = set("ʌɑaˈæbːdðeɜfghɪijklmnŋɒoɔprsʃtθʊuəᵊvwzʒ ")

# IPA onsets that may stand after a stress mark (longest first); the stress mark is
# moved from before the vowel, where espeak puts it, to the start of the syllable.
_ONSET_SET = set("""p b t d k g f v θ ð s z ʃ ʒ h m n l r w j tʃ dʒ
pl pr bl br tr dr tw dw kl kr kw gl gr gw fl fr θr θw ʃr sp st sk sm sn sl sw sf
spl spr str skr skw skl stj spj skj pj bj tj dj kj gj mj nj fj vj hj lj sj zj θj
""".split())


def _symbols(ipa):
    """IPA split into symbols, affricates and long vowels kept whole."""
    out = []
    for c in unicodedata.normalize("NFC", ipa):
        if unicodedata.combining(c):
            continue  # syllabic and nasal marks: the glyph set has none
        if c == "ː" and out:
            out[-1] += c
        elif out and out[-1] + c in ("tʃ", "dʒ"):
            out[-1] += c
        elif c in "ɪʊ" and out and out[-1] in ("a", "ɔ", "ə", "e"):
            out[-1] += c  # the diphthongs aɪ aʊ ɔɪ əʊ eɪ
        else:
            out.append(c)
    return out


def _move_stress(symbols):
    """espeak writes the stress mark before the stressed vowel; dictionaries
    write it before the syllable: "hˈaʊs" -> "ˈhaʊs", "ɪnstˈɔːl" -> "ɪnˈstɔːl"."""
    out = []
    for s in symbols:
        if s != "ˈ":
            out.append(s)
            continue
        consonants = 0
        while consonants < len(out) and out[-1 - consonants] not in _VOWELS and out[-1 - consonants] not in ("ˈ", " "):
            consonants += 1
        # the longest onset that ends the consonants before the vowel
        take = next((n for n in range(consonants, 0, -1) if "".join(out[len(out) - n:]) in _ONSET_SET), 0)
        out.insert(len(out) - take, "ˈ")
    return out


_VOWELS = set("ʌɑaæeɜɪiɒoɔʊuəᵊ")
_VOWELS |= {v + "ː" for v in _VOWELS} | {"aɪ", "aʊ", "ɔɪ", "əʊ", "eɪ", "aɪə", "aʊə"}


_SHORT_NEAR = {"ɜ": "ə", "ɑ": "æ"}

# Spelling variants of the same sound, not losses: not counted as changes.
_SAME_SOUND = {"ɹ", "ɡ", "ɛ"}


def normalise_ipa(ipa, changes=None):
    """espeak-ng's British IPA in the symbols the dictionary draws. `changes`, a
    collections.Counter when given, counts the symbols dropped ("ˌ -") or drawn
    with a near symbol ("ɐ>ə").

    The weak i that ends happy, city and lady is written i, as British learner's
    dictionaries write it (/ˈhæpi/), the i of see iː and every other short i ɪ;
    the weak u before a vowel of situation and actual is written u (/ˈæktʃuəl/),
    every other short u ʊ. Secondary stress and glottal stops are dropped; a
    syllabic l or n is written with the raised schwa."""
    raw = _symbols(ipa)
    happy = _happy_vowels(raw)
    weak_u = _weak_u_vowels(raw)
    symbols = []
    for index, s in enumerate(raw):
        base, long_mark = (s[:-1], "ː") if s.endswith("ː") and len(s) > 1 else (s, "")
        if base in _DROP:
            _count(changes, base + " -")
            continue
        if base in _REPLACE:
            if base not in _SAME_SOUND:
                _count(changes, base + ">" + _REPLACE[base])
            base = _REPLACE[base]
        if index in happy:
            base = "i"
        elif index in weak_u:
            base, long_mark = "u", ""
        elif not long_mark and base == "i":
            base = "ɪ"
        elif not long_mark and base == "u":
            base = "ʊ"
        if not base:
            continue
        if long_mark and base not in _VOWELS:
            _count(changes, "ː -")  # a long consonant: drawn short
            long_mark = ""
        if any(c not in _DRAWN for c in base):
            _count(changes, base + " -")
            continue
        symbols.append(base + long_mark)
    for i, s in enumerate(symbols):
        # espeak's TRAP vowel is "a"; British dictionaries write it æ, and the
        # glyph set keeps a for the diphthongs aɪ and aʊ
        if s == "a" and (i + 1 == len(symbols) or symbols[i + 1] != "ə"):
            symbols[i] = "æ"
        elif s in _SHORT_NEAR:
            # short vowels the notation can only write long
            _count(changes, s + ">" + _SHORT_NEAR[s])
            symbols[i] = _SHORT_NEAR[s]
    _mark_syllabic(symbols)
    # a stress mark on the first syllable of a one-syllable word stays: it is how
    # British dictionaries write a stressed word
    return "".join(_move_stress(symbols))


_RAW_VOWEL_LETTERS = set("aeiouæɑɒɔəɛɜɪʊʌɐᵻɚɘ")


def _happy_vowels(raw):
    """The places of the weak final i of happy, city, lady in espeak's symbols: a
    short i (espeak writes ɪ) that ends a word of more than one syllable and
    carries no stress. A stressed final iː (see, degree) stays long, and so does
    an unstressed one (employee, trainee, maybe: espeak's own choice)."""
    out = set()
    word_start = 0
    for i, s in enumerate(raw):
        if s == " ":
            word_start = i + 1
            continue
        if s not in ("ɪ", "i") or (i + 1 < len(raw) and raw[i + 1] != " "):
            continue
        before = raw[word_start:i]
        if before and before[-1] in ("ˈ", "ˌ"):
            continue
        if any(c in _RAW_VOWEL_LETTERS for b in before for c in b):
            out.add(i)
    return out


def _weak_u_vowels(raw):
    """The places of the weak u of situation, actual, influence, graduate in
    espeak's symbols: an unstressed uː (espeak writes it long) with a vowel right
    after it in the same word. Learner's dictionaries show it short but not as the
    ʊ of book: /ˌsɪtʃuˈeɪʃn/. A stressed uː (cruel, fluid, ruin) and one at the end
    of a word or before a consonant (value, to, food) stay long."""
    out = set()
    for i, s in enumerate(raw):
        if s != "uː" or (i > 0 and raw[i - 1] in ("ˈ", "ˌ")):
            continue
        after = next((b for b in raw[i + 1:] if b not in ("ˈ", "ˌ")), " ")
        if after[0] in _RAW_VOWEL_LETTERS:
            out.add(i)
    return out


# The consonants after which learner's dictionaries write a syllabic n (button,
# garden, lesson, station); a syllabic l follows any consonant but r, l, w, j
# (little, apple, castle, final).
_SYLLABIC_N_AFTER = {"t", "d", "s", "z", "ʃ", "ʒ", "f", "v", "θ", "ð"}
_NOT_BEFORE_SYLLABIC_L = {"r", "l", "w", "j", "ˈ", " "}
_ENDINGS = {"z", "d"}  # a plural or past ending after it: gardens, travelled


def _mark_syllabic(symbols):
    """Writes the weak ə of a word-final -əl or -ən after a consonant as the
    raised schwa ᵊ, the glyph set's way of showing a syllabic l or n, as learner's
    dictionaries show it: /ˈlɪtᵊl/, /ˈbʌtᵊn/ (not after r or a vowel: general,
    usual; not in open, chicken)."""
    for i in range(1, len(symbols) - 1):
        if symbols[i] != "ə" or symbols[i + 1] not in ("l", "n"):
            continue
        before, rest = symbols[i - 1], symbols[i + 2:i + 4]
        final = not rest or rest[0] == " " or (rest[0] in _ENDINGS and (len(rest) == 1 or rest[1] == " "))
        if not final or before in _VOWELS:
            continue
        if symbols[i + 1] == "n" and before in _SYLLABIC_N_AFTER:
            symbols[i] = "ᵊ"
        elif symbols[i + 1] == "l" and before not in _NOT_BEFORE_SYLLABIC_L:
            symbols[i] = "ᵊ"


def _count(changes, key):
    if changes is not None:
        changes[key] += 1


# Keyboard spellings of IPA symbols, in the notation's documented style.
_KEYBOARD = {
    "ʃ": "sh", "ʒ": "zh", "θ": "th", "ð": "dh", "ŋ": "ng", "tʃ": "tsh", "dʒ": "dzh",
    "ɑː": "a:", "iː": "i:", "ɔː": "o:", "uː": "u:", "ɜː": "3:", "æ": "ae", "ʌ": "a",
    "ə": ".", "ɒ": "o", "ɔ": "q", "ɪ": "i", "ʊ": "u", "ˈ": "'", "ɑ": "á", "a": "a",
    "o": "0", "aɪ": "ai", "aʊ": "au", "ɔɪ": "oi", "əʊ": "ou", "eɪ": "ei", "ᵊ": ",",
    "i": "ý", "u": "ü",
}
# The same symbols written in the converted alphabet itself, which the notation
# passes through unchanged: used where a keyboard spelling would be misread
# ("t" + "h" in "hothouse", "ʌ" before "ɪ").
_DIRECT = {
    "ʃ": "š", "ʒ": "ž", "θ": "ť", "ð": "ď", "ŋ": "ň", "tʃ": "tš", "dʒ": "dž",
    "ɑː": "á", "iː": "í", "ɔː": "ó", "uː": "ú", "ɜː": "3", "æ": "@", "ʌ": "^",
    "ə": ".", "ɒ": "o", "ɔ": "q", "ɪ": "i", "ʊ": "u", "ˈ": "'", "o": "0",
    "aɪ": "ai", "aʊ": "au", "ɔɪ": "qi", "əʊ": ".u", "eɪ": "ei", "ᵊ": ",", "i": "ý",
    "u": "ü",
}


def write_notation(ipa):
    """The keyboard notation of IPA made of drawn symbols (see normalise_ipa):
    the keyboard spelling of each symbol, or the converted alphabet for a symbol
    whose keyboard spelling would be read together with its neighbour.

    Returns (notation, ipa drawn): the dictionary's reading of the notation gives
    the drawn IPA, which is `ipa` itself unless two symbols can only be written
    with a blank between them (s and h of "mishap" would be read as ʃ)."""
    symbols = _symbols(ipa)
    pieces, drawn = [], []
    for s in symbols:
        for candidate in ([_KEYBOARD.get(s, s)], [_DIRECT.get(s, s)], [" ", _DIRECT.get(s, s)]):
            if any(c.lower() not in GLYPH_IPA for c in convert("".join(candidate))):
                continue
            if notation_ipa("".join(pieces + candidate)) == "".join(drawn) + ("".join(candidate[:-1]) and " ") + s:
                if len(candidate) == 2:
                    drawn.append(" ")
                pieces += candidate
                drawn.append(s)
                break
        else:
            raise ValueError(f"no notation for {ipa!r}")
    notation = "".join(pieces)
    if any(c.lower() not in GLYPH_IPA for c in convert(notation)):
        raise ValueError(f"{ipa!r} holds a symbol without a glyph")
    return notation, "".join(drawn)
