#!/usr/bin/env python3
"""Checks the first translation the built dictionary shows for common words.

    first_translations.py --game GAME --dict-program MARROWICK_DICT [--list first_translations.txt]

For each word of the list, an English search (with the dictionary's lookup rules)
must show first a record whose first translation is one a teacher gives first."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import coverage  # noqa: E402
import search  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--dict-program", required=True, help="the built marrowick-dict, whose search rules are used")
    parser.add_argument("--list", default=os.path.join(HERE, "first_translations.txt"))
    args = parser.parse_args()
    built = coverage.BuiltDictionary(args.game, search.EnglishSearch(args.dict_program))
    wrong = total = 0
    with open(args.list, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            word, *wanted = line.rstrip("\n").split("\t")
            total += 1
            results = built.search(word)
            first = results[0][2].split(", ")[0] if results else ""
            if first not in wanted:
                wrong += 1
                shown = " | ".join(r[2] for r in results[:2]) if results else "nothing found"
                print(f"{word}: first translation {first!r}, expected one of {wanted} ({shown})")
    print(f"first translations: {total - wrong} of {total} as expected")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
