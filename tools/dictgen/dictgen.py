#!/usr/bin/env python3
"""Builds the game's English-Czech dictionary folder (Eng and Cze files, irreg.dat,
irregverbs.dat) from FreeDict, WordNet, espeak-ng and the frequency tables.

    dictgen.py --source REPO --out GAME/Dictionary --side BUILD/dictgen --dict-program MARROWICK_DICT

MARROWICK_DICT is the built marrowick-dict: the dictionary window's English search
rules are taken from it (search.py), so the entries made here are those it finds.

Prints its coverage of the game's words and exits 1 when a game word is not found
with a Czech translation and a transcription (and a recording, once SndBank holds
recordings)."""

import argparse
import collections
import math
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import core  # noqa: E402
import coverage  # noqa: E402
import czechforms  # noqa: E402
import forms  # noqa: E402
import notation  # noqa: E402
import output  # noqa: E402
import ranking  # noqa: E402
import search  # noqa: E402
from records import (CORE_WEIGHT, POS_NOTE, SUPPLEMENT_WEIGHT, TAG_POS, VULGAR_WEIGHT, WORDID_POS,  # noqa: E402
                     Evidence, Record)
import sources  # noqa: E402
import vulgar  # noqa: E402

MAX_DEFINITION = 320  # characters of the definition line
MAX_SENSES = 3
# What a translation gains for naming the English word's commonest sense (a
# synonym of that sense is among its other English words), halved for the second
# sense, a third for the third ...
SENSE_BONUS = 1.5
# The English word forms looked at for entries of their own: every form of the
# frequency table (all in use).
FORM_CANDIDATES = 40000
MAX_FORM_PASSES = 4

_HEADWORD = re.compile(r"^[A-Za-z](?:[A-Za-z' -]*[A-Za-z])?$")


def keep_headword(word):
    """English headwords worth an entry: letters (with ' - and blanks inside), at
    most three words; not FreeDict's pattern phrases ("abridge a sb. of st.")."""
    return bool(_HEADWORD.match(word)) and len(word.split()) <= 3


