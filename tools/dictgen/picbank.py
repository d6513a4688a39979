"""The dictionary's pictures: the emoji of Noto Color Emoji for concrete nouns.

A word gets a picture only when an emoji shows the thing the word names in its
commonest sense:

- the word is a noun whose first (commonest) WordNet sense names a thing: an
  artefact, animal, plant, food, body part, natural object or person;
- an emoji's English name (CLDR's annotations) is the word itself, a synonym
  from that first sense ("automobile" for "car"), or the word with one word in
  front ("kitchen knife" for "knife") when the emoji's keywords hold the word;
- the emoji's CLDR group agrees with that sense: a building does not picture
  "bank", whose first sense is the sloping land beside a river, and a marine
  animal does not picture "shell", the ammunition. Emoji newer than CLDR's
  group labels are taken only when their name is the word itself.

Pictures are rendered with the font's own bitmaps (109 pixels a side) and
scaled to fill the dictionary window's picture square, 137 pixels.
"""

import os
import re

CLDR_DIR = "/usr/share/unicode/cldr/common"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
WORDNET_DIR = "/usr/share/wordnet"

# The picture square of the dictionary window: 2055 twips, 15 to a pixel.
PICTURE_SIZE = 137
# Noto Color Emoji holds bitmaps of this one size.
FONT_SIZE = 109

# WordNet's lexicographer files (the number in data.noun) that name things.
LEXFILES = {5: "animal", 6: "artifact", 8: "body", 10: "communication", 11: "event",
            13: "food", 17: "object", 18: "person", 19: "phenomenon", 20: "plant"}
CONCRETE = {"animal", "artifact", "body", "food", "object", "person", "plant"}

# CLDR's emoji groups -> the senses a word's first meaning may have to be
# pictured by an emoji of that group. Groups not named show no things.
_GROUP_SENSES = {
    "animal-": {"animal"},
    "plant-": {"plant"},
    "food-": {"food", "plant"},
    "drink": {"food"},
    "dishware": {"artifact"},
    "book-paper": {"artifact", "communication"},
    "mail": {"artifact", "communication"},
    "clothing": {"artifact"},
    "body": {"body"},
    "person": {"person"},
    "person-role": {"person"},
    "place-geographic": {"object"},
    "sky & weather": {"object", "phenomenon", "event"},
    "transport-": {"artifact"},
    "place-building": {"artifact"},
    "place-religious": {"artifact"},
    "place-other": {"artifact"},
    "place-map": {"artifact"},
    "hotel": {"artifact"},
    "time": {"artifact"},
    "sport": {"artifact"},
    "game": {"artifact"},
    "arts & crafts": {"artifact"},
    "award-medal": {"artifact"},
    "event": {"artifact"},
}


# Emoji whose name ends in a word they do not show: a confetti ball is no ball,
# a fire engine is a truck, a ferris wheel a ride, a new moon is drawn as a black disc, a white flower
# is a stamp of praise and a puzzle piece no piece of anything else. The middle
# finger is a rude gesture, not a picture of a finger.
EXCLUDED = set("🎊🚒🎡🌑💮🥀🧩🖕")


# Things of the game that the rules above miss, each with the emoji (by its
# CLDR name) that shows it the way the game's story does.
GAME_PICTURES = {
    "coin": "coin",
    "egg": "egg",
    "hen": "chicken",
    "cake": "shortcake",
    "loaf": "bread",
    "rope": "knot",
    "log": "wood",
    "stone": "rock",
    "box": "package",
    "letter": "envelope",
    "flower": "tulip",
    "church": "church",
    "squirrel": "chipmunk",
    "lantern": "diya lamp",
}


def group_senses(group, subgroup):
    """The senses that an emoji of a CLDR group and subgroup may picture."""
    if group in ("Symbols", "Flags"):
        return set()
    for key, senses in _GROUP_SENSES.items():
        if subgroup == key or (key.endswith("-") and subgroup.startswith(key)):
            return senses
    return {"artifact"} if group == "Objects" else set()


def _unicode_set(text):
    """The single characters of a UnicodeSet like "[ab-d{xy}]" (sequences in
    braces are left out: only single characters are pictured)."""
    chars, i, body = [], 0, text.strip()[1:-1]
    while i < len(body):
        c = body[i]
        if c == "{":
            i = body.index("}", i) + 1
            continue
        if i + 2 < len(body) and body[i + 1] == "-":
            chars.extend(chr(x) for x in range(ord(c), ord(body[i + 2]) + 1))
            i += 3
            continue
        chars.append(c)
        i += 1
    return chars


def read_labels(path):
    """emoji character -> (group, subgroup) from CLDR's labels.txt."""
    labels = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or ";" not in line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if len(fields) < 3 or not fields[0].startswith("["):
                continue
            for c in _unicode_set(fields[0]):
                labels.setdefault(c, (fields[1], fields[2]))
    return labels


_ANNOTATION = re.compile(r'<annotation cp="([^"]+)"( type="tts")?>([^<]*)</annotation>')


