"""English word forms: the irregular forms a grammar note shows ("went, gone"),
which lemma a form belongs to, by WordNet's morphology, and what the dictionary
needs so that an English search of a common form shows that lemma first.

The right lemmas of a form are those WordNet's morphology gives it: the bases its
exception lists name for it (went: go; better: good, well), and the lemmas its
detachment rules reach (nouns: -s, -ses, -xes, -zes, -ches, -shes, -men, -ies;
verbs: -s, -ies, -es, -ed, -ing, the last three also with "e" put back;
adjectives: -er, -est, also with "e" put back); the form itself is right too
when it is a lemma of its own (building, left), a function word, or no lemma
gives it. The dictionary window's search (the form as typed, its suffix
reduction, the irregular lists) lands on a wrong word for some forms: passed
reduces to "pas", rolled to "rol" and "role", and felled to nothing. Such a form
gets a short entry of its own ("past tense and past participle of pass", with
pass's translation), and the irregular lists name its base for it."""

import dataclasses
import re


DETACHMENT = {
    "n": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y")),
    "v": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")),
    "adj": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
}
EXCEPTION_FILES = {"n": "noun", "v": "verb", "adj": "adj", "adv": "adv"}


@dataclasses.dataclass(frozen=True)
class Morphology:
    """WordNet's lemmas and exception lists, enough to find a form's lemmas."""

    lemmas: frozenset  # (lemma, pos), lower case, words joined by blanks
    exceptions: dict  # pos -> {form: [bases]}

    @classmethod
    def from_wordnet(cls, wordnet):
        lemmas = frozenset((lemma.replace("_", " "), pos) for lemma, pos in wordnet.senses)
        exceptions = {pos: wordnet.exceptions(name + ".exc") for pos, name in EXCEPTION_FILES.items()}
        return cls(lemmas, exceptions)

    def is_lemma(self, word):
        return any((word, pos) in self.lemmas for pos in EXCEPTION_FILES)

    def bases(self, form):
        """[(base, pos)] of a form, other than the form itself, in WordNet's
        order: exception lists first, then the detachment rules."""
        form = form.lower()
        out = []
        for pos in EXCEPTION_FILES:
            for base in self.exceptions[pos].get(form, []):
                if base != form and (base, pos) not in out:
                    out.append((base, pos))
        for pos, rules in DETACHMENT.items():
            for suffix, ending in rules:
                # a stem of one letter is no stem: bed is no past of be
                if form.endswith(suffix) and len(form) >= len(suffix) + 2:
                    base = form[: len(form) - len(suffix)] + ending
                    if base != form and (base, pos) in self.lemmas and (base, pos) not in out:
                        out.append((base, pos))
        return out

    def right_lemmas(self, form, function_words=()):
        """The lemmas an English search of the form may rightly show first."""
        low = form.lower()
        bases = [b for b, _ in self.bases(low)]
        right = set(bases)
        if not bases or self.is_lemma(low) or low in function_words:
            right.add(low)
        return right


def describe(form, base, pos, verb_note=""):
    """What a form is of its base, as a learner's dictionary says it: "plural of
    mouse", "past tense and past participle of pass", "comparative of tall".
    `verb_note` is the verb's irregular forms ("went, gone") when it has them."""
    form = form.lower()
    if pos == "n":
        return f"plural of {base}"
    if pos in ("adj", "adv"):
        return f"{'superlative' if form.endswith('st') else 'comparative'} of {base}"
    if form.endswith("ing"):
        return f"present participle of {base}"
    if verb_note:
        pasts, _, participles = verb_note.partition(", ")
        past, participle = form in pasts.split("/"), form in participles.split("/")
        if past and not participle:
            return f"past tense of {base}"
        if participle and not past:
            return f"past participle of {base}"
        if past and participle:
            return f"past tense and past participle of {base}"
    if form.endswith("s") and not form.endswith("ss"):
        return f"third person singular of {base}"
    return f"past tense and past participle of {base}"


def first_found(form, headwords, irregular, search):
    """The headword an English search of the form shows first, or ""."""
    found = search.find_headwords(form, headwords, irregular)
    return found[0] if found else ""


def needed_irregular(pairs, search, other_bases=None):
    """The (base, [forms]) pairs of an irregular list that a search (`search`, a
    search.EnglishSearch) needs: a form whose base the suffix reduction already
    finds would show that base twice (running: run), and so would a form the
    other list already leads to the same base (`other_bases`: form -> base)."""
    search.learn(f for _, forms in pairs for f in forms)
    out = []
    for base, forms in pairs:
        keep = [f for f in forms
                if base.lower() not in {x.lower() for x in search.lookup_forms(f)}
                and (other_bases or {}).get(f.lower(), "").lower() != base.lower()]
        if keep:
            out.append((base, keep))
    return out


def regular_plural(base, form):
    return form in (base + "s", base + "es") or (base.endswith("y") and form == base[:-1] + "ies")


def regular_comparison(base, form):
    stem = base[:-1] if base.endswith(("e", "y")) else base
    return any(form == s + end for s in (stem, stem + stem[-1:], base[:-1] + "i") for end in ("er", "est", "r", "st"))


PARTICIPLE = re.compile(r"(?:en|wn|ne|un|unk|ung|um|orn|ain)$")
# American participles a British learner's dictionary leaves out.
_AMERICAN = {"gotten", "proven"}


def verb_forms(base, forms, english):
    """"past, participle" of an irregular verb from WordNet's exception forms
    (which mix in -s, -ing and regular -ed spellings of doubled consonants)."""
    irregular = []
    for f in forms:
        if f.endswith("ing") or f in (base + "s", base + "es", base[:-1] + "ies"):
            continue
        if f in ("am", "is", "are", "art") or f in _AMERICAN:
            continue
        if f.endswith("s") and f != "was":
            continue  # present forms ("has", "does"); "was" is the one past in -s
        stem = f[:-2] if f.endswith("ed") else None
        if stem is not None and (stem in (base, base + base[-1:], base[:-1] + "i") or f == base + "d"):
            continue
        if f == base + "d" and base.endswith("e"):
            continue
        irregular.append(f)
    if not irregular:
        return ""
    irregular.sort(key=lambda f: -english.get(f, 0))
    participles = [f for f in irregular if PARTICIPLE.search(f) and f != base]
    pasts = [f for f in irregular if f not in participles]
    if not pasts:
        # shown: showed (in use); beaten: beat ("beated" is no word in use)
        past = participles[0]
        if re.search(r"(?:en|wn)$", past):
            past = regular_past(base) if english.get(regular_past(base), 0) >= 3 else base
        pasts = [past]
    if not participles:
        participles = [base] if base.endswith(("come", "run")) else pasts[:1]
    return "/".join(pasts[:2]) + ", " + "/".join(participles[:2])


def regular_past(base):
    if base.endswith("e"):
        return base + "d"
    return base + "ed"