class Dictionary:
    def __init__(self, args):
        self.args = args
        self.source = args.source
        self.wordnet = sources.WordNet(args.wordnet)
        self.freq = sources.Frequencies()
        self.classes = sources.wordid_classes(
            os.path.join(self.source, "game", "Quindles", "data", "WordID.dat"))
        self.game_words = common.game_words(self.source)
        self.irregular_base = common.irregular_forms(args.wordnet)
        self.search = search.EnglishSearch(args.dict_program)
        self.exceptions = {name: self.wordnet.exceptions(name + ".exc") for name in ("noun", "verb", "adj", "adv")}
        self.forms_of = collections.defaultdict(lambda: collections.defaultdict(list))  # pos -> base -> forms
        for name, pos in (("noun", "n"), ("verb", "v"), ("adj", "adj"), ("adv", "adv")):
            for form, bases in self.exceptions[name].items():
                if form != bases[0]:
                    self.forms_of[pos][bases[0]].append(form)
        self.function_words = sources.function_words()
        self.morphology = forms.Morphology.from_wordnet(self.wordnet)
        self.czech_forms = czechforms.CzechForms(
            args.hunspell, czechforms.read_irregular_verbs(czechforms.irregular_verbs_path(args.source)))
        self._czech_pos = {}
        self.records = {}  # (headword, pos) -> Record
        self.changes = collections.Counter()
        self.changes_vulgar = 0  # vulgar translations taken from innocent senses
        self.form_entries = 0
        self.breaks = 0

    # --- English records -----------------------------------------------------

    def parts_of_speech(self, headword, tags):
        """The parts of speech of an English word, commonest first: WordNet's
        (by tagged sense counts), FreeDict's tags and the game word list's."""
        weights = collections.Counter()
        function_pos = self.function_words.get(headword.lower())
        if function_pos:
            weights[function_pos] += 10 ** 5
        for pos in self.wordnet.parts_of_speech(headword):
            weights[pos] += 1 + self.wordnet.count(headword, pos)
        for tag in tags:
            if TAG_POS.get(tag):
                weights[TAG_POS[tag]] += 0.5
        for mark in self.classes.get(headword.lower(), ()):
            if WORDID_POS.get(mark) and WORDID_POS[mark] not in ("n", "v", "adj"):
                # closed classes of the game's list: the word's first meaning
                weights[WORDID_POS[mark]] += 1000
            elif WORDID_POS.get(mark):
                weights[WORDID_POS[mark]] += 0.25
        # ties in a fixed order, so that every build writes the same files
        return [p for p, _ in sorted(weights.items(), key=lambda kv: (-kv[1], kv[0]))], weights

    def read_english(self, raw):
        by_word = collections.OrderedDict()
        for entry in raw:
            if keep_headword(entry.headword):
                by_word.setdefault(entry.headword, []).append(entry)
        self.drop_inflected(by_word)
        for headword, entries in by_word.items():
            order, weights = self.parts_of_speech(headword, {e.tag for e in entries})
            allowed = set(order)
            function_pos = self.function_words.get(headword.lower(), "")
            counted = {p for p in sources.POS_FILES if self.wordnet.count(headword, p) > 0}
            for e in entries:
                text = ranking.clean_translation(e.translation, headword, self.freq.czech)
                if not text:
                    continue
                pos = ranking.choose_pos(e.tag, text, allowed, order, function_pos, counted, self.czech_pos)
                record = self.records.get((headword, pos))
                if record is None:
                    record = self.records[(headword, pos)] = Record(headword, pos)
                    record.weight = weights.get(pos, 0)
                # one spelling of a translation given in two letter cases (paní, Paní)
                text = next((t for t in record.translations if t.lower() == text.lower()), text)
                ev = record.translations.setdefault(text, Evidence())
                ev.count += 1
                ev.specialist = ev.specialist and bool(set(e.labels) & ranking.SPECIALIST)
                ev.irregular = ev.irregular or e.irregular
                ev.vulgar_label = ev.vulgar_label or "vulg" in e.labels or "sex" in e.labels

    def drop_inflected(self, by_word):
        """FreeDict lists inflected forms as headwords ("went", "mice", "houses",
        "running"). A search finds them through their base, so such a form is left
        out and the search shows the base first: a form that is no WordNet lemma
        and no function word, or an -ing or -ed form whose own senses are rarely
        used beside its verb's (WordNet's counts: running 9, run 297; but building
        54 beside build 141 stays)."""
        headwords = {w.lower() for w in by_word}
        self.search.learn(by_word)
        for word in list(by_word):
            low = word.lower()
            if low in self.function_words or " " in word:
                continue
            reduced = self.search.reduced(word).lower()
            bases = [reduced, reduced + "e"] if reduced != low else []
            bases = [b for b in bases if b in headwords and b != low]
            if self.wordnet.has(word):
                if low.endswith(("ing", "ed")):
                    # the verb by WordNet's morphology too: rolled reduces to "rol"
                    verbs = bases + [b for b, pos in self.morphology.bases(low) if pos == "v" and b in headwords]
                    own = sum(self.wordnet.count(word, p) for p in sources.POS_FILES)
                    if any(own < 0.05 * self.wordnet.count(b, "v") for b in verbs):
                        del by_word[word]
                continue
            bases += [b.lower() for b in self.irregular_base.get(low, []) if b and b.lower() in headwords]
            if bases:
                del by_word[word]

    def add_supplement(self):
        path = common.supplement_path(self.source)
        if not os.path.isfile(path):
            return
        for r in common.read_supplement(path):
            pos = r["pos"].rstrip(".").lower()
            if pos not in POS_NOTE:
                raise ValueError(f"{path}: unknown part of speech {r['pos']!r} of {r['word']!r}")
            record = self.records.get((r["word"], pos))
            if record is None:
                record = self.records[(r["word"], pos)] = Record(r["word"], pos)
            # the game's own sense comes first, but after the pronoun for "i"
            if not (pos == "abbr" and r["word"].lower() in self.function_words):
                record.weight = max(record.weight, SUPPLEMENT_WEIGHT)
            record.supplement = r
            fresh = collections.OrderedDict()
            for text in (t.strip() for t in r["czech"].split(",")):
                if text:
                    fresh[text] = Evidence()
                    fresh[text].count = 100
            fresh.update((k, v) for k, v in record.translations.items() if k not in fresh)
            record.translations = fresh

    def add_core(self, records):
        """The teacher's records: each wins over the generated record of its word
        and part of speech, and a word's core records come first, in the core's
        order."""
        position = collections.Counter()
        for r in records:
            record = self.records.get((r.word, r.pos))
            if record is None:
                record = self.records[(r.word, r.pos)] = Record(r.word, r.pos)
            record.core = r
            record.weight = CORE_WEIGHT - position[r.word]
            position[r.word] += 1

    def set_apart_vulgar(self, words):
        """Translations holding a word of the vulgar list (or labelled vulgar by
        the source) leave the records of innocent senses. When the English word
        has a vulgar or slang sense, they go to a record of their own, labelled
        and shown after the word's others; otherwise they are dropped (nanny is
        no "kurva", whatever the source says)."""
        for key, record in list(self.records.items()):
            if record.vulgar or record.supplement:
                continue
            taboo = [t for t, ev in record.translations.items() if ev.vulgar_label or vulgar.vulgar_words(t, words)]
            if not taboo:
                continue
            labelled = any(record.translations[t].vulgar_label for t in taboo)
            if labelled or self.wordnet.vulgar_sense(record.headword):
                other = self.records.setdefault((record.headword, record.pos, "vulg"),
                                                Record(record.headword, record.pos, vulgar=True))
                other.weight = VULGAR_WEIGHT
                for t in taboo:
                    other.translations[t] = record.translations[t]
            for t in taboo:
                del record.translations[t]
            self.changes_vulgar += len(taboo)

    def czech_pos(self, text):
        """ranking.czech_pos by the Czech morphological dictionary and the Czech
        forms in use, remembered."""
        pos = self._czech_pos.get(text)
        if pos is None:
            pos = self._czech_pos[text] = ranking.czech_pos(text, self.czech_forms.part_of_speech, self.freq.czech)
        return pos

    # --- ranking -----------------------------------------------------------------

    def rank_translations(self):
        """Orders every record's translations commonest first. A translation
        scores by how common the Czech word is, by how much of that Czech word's
        use this English word accounts for (dům: house, home, building ...), by
        how many entries give it, by how common the English sense is that it
        names (merge: spojit, which also translates unite, the commonest sense's
        synonym, before fúzovat, which translates fuse, a later one's), and loses
        for specialist labels."""
        english_of = collections.defaultdict(set)
        for record in self.records.values():
            headword = record.headword
            if headword.lower() in self.function_words:
                continue  # "she" gives "žena" too: no measure of žena's use
            for text in record.translations:
                english_of[text.lower()].add(headword.lower())
        for record in self.records.values():
            mine = self.freq.english_count(record.headword) + 1
            scored = []
            texts = set(record.translations)
            senses = (self.wordnet.sense_synonyms(record.headword, record.pos)
                      if record.pos in sources.POS_FILES and not record.core else [])
            for index, (text, ev) in enumerate(record.translations.items()):
                others = sum(self.freq.english_count(e) + 1 for e in english_of[text.lower()])
                share = mine / others if others else 1.0
                score = self.freq.czech_score(text)
                # a Czech word that mostly translates other English words loses
                score += 0.8 * math.log(min(1.0, 2 * share))
                score += 0.6 * math.log(ev.count)
                sense = next((i for i, synonyms in enumerate(senses) if synonyms & english_of[text.lower()]), None)
                if sense is not None:
                    score += SENSE_BONUS / (1 + sense)
                score -= ranking.form_penalty(text, record.pos, texts, self.czech_pos)
                if ev.specialist:
                    score -= 1.5
                if ev.irregular:
                    score += 1.5
                if record.supplement and ev.count >= 100:
                    score = 1000 - index  # the author's order
                scored.append((-score, index, text))
            scored.sort()
            if record.pos == "v" and any(self.czech_pos(t) == "v" for t in texts):
                # nouns that the source filed under the verb ("house" v. domácnost)
                scored = [x for x in scored if self.czech_pos(x[2]) == "v" or x[0] < -500]
            record.ranked = [text for _, _, text in scored]
            if record.core:
                # the teacher's list is shown whole and alone; the source's other
                # translations still find the word from the Czech side
                record.czech = list(record.core.czech)
                record.ranked = record.czech + [t for t in record.ranked if t not in record.core.czech]
                continue
            shown, length = [], 0
            for _, _, text in scored:
                if shown and length + 2 + len(text) > ranking.MAX_TRANSLATION:
                    continue
                shown.append(text)
                length += len(text) + (2 if len(shown) > 1 else 0)
            record.czech = shown

    # --- word forms ----------------------------------------------------------------

    def irregular_lists(self):
        """irreg.dat's and irregverbs.dat's (base, [forms]) pairs: WordNet's
        exception forms that the suffix reduction does not already lead to
        their base, for bases the dictionary holds."""
        headwords = {r.headword.lower() for r in self.records.values() if r.czech}
        nominal = forms.needed_irregular(common.load_exceptions(common.IRREGULAR_FILES, self.args.wordnet),
                                         self.search)
        nominal = [(b, f) for b, f in nominal if b.lower() in headwords]
        base_of = {f.lower(): b for b, fs in nominal for f in fs}
        verbal = forms.needed_irregular(common.load_exceptions(common.IRREGULAR_VERB_FILES, self.args.wordnet),
                                        self.search, base_of)
        verbal = [(b, f) for b, f in verbal if b.lower() in headwords]
        return nominal, verbal

    def add_form_entries(self, candidates, lists):
        """A short entry for each form whose search would show a wrong word first
        or nothing (passed, rolled, felled), and its base in the irregular lists
        (`lists`: the two lists' pairs, extended here). `candidates`: the word
        forms to look at, commonest first."""
        morphology = self.morphology
        by_headword = collections.defaultdict(list)
        for record in sorted(self.records.values(), key=lambda r: -r.weight):
            if record.czech:
                by_headword[record.headword.lower()].append(record)
        irregular = {}
        for slot, pairs in enumerate(lists):
            for base, fs in pairs:
                for f in fs:
                    irregular.setdefault(f.lower(), ["", ""])[slot] = irregular.get(f.lower(), ["", ""])[slot] or base
        added = {0: collections.defaultdict(list), 1: collections.defaultdict(list)}
        self.search.learn(candidates)
        # an entry added for one form may be what a search of another lands on
        # (nos, noses): look again until nothing changes
        for _ in range(MAX_FORM_PASSES):
            if not self._form_pass(candidates, morphology, by_headword, irregular, added):
                break
        for slot, pairs in enumerate(lists):
            known = {b for b, _ in pairs}
            for base, fs in pairs:
                fs.extend(added[slot].pop(base, []))
            pairs.extend((b, fs) for b, fs in added[slot].items() if b not in known)

    def _form_pass(self, candidates, morphology, by_headword, irregular, added):
        """One look at every candidate form; the number of entries added."""
        count = 0
        for form in candidates:
            if (form, "form") in self.records or (
                    forms.first_found(form, by_headword, irregular, self.search) in morphology.right_lemmas(form, self.function_words)):
                continue
            bases = [(b, pos) for b, pos in morphology.bases(form)
                     if b in by_headword]
            if not bases:
                continue
            base, pos = max(bases, key=lambda bp: self.freq.english.get(bp[0], 0))
            base_record = next((r for r in by_headword[base] if r.pos == pos), by_headword[base][0])
            record = Record(form, pos)
            record.form_of = forms.describe(form, base, pos, self.irregular_note(base, "v") if pos == "v" else "")
            record.czech = list(base_record.czech)
            record.weight = CORE_WEIGHT * 10  # before any record of the form's own
            self.records[(form, "form")] = record
            by_headword[form].insert(0, record)
            if base not in {x.lower() for x in self.search.lookup_forms(form)}:
                slot = 1 if pos == "v" else 0
                if not irregular.get(form, ["", ""])[slot]:
                    irregular.setdefault(form, ["", ""])[slot] = base
                    added[slot][base].append(form)
            self.form_entries += 1
            count += 1
        return count

    # --- grammar notes and definitions -------------------------------------------

    def irregular_note(self, headword, pos):
        """The irregular forms of a verb (past, participle), noun (plural) or
        adjective (comparative, superlative), "" for a regular word."""
        base = headword.lower()
        # archaic and rare forms ("wrought" of work) are left out
        least = max(3, self.freq.english.get(base, 0) / 100)
        # a participle of the exception list stays even when rare beside its verb
        # (lain of lie: "lay, lay" would mislead)
        listed = [f for f in dict.fromkeys(self.forms_of.get(pos, {}).get(base, []))
                 if " " not in f and (self.freq.english.get(f, 0) >= least
                                      or (pos == "v" and forms.PARTICIPLE.search(f) and self.freq.english.get(f, 0) >= 3))]
        if not listed:
            return ""
        if pos == "v":
            return forms.verb_forms(base, listed, self.freq.english)
        if pos == "n":
            listed = [f for f in listed if not forms.regular_plural(base, f)]
        if pos in ("adj", "adv"):
            listed = [f for f in listed if not forms.regular_comparison(base, f)]
            listed.sort(key=lambda f: (f.endswith("st"), -self.freq.english.get(f, 0)))
        return ", ".join(listed)

    def write_notes(self):
        for record in self.records.values():
            note = POS_NOTE.get(record.pos, "")
            supplement = record.supplement
            irregular = supplement.get("irr", "") if supplement else ""
            if not irregular and record.pos in ("n", "v", "adj", "adv"):
                irregular = self.irregular_note(record.headword, record.pos)
            if record.form_of:
                record.grammar, record.definition = note, record.form_of
                continue
            if record.vulgar:
                note = (note + " " if note else "") + "(vulg.)"
            elif irregular:
                note = (note + " " if note else "") + "*irr:" + irregular + "*"
            record.grammar = note
            if record.core:
                record.definition = record.core.definition_line()
            elif record.vulgar:
                record.definition = ""
            elif supplement and supplement.get("definition"):
                record.definition = supplement["definition"]
            elif record.pos in sources.POS_FILES:
                shown = [record.headword] + self.forms_of.get(record.pos, {}).get(record.headword.lower(), [])
                record.definition = definition(self.wordnet.glosses(record.headword, record.pos), shown)

    # --- transcriptions ------------------------------------------------------------

    def write_transcriptions(self, side_rows):
        espeak = sources.Espeak()
        cache = {}
        # the supplement's "say" serves every record of its word, as the one
        # recording of the word does
        say = {}
        for record in self.records.values():
            supplement = record.supplement
            if supplement and supplement.get("say"):
                say[record.headword.lower()] = supplement["say"]
        say.setdefault("a", "uh")  # the article, not the letter's name
        for record in self.records.values():
            spoken = say.get(record.headword.lower(), record.headword)
            if spoken not in cache:
                raw = espeak.ipa(spoken)
                ipa = notation.normalise_ipa(raw, self.changes)
                keys, drawn = notation.write_notation(ipa)
                if drawn != ipa:
                    self.breaks += 1
                cache[spoken] = (keys, drawn, raw)
            keys, drawn, raw = cache[spoken]
            name = common.sound_name(record.headword)
            record.sound = f"{name}.am.wav|{keys}" if name else ""
            side_rows[record.headword] = (keys, drawn, raw)


