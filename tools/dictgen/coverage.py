#!/usr/bin/env python3
"""Checks a built game folder's dictionary against the game's words.

    coverage.py --source REPO --game GAME --dict-program MARROWICK_DICT

Every word of WordID.dat (base words and further forms) and every highlighted
word of the room and item texts must be found by an English search, read from the
built Eng files and irregular lists with the dictionary's own search rules (those
of the built marrowick-dict, search.py), and its
first result must have a Czech translation, a transcription and, once the sound
bank holds recordings, a recording. Exits 1 below 100 %."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import search  # noqa: E402


def read_english_file(path):
    """The seven-line records of an Eng file; a last record cut short is left out."""
    lines = common.read_lines(path)
    return [lines[i:i + 7] for i in range(0, len(lines) - 6, 7)]


def read_irregular(path):
    """form (lower case) -> base, the first base that lists it, as the dictionary
    reads irreg.dat: items end at a comma or a line end, "+" marks a form."""
    out, base = {}, ""
    for line in common.read_lines(path):
        for item in line.split(","):
            item = item.lstrip()
            if len(item) >= 2 and item.startswith('"') and item.endswith('"'):
                item = item[1:-1]
            if item.startswith("+"):
                out.setdefault(item[1:].lower(), base)
            else:
                base = item
    return out


class BuiltDictionary:
    def __init__(self, game_dir, english_search):
        self.folder = os.path.join(game_dir, "Dictionary")
        self.english_search = english_search
        self.records = {}  # first character -> records
        lists = [read_irregular(path) if os.path.isfile(path) else {}
                 for path in (os.path.join(self.folder, n) for n in ("irreg.dat", "irregverbs.dat"))]
        self.irregular = {form: [lists[0].get(form, ""), lists[1].get(form, "")] for form in {*lists[0], *lists[1]}}
        self.sndbank = os.path.join(self.folder, "SndBank")
        self.has_recordings = os.path.isdir(self.sndbank) and any(
            n.endswith(".wav") for n in os.listdir(self.sndbank))

    def _file(self, word):
        key = word[0].lower()
        if key not in self.records:
            path = os.path.join(self.folder, "Eng", key + ".dat")
            self.records[key] = read_english_file(path) if os.path.isfile(path) else []
        return self.records[key]

    def lookup(self, word):
        if not word:
            return []
        return [r for r in self._file(word) if r[0].lower() == word.lower()]

    def search(self, word):
        """The records an English search shows, in order."""
        found = []
        for form in self.english_search.looked_up(word, self.irregular):
            found += self.lookup(form)
        return found

    def recording(self, record):
        name = record[5].split("|", 1)[0]
        low = name.lower()
        stem = name[:-4] if low.endswith(".wav") else name
        for ending in (".am", ".br"):
            if stem.lower().endswith(ending):
                stem = stem[:-3]
        if not stem:
            stem = record[0]
        return any(os.path.isfile(os.path.join(self.sndbank, stem + ext)) for ext in (".am.wav", ".wav", ".br.wav"))


def check(source_dir, game_dir, english_search):
    """(words, [(word, what is missing)], whether recordings were counted)."""
    built = BuiltDictionary(game_dir, english_search)
    words = common.game_words(source_dir)
    english_search.learn(words)
    missing = []
    for word in words:
        results = built.search(word)
        if not results:
            missing.append((word, "not found"))
            continue
        first = results[0]
        lacks = []
        if not first[2].strip():
            lacks.append("translation")
        if "|" not in first[5] or not first[5].split("|", 1)[1].strip():
            lacks.append("transcription")
        if built.has_recordings and not built.recording(first):
            lacks.append("recording")
        if lacks:
            missing.append((word, "no " + ", ".join(lacks)))
    return words, missing, built.has_recordings


def report(result):
    words, missing, recordings = result
    covered = len(words) - len(missing)
    what = "translation, transcription and recording" if recordings else \
        "translation and transcription (no recordings in SndBank yet)"
    lines = [f"coverage: {covered} of {len(words)} game words found with a {what}: "
             f"{100.0 * covered / max(len(words), 1):.1f} %"]
    lines += [f"  {word}: {why}" for word, why in missing]
    return "\n".join(lines)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--dict-program", required=True, help="the built marrowick-dict")
    args = parser.parse_args(argv)
    result = check(args.source, args.game, search.EnglishSearch(args.dict_program))
    print(report(result))
    return 1 if result[1] else 0


if __name__ == "__main__":
    sys.exit(main())
