#!/usr/bin/env python3
"""Checks a built dictionary against the list of Czech vulgar and offensive words.

    no_vulgar.py --source REPO --game GAME

A translation holding a listed word may stand only in an English record labelled
"(vulg.)" in its grammar note, after every innocent record of its headword (all
spellings, as a search finds them all); a Czech record of a listed word may lead
only to an English word that has such a record."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import common  # noqa: E402
import vulgar  # noqa: E402


def records(folder, size):
    for name in sorted(os.listdir(folder)):
        lines = common.read_lines(os.path.join(folder, name))
        for i in range(0, len(lines) - size + 1, size):
            yield lines[i:i + size]


def check(source, game):
    """The faults found, as lines to print."""
    words = vulgar.read_list(vulgar.list_path(source))
    faults, labelled = [], set()
    dictionary = os.path.join(game, "Dictionary")
    by_headword = {}
    for headword, note, translation, *_ in records(os.path.join(dictionary, "Eng"), 7):
        by_headword.setdefault(headword.lower(), []).append((headword, note, translation))
    for entries in by_headword.values():
        vulgar_first = "(vulg.)" in entries[0][1]
        for headword, note, translation in entries:
            if "(vulg.)" in note:
                labelled.add(headword.lower())
                continue
            found = vulgar.vulgar_words(translation, words)
            if found:
                faults.append(f"Eng: {headword} ({note}): {translation}: {', '.join(found)} in an unlabelled record")
            if vulgar_first:
                # a taboo word alone may have only its vulgar record
                faults.append(f"Eng: {headword}: the vulgar record comes before the {note} record")
    for czech, english, *_ in records(os.path.join(dictionary, "Cze"), 4):
        if vulgar.vulgar_words(czech, words) and english.lower() not in labelled:
            faults.append(f"Cze: {czech} leads to {english}, which has no record labelled (vulg.)")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    faults = check(args.source, args.game)
    for line in faults:
        print(line)
    print(f"vulgar words: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
