#!/usr/bin/env python3
"""Checks the pictures and recordings of a built game folder:

    check_media.py --source DIR --game DIR --dict-program MARROWICK_DICT

- every word that needs recordings has an American and a British one, each a
  16-bit mono 16 kHz WAV file of a plausible length, and no other recording lies
  in SndBank;
- every picture an English entry names is in PicBank, and each fits the picture
  square of the dictionary window (pictures no entry names are only counted).

Prints what it counted; exits with 1 and names what is wrong otherwise."""

import argparse
import glob
import os
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import common  # noqa: E402
import media  # noqa: E402
import picbank  # noqa: E402
import search  # noqa: E402
import sndbank  # noqa: E402


def check_recordings(source, sounds, english_search):
    problems = []
    pairs, rejected = sndbank.wanted_recordings(common.recording_words(source, english_search), common.sound_name,
                                                media.spoken_texts(source))
    problems += [f"no recording possible for {w!r}" for w in rejected]
    wanted = set()
    for _, name in pairs:
        for accent in sndbank.ACCENTS:
            file = f"{name}.{accent}.wav"
            wanted.add(file)
            path = os.path.join(sounds, file)
            if not os.path.isfile(path):
                problems.append(f"missing {file}")
                continue
            try:
                with wave.open(path) as w:
                    shape = (w.getnchannels(), w.getsampwidth(), w.getframerate())
                    seconds = w.getnframes() / w.getframerate()
            except (wave.Error, EOFError) as e:
                problems.append(f"{file}: {e}")
                continue
            if shape != (1, 2, sndbank.RATE):
                problems.append(f"{file}: {shape[0]} channels, {8 * shape[1]} bits, {shape[2]} Hz")
            elif not 0.2 < seconds < 5:
                problems.append(f"{file}: {seconds:.2f} s")
    extra = sorted(set(os.listdir(sounds)) - wanted) if os.path.isdir(sounds) else []
    problems += [f"not wanted: {f}" for f in extra]
    return len(pairs), problems


def named_pictures(dictionary):
    """The picture names of the English entries (the fifth line of each record)."""
    names = set()
    for path in glob.glob(os.path.join(dictionary, "Eng", "*.dat")):
        lines = common.read_lines(path)
        for i in range(0, len(lines) - 6, 7):
            name = lines[i + 4]
            if name not in ("", "-", "<none>"):
                names.add(name)
    return names


def check_pictures(dictionary):
    from PIL import Image

    problems = []
    folder = os.path.join(dictionary, "PicBank")
    present = set(os.listdir(folder)) if os.path.isdir(folder) else set()
    named = named_pictures(dictionary)
    problems += [f"named but missing: {n}" for n in sorted(named - present)]
    unnamed = sorted(present - named)
    if unnamed:
        print(f"{len(unnamed)} pictures named by no entry: {', '.join(unnamed)}")
    for name in sorted(present):
        with Image.open(os.path.join(folder, name)) as im:
            if max(im.size) != picbank.PICTURE_SIZE:
                problems.append(f"{name}: {im.size[0]} x {im.size[1]}")
    return len(present), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--dict-program", required=True, help="the built marrowick-dict")
    args = parser.parse_args()
    dictionary = os.path.join(args.game, "Dictionary")
    words, sound_problems = check_recordings(args.source, os.path.join(dictionary, "SndBank"),
                                              search.EnglishSearch(args.dict_program))
    pictures, picture_problems = check_pictures(dictionary)
    print(f"{words} words with both recordings expected, {pictures} pictures")
    problems = sound_problems + picture_problems
    for p in problems[:50]:
        print(p)
    if len(problems) > 50:
        print(f"... and {len(problems) - 50} more")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
