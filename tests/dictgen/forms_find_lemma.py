#!/usr/bin/env python3
"""Checks that the commonest English word forms find their own lemma first.

    forms_find_lemma.py --program dictionary_search_words --game GAME [--count N]

Each of the N commonest forms of tools/dictgen/data/english-frequency.txt (20,000
by default, inflected forms included) is searched with the dictionary's own
lookup (the program). The first result must be one of the form's right lemmas
by WordNet's morphology (tools/dictgen/forms.py says how they are found), or
the form's own short entry naming one of them ("past tense of pass"); no entry
may be shown twice. A form that finds nothing, or whose right lemmas have no
entry (names, "others"), is no fault here: there is no right entry to show."""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import common  # noqa: E402
import forms  # noqa: E402
import sources  # noqa: E402

_FORM_OF = re.compile(r"^(?:plural|past tense|past participle|past tense and past participle|present participle"
                      r"|third person singular|comparative|superlative) of (.+)$")


def faults(shown, morphology, function_words, held):
    """The faults of searches: `shown` maps a word to its results, each
    (headword, grammar note, definition); `held(lemmas)` gives those of the
    lemmas the dictionary has an entry of. A form whose right lemmas the
    dictionary lacks ("others", names) has no right first result to check."""
    wrong = {}
    out = []
    for word, results in shown.items():
        if not results:
            continue
        right = morphology.right_lemmas(word, function_words)
        headword, _, definition = results[0]
        form_of = _FORM_OF.match(definition)
        if headword.lower() not in right and not (headword.lower() == word.lower() and form_of
                                                   and form_of.group(1).lower() in right):
            wrong[word] = (right, results[0])
        if len(set(results)) != len(results):
            repeated = sorted({r[0] + " " + r[1] for r in results if results.count(r) > 1})
            out.append(f"{word}: shown twice: {', '.join(repeated)}")
    known = held({lemma for right, _ in wrong.values() for lemma in right})
    for word, (right, first) in wrong.items():
        if right & known:
            out.append(f"{word}: first result {first[0]!r} ({first[1]}), expected one of {sorted(right & known)}")
    return out


def run_program(program, game, words):
    done = subprocess.run([program, game], input="\n".join(words) + "\n", capture_output=True, text=True,
                          check=True)
    shown = {}
    for line in done.stdout.splitlines():
        word, _count, *results = line.split("\t")
        shown[word] = [tuple(r.split("\x1f")) for r in results]
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--count", type=int, default=20000)
    parser.add_argument("--wordnet", default=common.WORDNET_DIR)
    args = parser.parse_args()
    words = common.common_english_words(args.count)
    shown = run_program(args.program, args.game, words)
    morphology = forms.Morphology.from_wordnet(sources.WordNet(args.wordnet))

    def held(lemmas):
        lemmas = sorted(lemmas)
        return {w for w, results in run_program(args.program, args.game, lemmas).items()
                if results and results[0][0].lower() == w}

    found = faults(shown, morphology, sources.function_words(), held)
    for line in found:
        print(line)
    print(f"word forms: {len(words)} searched, {sum(1 for r in shown.values() if r)} found, {len(found)} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