def definition(glosses, forms=()):
    """The commonest senses' definitions, each with its first example that shows
    the word (one of `forms`, or a word beginning like the first of them), as one
    line: "1. a dwelling ... (\"he has a house on Cape Cod\") 2. ..."."""
    parts = []
    length = 0
    for i, (text, examples) in enumerate(glosses[:MAX_SENSES]):
        piece = text
        shown = [e for e in examples if shows_word(e, forms)] if forms else examples
        if shown:
            piece += ' ("' + shown[0] + '")'
        if len(glosses) > 1:
            piece = f"{i + 1}. {piece}"
        if parts and length + len(piece) + 1 > MAX_DEFINITION:
            break
        parts.append(piece)
        length += len(piece) + 1
    line = " ".join(parts)
    if len(line) > MAX_DEFINITION:
        line = line[: MAX_DEFINITION - 3].rsplit(" ", 1)[0] + "..."
    return line


def shows_word(example, forms):
    """Whether an example holds one of the word forms, or a word that begins with
    the first form's stem (break: breaks, breaking)."""
    text = " " + " ".join(re.findall(r"[a-z]+", example.lower())) + " "
    if any(" " + f.lower() + " " in text for f in forms):
        return True
    stem = forms[0].lower()
    stem = stem[:-1] if len(stem) > 3 and stem[-1] in "ey" else stem
    return any(w.startswith(stem) and _INFLECTION.match(w[len(stem):]) for w in text.split())


