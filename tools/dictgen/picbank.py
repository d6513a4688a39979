"""The dictionary's pictures: the emoji of Noto Color Emoji for concrete nouns.

Which word gets which picture is decided by hand, in the table
content/dictionary/pictures.txt (its header gives the format): a word gets a
picture only when the table names an emoji for it, by the emoji's English name
in CLDR's annotations. A rule that matched emoji names to words pictured hair
with a helmet of white hair and lantern with an oil lamp; a name chosen and
looked at by a teacher does not.

Pictures are rendered with the font's own bitmaps (109 pixels a side) and
scaled to fill the dictionary window's picture square, 137 pixels.
"""

import os
import re

CLDR_DIR = "/usr/share/unicode/cldr/common"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

# The picture square of the dictionary window: 2055 twips, 15 to a pixel.
PICTURE_SIZE = 137
# Noto Color Emoji holds bitmaps of this one size.
FONT_SIZE = 109

# The table's word for "no emoji shows this word".
NO_PICTURE = "none"


class PictureTableError(ValueError):
    """The picture table cannot be used: a bad line, a word twice, or emoji
    names CLDR does not know. The message names every such line."""


_ANNOTATION = re.compile(r'<annotation cp="([^"]+)"( type="tts")?>([^<]*)</annotation>')


def read_annotations(path):
    """emoji name (lower case) -> the single-character emoji of that name
    (the first one in file order where two share a name)."""
    by_name = {}
    with open(path, encoding="utf-8") as f:
        for cp, tts, text in _ANNOTATION.findall(f.read()):
            cp = cp.replace("\ufe0f", "")
            if tts and len(cp) == 1:
                by_name.setdefault(text.replace("&amp;", "&").strip().lower(), cp)
    return by_name


def read_table(path):
    """The picture table: [(word, emoji name or None, line number)] in file
    order. Raises PictureTableError on a line that is not word<TAB>name and on a
    word listed twice."""
    rows, seen, problems = [], {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            word, sep, name = line.partition("\t")
            word, name = word.strip(), name.strip()
            if not sep or not word or not name or "\t" in name:
                problems.append(f"{path}:{number}: expected word<TAB>emoji name or {NO_PICTURE}")
                continue
            word = word.lower()
            if word in seen:
                problems.append(f"{path}:{number}: {word!r} already listed on line {seen[word]}")
                continue
            seen[word] = number
            name = name.lower()
            rows.append((word, None if name == NO_PICTURE else name, number))
    if problems:
        raise PictureTableError("\n".join(problems))
    return rows


def choose_pictures(table_path, annotations_path):
    """word -> emoji for every word the table gives a picture. Raises
    PictureTableError naming each line whose emoji name CLDR does not know."""
    emoji = read_annotations(annotations_path)
    chosen, unknown = {}, []
    for word, name, number in read_table(table_path):
        if name is None:
            continue
        if name not in emoji:
            unknown.append(f"{table_path}:{number}: no emoji is named {name!r} (for {word!r})")
            continue
        chosen[word] = emoji[name]
    if unknown:
        raise PictureTableError("\n".join(unknown))
    return chosen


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


def make_picbank(table_path, sound_name, out_dir, cldr_dir=CLDR_DIR, font_path=EMOJI_FONT):
    """Writes <name>.png into out_dir for each word the table gives a picture;
    removes pictures no longer wanted. Returns ({word: emoji} of the pictures
    made, [words whose emoji the font cannot draw]). Raises PictureTableError
    before writing anything when the table cannot be used."""
    from PIL import ImageFont

    chosen = choose_pictures(table_path, os.path.join(cldr_dir, "annotations", "en.xml"))
    os.makedirs(out_dir, exist_ok=True)
    font = ImageFont.truetype(font_path, FONT_SIZE)
    made, names, undrawn = {}, set(), []
    for word, cp in chosen.items():
        name = sound_name(word)
        if not name or name in names:
            continue
        if render(cp, os.path.join(out_dir, name + ".png"), font):
            made[word] = cp
            names.add(name)
        else:
            undrawn.append(word)
    for file in os.listdir(out_dir):
        if file.endswith(".png") and file[:-4] not in names:
            os.remove(os.path.join(out_dir, file))
    return made, undrawn
