"""The dictionary's files as the game reads them: Eng and Cze files of records,
one per first character, and the irregular lists; Windows-1250, CR LF."""

import collections
import os
import re

import czechforms

def file_key(word):
    """The file a word's records go in: its first character, lower case
    ("House" -> "h"; "čaj" -> "č", stored as a UTF-8 file name "č.dat")."""
    return word[0].lower()


def encode_lines(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1250")


def single_line(text):
    return re.sub(r"[\r\n]+", " ", text).strip()


def write_files(folder, files):
    os.makedirs(folder, exist_ok=True)
    for key, lines in sorted(files.items()):
        with open(os.path.join(folder, key + ".dat"), "wb") as f:
            f.write(encode_lines(lines))


def english_files(records):
    """Eng file lines by first character: seven-line records, a headword's
    records together, the commonest part of speech first."""
    by_word = collections.defaultdict(list)
    for record in records:
        if record.czech:
            by_word[record.headword].append(record)
    files = collections.defaultdict(list)
    # a word's lower-case spelling comes before its capitalised ones (help before
    # Help, cat before CAT); "I" is a word of its own. A search finds every
    # spelling, so a vulgar record follows all of them (peter, Peter).
    spellings = sorted(by_word, key=lambda w: (w.lower(), w != w.lower() and w.lower() != "i", w))
    ordered = []
    for position, headword in enumerate(spellings):
        ordered += [(r.vulgar, position, -r.weight, r) for r in by_word[headword]]
    ordered.sort(key=lambda x: (spellings[x[1]].lower(),) + x[:3])
    for _, _, _, r in ordered:
        files[file_key(r.headword)] += [r.headword, r.grammar, ", ".join(r.czech), single_line(r.definition),
                                        r.picture, r.sound, ""]
    return files


MAX_CZECH_MATCHES = 9  # the dictionary window offers nine results


def czech_files(records, extra_pairs, english_count, czech_forms=None, in_use=()):
    """Cze file lines by first character: four-line records (Czech word, English
    word, the English word's sound field), for each Czech word its English words,
    those it is central to first: the word's first part of speech before its
    others (hrad: castle before keep), then the Czech word's place among the
    translations, then the English word's use. Then the keys a learner types
    for the same words: the common inflected forms (`czech_forms`, forms in
    `in_use`: psa, domu) and every key without diacritics (dum, zidli), each
    with the records of the words it comes from, after its own."""
    first_pos = {}
    for record in sorted(records, key=lambda r: -r.weight):
        if record.czech and not record.form_of:
            first_pos.setdefault(record.headword.lower(), record.pos)
    pairs, nouns = {}, set()
    for record in records:
        if not record.czech or record.form_of:
            continue  # a form's entry repeats its base's translations
        main = first_pos.get(record.headword.lower()) == record.pos
        for position, text in enumerate(record.ranked):
            key = (text.lower(), record.headword.lower())
            rank = (not main, position, -english_count(record.headword))
            if key not in pairs or rank < pairs[key][0]:
                pairs[key] = (rank, text, record.headword, record.sound)
            if record.pos == "n":
                nouns.add(text.lower())
    for czech, english, sound in extra_pairs:
        key = (czech.lower(), english.lower())
        if key not in pairs:
            pairs[key] = ((True, 5, -english_count(english)), czech, english, sound)
    by_czech = collections.defaultdict(list)
    for (czech_low, _), value in pairs.items():
        by_czech[czech_low].append(value)
    own = {k: [v[1:] for v in sorted(values)[:MAX_CZECH_MATCHES]] for k, values in by_czech.items()}
    derived = collections.defaultdict(list)  # key -> [(use of the source word, records)]
    for czech_low, entries in own.items():
        keys = {czech_low}
        if czech_forms and " " not in czech_low:
            keys |= {f for f in czech_forms.forms(czech_low, czech_low in nouns) if f in in_use}
        keys |= {czechforms.plain(k) for k in keys}
        use = in_use.get(czech_low, len(in_use)) if in_use else 0
        for key in keys - {czech_low}:
            derived[key].append((use, czech_low, entries))
    files = collections.defaultdict(list)
    for key in sorted(set(own) | set(derived)):
        shown = list(own.get(key, []))
        seen = {english.lower() for _, english, _ in shown}
        for _, _, entries in sorted(derived.get(key, [])):
            for _, english, sound in entries:
                if len(shown) < MAX_CZECH_MATCHES and english.lower() not in seen:
                    seen.add(english.lower())
                    shown.append((key, english, sound))
        for text, english, sound in shown:
            files[file_key(text)] += [text, english, sound, ""]
    return files


def irregular_lines(pairs, headwords):
    """irreg.dat / irregverbs.dat lines: a base, then its forms as "+form" items,
    one item to a line; only bases the dictionary holds."""
    lines = []
    for base, forms in pairs:
        if base.lower() in headwords:
            lines.append(base)
            lines.extend("+" + f for f in forms)
    return lines