# what an English word may end with after its stem (a doubled consonant first:
# stopped; the y of happy as i: happier)
_INFLECTION = re.compile(r"^(?:[bdgklmnprtz]?(?:s|es|ed|d|ing|er|est|r|st)|ies|ied|ier|iest|e|y|)$")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the repository (content/, game/)")
    parser.add_argument("--out", required=True, help="the Dictionary folder to write")
    parser.add_argument("--side", required=True, help="a build folder for the transcription list")
    parser.add_argument("--freedict", default=common.FREEDICT_DIR)
    parser.add_argument("--wordnet", default=common.WORDNET_DIR)
    parser.add_argument("--hunspell", default=czechforms.HUNSPELL_DIR)
    parser.add_argument("--dict-program", required=True,
                        help="the built marrowick-dict, whose English search rules the entries follow")
    args = parser.parse_args(argv)
    started = time.time()

    d = Dictionary(args)
    raw = sources.read_dictd(os.path.join(args.freedict, "freedict-eng-ces.index"),
                             os.path.join(args.freedict, "freedict-eng-ces.dict.dz"))
    d.read_english(raw)
    taboo = vulgar.read_list(vulgar.list_path(args.source))
    d.set_apart_vulgar(taboo)
    d.add_supplement()
    d.add_core(core.read_all(args.source))
    d.rank_translations()
    lists = d.irregular_lists()
    # the game's own words too: a learner types "magpies", however rare the form
    d.add_form_entries(common.unique_words(common.common_english_words(FORM_CANDIDATES)
                                           + [w.lower() for w in common.game_words(args.source)]), lists)
    d.write_notes()
    side = {}
    d.write_transcriptions(side)
    picbank = os.path.join(args.out, "PicBank")
    for record in d.records.values():
        if record.pos == "n":
            record.picture = common.picture_name(record.headword, picbank)

    records = list(d.records.values())
    headwords = {r.headword.lower() for r in records if r.czech}
    reverse = sources.read_dictd(os.path.join(args.freedict, "freedict-ces-eng.index"),
                                 os.path.join(args.freedict, "freedict-ces-eng.dict.dz"))
    sound_of = {r.headword.lower(): r.sound for r in records if r.czech}
    taboo_ok = {r.headword.lower() for r in records if r.vulgar and r.czech}
    extra = []
    for e in reverse:
        czech = ranking.clean_translation(ranking.strip_transcription(e.headword), e.translation)
        if czech and e.translation.lower() in sound_of and (
                e.translation.lower() in taboo_ok or not vulgar.vulgar_words(czech, taboo)):
            extra.append((czech, e.translation, sound_of[e.translation.lower()]))

    for sub in ("Eng", "Cze"):
        shutil.rmtree(os.path.join(args.out, sub), ignore_errors=True)
    output.write_files(os.path.join(args.out, "Eng"), output.english_files(records))
    output.write_files(os.path.join(args.out, "Cze"), output.czech_files(records, extra, d.freq.english_count,
                                                           d.czech_forms, d.freq.czech))
    for name, pairs in zip(("irreg.dat", "irregverbs.dat"), lists):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(output.encode_lines(output.irregular_lines(pairs, headwords)))

    os.makedirs(args.side, exist_ok=True)
    with open(os.path.join(args.side, "transcriptions.tsv"), "w", encoding="utf-8") as f:
        f.write("# headword\tnotation\tIPA drawn\tespeak-ng IPA\n")
        for headword in sorted(side):
            f.write("\t".join((headword,) + side[headword]) + "\n")

    print(f"dictgen: {len(headwords)} English headwords, {len(records)} records, "
          f"{time.time() - started:.0f} s")
    print(f"dictgen: transcriptions: {len(side)}; symbols dropped or drawn with a near symbol: "
          + (", ".join(f"{k} {v}" for k, v in d.changes.most_common()) or "none")
          + f"; written with a blank between two symbols: {d.breaks}")
    print(f"dictgen: {d.form_entries} entries of word forms; {d.changes_vulgar} vulgar translations "
          "taken from innocent senses")
    result = coverage.check(args.source, os.path.dirname(args.out.rstrip("/")), d.search)
    print(coverage.report(result))
    return 0


if __name__ == "__main__":
    sys.exit(main())
