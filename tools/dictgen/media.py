#!/usr/bin/env python3
"""Makes the dictionary's pictures (PicBank) and recordings (SndBank).

    media.py --source DIR --dictionary DIR --work DIR --dict-program FILE [--jobs N] [--stamp FILE]

--source: the project's source folder (its game words and word lists);
--dictionary: the Dictionary folder of the staged game, written into;
--work: a folder of the build for what the step remembers between runs;
--dict-program: the built marrowick-dict, whose English search finds the headword
  of each word to record;
--stamp: touched when everything worked.

The pictures are the emoji that content/dictionary/pictures.txt names. Only
recordings that are missing or would now be made differently are made again.
Prints what it made, its time and the size of the two folders; exits with 1 when
a recording or picture could not be made or the picture table cannot be used
(a name CLDR does not know, a word listed twice).
"""

import argparse
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import picbank  # noqa: E402
import search  # noqa: E402
import sndbank  # noqa: E402


def folder_size(path):
    return sum(e.stat().st_size for e in os.scandir(path) if e.is_file())


def spoken_texts(source):
    """The text to speak for a word: the supplement's own for its words, else the word."""
    own = common.supplement_headwords(source)
    return lambda word: common.spoken_text(word, source) if word.lower() in own else word


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--dictionary", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--stamp")
    parser.add_argument("--dict-program", required=True,
                        help="the built marrowick-dict, whose English search maps a word to its headword")
    args = parser.parse_args(argv)

    start = time.monotonic()
    os.makedirs(args.work, exist_ok=True)
    words = common.recording_words(args.source, search.EnglishSearch(args.dict_program))
    spoken = spoken_texts(args.source)

    pictures_dir = os.path.join(args.dictionary, "PicBank")
    try:
        pictures, undrawn = picbank.make_picbank(common.picture_table(args.source),
                                                 common.sound_name, pictures_dir)
    except picbank.PictureTableError as e:
        print(f"error: the picture table cannot be used:\n{e}", file=sys.stderr)
        return 1
    print(f"PicBank: {len(pictures)} pictures, {folder_size(pictures_dir) / 1e6:.1f} MB")
    if undrawn:
        print(f"error: the emoji font has no picture for the emoji of {', '.join(undrawn)}",
              file=sys.stderr)
        return 1

    sounds_dir = os.path.join(args.dictionary, "SndBank")
    manifest = os.path.join(args.work, "sndbank.manifest")
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        def pool_map(function, jobs):
            return pool.map(function, jobs, chunksize=1)

        made, failed, rejected = sndbank.make_sndbank(
            words, common.sound_name, sounds_dir, manifest, pool_map, chunks=4 * max(1, args.jobs),
            spoken=spoken)
    count = sum(1 for f in os.listdir(sounds_dir) if f.endswith(".wav"))
    print(f"SndBank: {count} recordings of {len(words)} words ({made} words recorded now), "
          f"{folder_size(sounds_dir) / 1e6:.1f} MB")
    if rejected:
        print(f"not recorded, not a plain word: {', '.join(rejected)}")
    print(f"media step: {time.monotonic() - start:.0f} s")
    if failed:
        print(f"error: could not record {', '.join(failed)}", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write(f"{len(pictures)} pictures, {count} recordings\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
