#!/usr/bin/env python3
"""A teacher's check of the first translations the built dictionary shows.

    teacher_check.py --game GAME --dict-program MARROWICK_DICT [--list teacher_check.txt]

Each word of the list is searched as the dictionary window searches it; the first
translation of the first result (without a bracketed note) counts as a teacher's first answer, as right but not
first, or as wrong. Fails when fewer than 95 % are first answers or any is wrong."""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import coverage  # noqa: E402
import search  # noqa: E402

FIRST_SHARE_NEEDED = 0.95


def read_list(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            word, first, *rest = line.rstrip("\n").split("\t")
            further = rest[0] if rest else ""
            yield word, [a for a in first.split(", ") if a], [a for a in further.split(", ") if a]


def bare(answer):
    """A translation without its bracketed note: "zastavit (se)" is "zastavit"."""
    return re.sub(r"\s*\([^)]*\)", "", answer).strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--dict-program", required=True, help="the built marrowick-dict, whose search rules are used")
    parser.add_argument("--list", default=os.path.join(HERE, "teacher_check.txt"))
    args = parser.parse_args()
    built = coverage.BuiltDictionary(args.game, search.EnglishSearch(args.dict_program))
    counts = {"first": 0, "right": 0, "wrong": 0}
    for word, first_answers, further_answers in read_list(args.list):
        results = built.search(word)
        shown = results[0][2].split(", ")[0] if results else ""
        if bare(shown) in first_answers:
            counts["first"] += 1
            continue
        verdict = "right" if bare(shown) in further_answers else "wrong"
        counts[verdict] += 1
        print(f"{word}: {verdict}, shows {shown or 'nothing'!r}; a teacher says first {first_answers}")
    total = sum(counts.values())
    print(f"teacher's check: {counts['first']} of {total} first answers, "
          f"{counts['right']} right but not first, {counts['wrong']} wrong")
    ok = total and counts["first"] >= FIRST_SHARE_NEEDED * total and counts["wrong"] == 0
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