class Emoji:
    """The single-character emoji of CLDR's annotations: (emoji, name,
    keywords) in file order, found by their name or the name's last word."""

    def __init__(self, entries):
        self._by_name, self._by_last = {}, {}
        for i, (cp, name, keywords) in enumerate(entries):
            self._by_name.setdefault(name, []).append((i, cp, name, keywords))
            self._by_last.setdefault(name.split()[-1], []).append((i, cp, name, keywords))

    def named(self, name):
        """The first emoji of that name, or None."""
        entries = self._by_name.get(name)
        return entries[0][1] if entries else None

    def candidates(self, word, synonyms):
        """The emoji named word, one of synonyms, or ending in word."""
        found = {}
        for key in {word} | set(synonyms):
            for entry in self._by_name.get(key, []):
                found[entry[0]] = entry
        for entry in self._by_last.get(word, []):
            found[entry[0]] = entry
        return [entry[1:] for _, entry in sorted(found.items())]


def read_annotations(path):
    """[(emoji, name, keywords)] of single-character emoji, in file order."""
    names, keywords, order = {}, {}, []
    with open(path, encoding="utf-8") as f:
        for cp, tts, text in _ANNOTATION.findall(f.read()):
            cp = cp.replace("\ufe0f", "")
            if len(cp) != 1:
                continue
            text = text.replace("&amp;", "&").strip().lower()
            if tts:
                names[cp] = text
            else:
                keywords[cp] = {k.strip() for k in text.split("|")}
                order.append(cp)
    return [(cp, names[cp], keywords.get(cp, set())) for cp in order if cp in names]


class WordNetNouns:
    """The first (commonest) noun sense of a word: its sense and its synonyms."""

    def __init__(self, wordnet_dir=WORDNET_DIR):
        self._data = os.path.join(wordnet_dir, "data.noun")
        self._first = {}
        with open(os.path.join(wordnet_dir, "index.noun"), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                parts = line.split()
                pointers = int(parts[3])
                self._first[parts[0]] = int(parts[6 + pointers])

    def first_sense(self, word):
        """(sense name, synonyms, words of the gloss) of the word's first noun
        sense, or None."""
        offset = self._first.get(word.lower().replace(" ", "_"))
        if offset is None:
            return None
        with open(self._data, "rb") as f:
            f.seek(offset)
            parts = f.readline().decode("latin-1").split()
        count = int(parts[3], 16)
        synonyms = {re.sub(r"\(.*\)$", "", parts[4 + 2 * i]).replace("_", " ").lower()
                    for i in range(count)}
        gloss = " ".join(parts).partition("|")[2].lower()
        return LEXFILES.get(int(parts[1]), "other"), synonyms, set(re.findall(r"[a-z]+", gloss))


def choose_emoji(word, sense, emoji, labels):
    """The emoji that pictures word (lower case) in its first noun sense, or
    None. sense: (sense name, synonyms) as WordNetNouns gives it; emoji as
    read_annotations gives it; labels as read_labels gives it."""
    if word in GAME_PICTURES:
        return emoji.named(GAME_PICTURES[word])
    if sense is None or sense[0] not in CONCRETE | {"communication", "phenomenon", "event"}:
        return None
    kind, synonyms, gloss = sense
    best = None
    for cp, name, keywords in emoji.candidates(word, synonyms):
        label = labels.get(cp)
        if cp in EXCLUDED:
            rank = None
        elif label is None:
            # Too new for the group labels: only the word's own name, only a
            # thing, and only when the emoji's keywords speak of that sense.
            known = set(synonyms) | gloss
            agrees = any(k != word and len(k) >= 4 and any(g.startswith(k) for g in known)
                         for k in keywords)
            rank = 0 if name == word and kind in CONCRETE and agrees else None
        elif kind not in group_senses(*label):
            rank = None
        elif name == word:
            rank = 0
        elif name in synonyms and word in keywords:
            rank = 1
        elif len(name.split()) == 2 and name.split()[1] == word and word in keywords:
            rank = 2
        else:
            rank = None
        if rank is not None and (best is None or rank < best[0]):
            best = (rank, cp)
    return best[1] if best else None


def render(cp, path, font):
    """Renders one emoji as a PNG that fills the picture square; False when the
    font has no picture for it."""
    from PIL import Image, ImageDraw

    canvas = Image.new("RGBA", (FONT_SIZE * 2, FONT_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((FONT_SIZE // 4, FONT_SIZE // 4), cp, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        return False
    picture = canvas.crop(box)
    scale = PICTURE_SIZE / max(picture.size)
    size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    picture = picture.resize(size, Image.LANCZOS)
    picture.save(path + ".part", "PNG", optimize=True)
    os.replace(path + ".part", path)
    return True


def make_picbank(words, sound_name, out_dir, cldr_dir=CLDR_DIR, wordnet_dir=WORDNET_DIR,
                 font_path=EMOJI_FONT):
    """Writes <name>.png into out_dir for each word an emoji pictures; removes
    pictures no longer wanted. Returns {word: emoji} of the pictures made."""
    from PIL import ImageFont

    os.makedirs(out_dir, exist_ok=True)
    labels = read_labels(os.path.join(cldr_dir, "properties", "labels.txt"))
    emoji = Emoji(read_annotations(os.path.join(cldr_dir, "annotations", "en.xml")))
    nouns = WordNetNouns(wordnet_dir)
    font = ImageFont.truetype(font_path, FONT_SIZE)
    made, names = {}, set()
    for word in words:
        name = sound_name(word)
        if not name or name in names:
            continue
        cp = choose_emoji(word.lower(), nouns.first_sense(word), emoji, labels)
        if cp and render(cp, os.path.join(out_dir, name + ".png"), font):
            made[word] = cp
            names.add(name)
    for file in os.listdir(out_dir):
        if file.endswith(".png") and file[:-4] not in names:
            os.remove(os.path.join(out_dir, file))
    return made
