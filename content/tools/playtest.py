#!/usr/bin/env python3
"""Play-test the Marrowick game data without the game.

An authoring aid: a small model of how the game reads its data (word lists,
parser, command rules, per-turn rules, built-in verbs and replies), used to
run the walkthrough files in tests/walkthrough/ against the plain data while
writing it. The game itself decides; when the two disagree, trust the game
and fix this model.

    python3 content/tools/playtest.py [--game DIR] [--content DIR] [-v] FILE...
    python3 content/tools/playtest.py --play        (type commands yourself)

FILE uses the walkthrough format: "* name" starts a fresh game, "> command"
sends one line, and the lines after it check the answer: plain text must
appear, "!text" must not, "/regex" must match. The checks see the answer,
the room description after it, and the words "endGame" (once the game has
ended), "room=N" and "score=N".
"""
import argparse
import os
import re
import sys

FIGURINES = [11, 12, 87, 88, 89, 90, 91, 92, 93, 94]
COUNT_WORDS = ["no quindles", "one quindle", "two quindles", "three quindles", "four quindles",
               "five quindles", "six quindles", "seven quindles", "eight quindles", "nine quindles",
               "ten quindles"]


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read().decode("cp1250")
    lines = data.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def load_table(path, end, drop_comments):
    lines = read_lines(path)
    if lines and lines[0].lower() == "encrypted":
        sys.exit("%s is scrambled; play-test the plain files in content/" % path)
    out = []
    for line in lines[1:]:
        if line.lower() == end:
            break
        if drop_comments and line.startswith("*"):
            continue
        out.append(line)
    return out


def field(rec, key):
    p = rec.lower().find(key.lower())
    if p < 0:
        return None
    v = rec[p + 4:]
    q = v.find("/")
    return v if q < 0 else v[:q]


def fv(rec, key):
    v = field(rec, key)
    return "" if v is None else v


def num(text):
    m = re.match(r"\s*([+-]?\d+(\.\d+)?)", text or "")
    if not m:
        return 0
    return int(round(float(m.group(1))))


def has(rec, flag):
    return flag.lower() in rec.lower()


class Game:
    def __init__(self, data_dir, content_dir):
        self.items = [""] + load_table(os.path.join(content_dir, "items.dat"), "itm:00", False)
        self.rooms = load_table(os.path.join(content_dir, "rooms.dat"), "rm:00", False)
        self.crules = load_table(os.path.join(content_dir, "commands.dat"), "!end", True)
        self.brules = load_table(os.path.join(content_dir, "beforecom.dat"), "!end", True)
        self.words = self._list(os.path.join(data_dir, "WordID.dat"))
        self.verbs = self._list(os.path.join(data_dir, "verbs.dat"))
        ow = open(os.path.join(data_dir, "otherword.dat"), "rb").read().decode("cp1250")
        self.otherwords = [w.strip().strip('"').lower() for w in re.split(r"[,\r\n]+", ow) if w.strip()]
        init = read_lines(os.path.join(data_dir, "initial.dat"))
        self.n_items = len(self.items) - 1
        assert num(init[4]) == self.n_items, "initial.dat item count differs from items.dat"
        self.new_game(init)

    @staticmethod
    def _list(path):
        out = []
        for line in read_lines(path):
            out.append(line)
            if line.lower() == "*end":
                break
        return out

    # ------------------------------------------------------------ world
    def new_game(self, init):
        self.loc = [0] * (self.n_items + 1)
        self.known = [-1] * (self.n_items + 1)
        for n in range(1, self.n_items + 1):
            self.loc[n] = num(fv(self.items[n], "loc:"))
        for n in (1, 2, 10):
            self.known[n] = 0
        self.hidden = [False] + [has(r, "hid:1") for r in self.items[1:]]
        self.visit = [0] * 201
        self.room = num(init[2])
        self.prev = 1
        self.score = num(init[1])
        self.turns = num(init[3])
        self.history = [["", ""] for _ in range(20)]
        self.rule_result = ""
        self.repeat = False
        self.text_var = 0
        self.exit_var = 0
        self.addition = ""
        self.extra = ""
        self.group = 0
        self.carry_warned = False
        self.pronouns = [0, 0, 0, 0]
        self.pending = ""
        self.prev_phrase = ""
        self.direct = ""
        self.ended = False
        self.figurine = None
        self.after_turn()
        self.description = self.describe()

    def rec_room(self, n):
        return self.rooms[n - 1] if 1 <= n <= len(self.rooms) else ""

    def name1(self, n):
        return fv(self.items[n], "nm1:")

    def name2(self, n):
        r = self.items[n]
        if field(r, "nm2:") is not None:
            return fv(r, "nm2:")
        a = self.name1(n)
        for art in ("a ", "an ", "some "):
            if a.lower().startswith(art):
                return "the " + a[len(art):]
        return "the " + a

    def name3(self, n):
        v = fv(self.items[n], "nm3:")
        return self.name2(n) if v.lower() == "the.." else v

    def describe(self):
        if self.visit[self.room] == 0:
            self.visit[self.room] = 1
        rec = self.rec_room(self.room)
        if not rec:
            raise SystemExit("Critical error has occured. (no record for room %d)" % self.room)
        text = rec[10:].split("/")[0]
        if self.visit[self.room] == 2 and field(rec, "rbt:") is not None:
            text = fv(rec, "rbt:")
        if self.text_var in (1, 2, 3, 4) and field(rec, "at%d:" % self.text_var) is not None:
            text = fv(rec, "at%d:" % self.text_var)
        ex = fv(rec, "exs:")
        if self.exit_var in (1, 2, 3, 4):
            k = "ae%d:" % (1 if self.exit_var == 4 else self.exit_var)
            if field(rec, k) is not None:
                ex = fv(rec, k)
        self.exit = [0] * 14
        for d in range(1, 13):
            self.exit[d] = num(ex[2 * d - 2:2 * d]) if len(ex) >= 2 * d else 0
        self.group = num(fv(rec, "rgr:"))
        names = ["", "north", "south", "east", "west", "up", "down", "north-east", "north-west",
                 "south-east", "south-west", "in", "out", "back"]
        self.dname = list(names)
        any_back = False
        for d in range(1, 11):
            if self.exit[d] == self.prev:
                self.dname[d] = "back " + names[d]
                any_back = True
        if not any_back and (self.exit[11] == self.prev or self.exit[12] == self.prev):
            self.exit[13] = self.prev
        listed = [d for d in list(range(1, 11)) + [13] if self.exit[d] > 0]
        order = [d for d in listed if not self.dname[d].startswith("back")] + \
                [d for d in listed if self.dname[d].startswith("back")]
        if order:
            s = "I can go "
            for i, d in enumerate(order):
                if i:
                    s += " or " if i == len(order) - 1 else ", "
                s += "!i" + self.dname[d] + "i!"
            exits = s + "."
        else:
            exits = "There are no obvious exits from here."
        new, seen = [], []
        for n in range(1, self.n_items + 1):
            if self.loc[n] != self.room:
                continue
            if self.hidden[n]:
                if self.known[n] == -1:
                    self.known[n] = 1
                continue
            (new if self.known[n] in (-1, 0) else seen).append(n)
        if new and seen:
            items = "I can see "
        elif new:
            items = "I notice "
        elif seen:
            items = "I can only see "
        else:
            items = "There is nothing of interest here"
        items += self.join(["!i" + self.name2(n) + "i!" for n in seen])
        if new and seen:
            items += ". I also notice "
        items += self.join(["!i" + self.name1(n) + "i!" for n in new])
        for n in new:
            if self.known[n] == -1:
                for k in (1, 2, 3):
                    if has(self.items[n], "ifs:%d" % k):
                        self.score += k
                self.known[n] = 0
        items += "."
        desc = text + ((" " + self.addition) if self.addition else "") + "!p" + items
        if num(fv(rec, "shw:")) == 1:
            desc += "!p" + exits
        if self.extra:
            desc += "!p" + self.extra
        return desc

    @staticmethod
    def join(names):
        out = ""
        for i, n in enumerate(names):
            if i:
                out += " and " if i == len(names) - 1 else ", "
            out += n
        return out

    def enter_room(self):
        self.description = self.describe()
        self.visit[self.prev] = 2

    # ------------------------------------------------------------ parser
    def split_line(self, line):
        line = line.replace(",", " and")
        while "  " in line:
            line = line.replace("  ", " ")
        while line and line[-1] in " .?!":
            line = line[:-1]
        words = []
        while True:
            if " " not in line:
                words.append(line)
                line = ""
                break
            w, line = line.split(" ", 1)
            words.append(w)
            if len(words) == 29:
                break
        return [w[:-1] if w.endswith(".") else w for w in words]

    def extract_speech(self, line):
        best = None
        for op, cl in (('"', '"'), ("'", "'"), ("\u00b4", "\u00b4"), ("/", "/"), (">", "<")):
            p = line.find(" " + op)
            if p >= 0:
                best = (p + 1, cl)
                break
        if not best:
            return line
        P, cl = best
        c = line.find(cl, P + 1)
        if c < 0:
            line = line + cl
            c = len(line) - 1
        self.direct = line[P + 1:c]
        return line[:P] + " -direct-" + line[c + 1:]

    def add_class(self, mark, cls):
        return cls if not mark else "?" + mark + cls

    def tag(self, words):
        marks = [""] * len(words)
        for i, w in enumerate(words):
            cls = ""
            for e in self.words:
                if e.startswith("*"):
                    cls = e
                cmp = e[1:] if e.startswith("+") else e
                if not e.startswith("*") and cmp.lower() == w.lower():
                    marks[i] = self.add_class(marks[i], cls)
            if not marks[i]:
                marks[i] = "???"
        for i, w in enumerate(words):
            if marks[i] == "???" and len(w) > 2:
                wl = w.lower()
                if any(e.lower().startswith(wl) for e in self.words):
                    marks[i] = ""
                    cls = ""
                    for e in self.words:
                        if e.startswith("*"):
                            cls = e
                        if e.lower().startswith(wl):
                            marks[i] = self.add_class(marks[i], cls)
                    if not marks[i]:
                        marks[i] = "???"
                words[i] = w + ".."
        for i, w in enumerate(words):
            if marks[i] == "???" and w.replace("..", "").lower().endswith("ly"):
                marks[i] = "*adv"
        for _ in range(2):
            self.context_rules(marks)
        for i, w in enumerate(words):
            if w.endswith(".."):
                w = w[:-2]
                cls = ""
                for e in self.words:
                    if e.startswith("*"):
                        cls = e
                    if e.lower().startswith(w.lower()) and cls.lower() == marks[i].lower() and not e.startswith("*"):
                        w = e
                words[i] = w
        return marks

    def context_rules(self, m):
        last = len(m) - 1

        def P(i):
            return m[i - 1] if i >= 1 else None

        def P2(i):
            return m[i - 2] if i >= 2 else None

        def N(i):
            return m[i + 1] if i < last else ""

        def first(i):
            return i == 0 or (i == 1 and m[0] == "*adv")

        for i in range(len(m)):
            if m[i] != "?*vb*n":
                continue
            if N(i) in ("*conj", "*prep") or i == last:
                m[i] = "*n"
            if P(i) in ("*det", "*adj", "*prep", "*vb"):
                m[i] = "*n"
            if P(i) == "*n":
                m[i] = "*n"
                m[i - 1] = "*adj"
            if N(i) in ("*det", "*adj", "*pron", "*n"):
                m[i] = "*vb"
            if P(i) == "*conj" and P2(i) in ("*n", "*conj") and (N(i) == "*conj" or i == last):
                m[i] = "*n"
            if first(i):
                m[i] = "*vb"
        for i in range(len(m)):
            if m[i] != "?*vb*adj":
                continue
            if P(i) in ("*det", "*adj", "*prep", "*vb"):
                m[i] = "*adj"
            if N(i) in ("*det", "*adj", "*pron"):
                m[i] = "*vb"
            if P(i) == "*conj" and P2(i) in ("*n", "*conj") and (N(i) == "*conj" or i == last):
                m[i] = "*adj"
            if first(i):
                m[i] = "*vb"
        for i in range(len(m)):
            if m[i] != "?*n*adj":
                continue
            if N(i) in ("*conj", "*prep") or i == last:
                m[i] = "*n"
            if N(i) in ("*adj", "*n"):
                m[i] = "*adj"
        for i in range(len(m)):
            if m[i] != "???":
                continue
            if N(i) in ("*det", "*adj", "*pron", "*n"):
                m[i] = "*vb"
            if P(i) in ("*pron", "*n") and N(i) in ("*det", "*adj", "*pron", "*n"):
                m[i] = "*prep"
            if N(i) in ("*conj", "*prep") or i == last:
                m[i] = "*n"
            if P(i) in ("*det", "*adj", "*prep", "*vb"):
                m[i] = "*n"
            if P(i) in ("*det", "*vb", "*prep") and N(i) == "*n":
                m[i] = "*adj"
            if P(i) in ("*det", "*vb", "*prep") and N(i) == "*adj":
                m[i] = "*adj"
            if first(i):
                m[i] = "*vb"
        for i in range(len(m) - 1):
            if m[i] == "*n" and m[i + 1] == "*n":
                m[i] = "*adj"

    def base_of(self, word, section):
        cls = ""
        base = None
        for e in self.words:
            if e.startswith("*"):
                cls = e
                continue
            if cls.lower() != section:
                continue
            if not e.startswith("+"):
                base = e
                if e.lower() == word.lower():
                    return base
            elif e[1:].lower() == word.lower():
                return base
        return None

    def noun_base(self, word):
        b = self.base_of(word, "*n")
        if b is None and word.lower().endswith("s"):
            w = word.lower()
            if w.endswith("ies"):
                s = w[:-3] + "y"
            elif any(w.endswith(x) for x in ("sses", "xes", "oes", "ches", "shes")):
                s = w[:-2]
            else:
                s = w[:-1]
            b = self.base_of(s, "*n")
        return b

    def parse(self, text):
        line = self.extract_speech(text)
        words = self.split_line(line)
        marks = self.tag(words)
        cw, cm, pend = [], [], []
        for i, w in enumerate(words):
            if marks[i] == "*conj":
                pend = words[i + 1:]
                break
            cw.append(w)
            cm.append(marks[i])
        self.pending = " ".join(pend)
        self.clause_text = " ".join(cw)
        if cw and cw[0].lower() == "use":
            t = next((i for i in range(1, len(cw)) if cw[i].lower() == "to"), None)
            if t is not None:
                cw, cm = cw[t + 1:] + ["with"] + cw[1:t], cm[t + 1:] + ["*prep"] + cm[1:t]
        last = len(cw) - 1
        vi, vw, part = 0, "", ""
        for i in range(len(cw)):
            if cm[i] != "*vb":
                continue
            vi, vw, part = i, cw[i], ""
            if i + 1 <= last and cm[i + 1] == "*prep":
                part = cw[i + 1]
                cm[i + 1] = "*particle"
            if i + 2 <= last and cm[i + 2] == "*prep" and cm[i + 1] == "*particle":
                part = cw[i + 1] + cw[i + 2]
                cm[i + 2] = "*particle"
            if cm[last] == "*prep":
                part = cw[last]
                cm[last] = "*particle"
            for j in range(i, last + 1):
                nxt = cm[j + 1] if j + 1 <= last else ""
                if cm[j] == "*prep" and nxt not in ("*det", "*n", "*adj", "*pron"):
                    part = cw[j]
                    cm[j] = "*particle"
        self.cw, self.cm, self.verb_index = cw, cm, vi
        # object phrases
        nouns = [i for i in range(len(cw)) if cm[i] in ("*n", "*pron")][:5]
        self.nouns = [cw[i] for i in nouns]
        phrases = []
        if vw:
            k = 0
            while k < len(nouns) and len(phrases) < 3:
                joined = False
                if k + 1 < len(nouns) and cm[nouns[k]] != "*pron" and cm[nouns[k + 1]] != "*pron":
                    a, b = cw[nouns[k]].lower(), cw[nouns[k + 1]].lower()
                    for r in self.items[1:]:
                        if has(r, "2nn:1") and a in r.lower() and b in r.lower():
                            joined = True
                            break
                if not joined:
                    head = nouns[k]
                    start, text = head, [cw[head]]
                    for back in range(1, 6):
                        j = head - back
                        if j < 0 or cm[j] in ("*vb", "*adv", "*prep", "*particle"):
                            break
                        if cm[j] in ("*adj", "*det"):
                            text.insert(0, cw[j])
                            start -= 1
                    k += 1
                else:
                    head = nouns[k + 1]
                    start, text, preps = head, [cw[head]], 0
                    for back in range(1, 11):
                        j = head - back
                        if j < 0 or cm[j] in ("*vb", "*adv", "*particle"):
                            break
                        if cm[j] == "*prep":
                            preps += 1
                            if preps == 2:
                                break
                        text.insert(0, cw[j])
                        start -= 1
                    k += 2
                phrases.append((start, head, " ".join(text)))
        prep_word = ""
        if len(phrases) >= 2 and phrases[1][0] >= phrases[0][1]:
            for j in range(phrases[0][1], phrases[1][0] + 1):
                if cm[j] == "*prep":
                    prep_word = cw[j]
        self.verb_phrase = vw + ((" " + part) if part else "")
        self.verb_code = self.lookup_verb(self.verb_phrase)
        self.prep_number = self.number_prep(prep_word) if prep_word else 0
        self.phrases = phrases
        self.obj = []
        for k, (start, head, text) in enumerate(phrases, 1):
            self.obj.append(self.resolve(k, start, head, text))
        for k in range(len(self.obj)):
            self.pronouns[k + 1] = self.obj[k][0]
        if len(self.obj) < 3:
            self.pronouns[len(self.obj) + 1] = 0
        for item, place, found, amb in self.obj:
            if item > 0 and place in ("here", "inv", "worn"):
                self.known[item] = 1
        code = str(self.verb_code)
        for k, (item, place, found, amb) in enumerate(self.obj):
            if k == 1 and len(self.obj) == 2 and self.prep_number >= 1:
                code += "%02d" % self.prep_number
            code += "%03d" % item
        self.code = code

    def lookup_verb(self, phrase):
        grp, ordn = 0, 0
        for e in self.verbs:
            if e.startswith("*"):
                grp = int(e[5]) if len(e) >= 6 and e[5].isdigit() else 0
                ordn = 0
                if e.lower() == "*end":
                    break
                continue
            if not e.startswith("+"):
                ordn += 1
            if e.lower() == phrase.lower() or (e.startswith("+") and e[1:].lower() == phrase.lower()):
                c = grp * 100 + ordn
                return c if c else 399
        return 399

    def number_prep(self, word):
        try:
            s = [e.lower() for e in self.words].index("*prep")
        except ValueError:
            return 0
        count = 0
        for e in self.words[s + 1:]:
            if e.startswith("*"):
                break
            if not e.startswith("+"):
                count += 1
            if e.lower() == word.lower() or (e.startswith("+") and e[1:].lower() == word.lower()):
                return count
        return 0

    def resolve(self, k, start, head, text):
        cw, cm = self.cw, self.cm
        bases, had_noun = [], False
        for j in range(start, head + 1):
            if cm[j] == "*n":
                had_noun = True
                b = self.noun_base(cw[j])
                if b:
                    bases.append(b)
        if had_noun and not bases:
            return (0, "nonexistent noun", 0, 0)
        cands = []
        for n in range(1, self.n_items + 1):
            low = self.items[n].lower()
            for b in bases:
                key = "nou=" + b.lower()
                if (key + "/") in low or (key + ":") in low:
                    if len(cands) < 20:
                        cands.append(n)
        valid = [True] * len(cands)
        for ci, n in enumerate(cands):
            for j in range(start, head + 1):
                if cm[j] != "*adj":
                    continue
                ab = self.base_of(cw[j], "*adj")
                if ab is None:
                    continue
                rec = self.items[n].lower()
                nm = self.name1(n).lower()
                if ("adj=" + ab.lower()) in rec or ab.lower() in nm or cw[j].lower() in nm:
                    continue
                valid[ci] = False
        phrase = text.lower()
        if phrase in ("it", "him", "her", "them", "there"):
            if phrase == "there":
                phrase = "it"

            def fits(a):
                if a <= 0:
                    return False
                r = self.items[a]
                if phrase == "it":
                    return not (has(r, "plu:1") or has(r, "psn:m") or has(r, "psn:f"))
                if phrase == "him":
                    return has(r, "psn:m") and not has(r, "plu:1")
                if phrase == "her":
                    return has(r, "psn:f") and not has(r, "plu:1")
                return has(r, "plu:1")
            if self.pronouns[1] <= 0:
                return (0, "UnclearPronounReference", 0, 0)
            if fits(self.pronouns[1]):
                chosen = self.pronouns[1]
            elif fits(self.pronouns[2]):
                chosen = self.pronouns[2]
            else:
                return (0, "UnclearPronounReference", 0, 0)
            cands, valid = [chosen], [True]
        v, R = self.verb_code, self.room
        matched, place, found = [], "", 0

        def run(tests):
            nonlocal place, found
            for ci, n in enumerate(cands):
                if not valid[ci]:
                    continue
                L, K = self.loc[n], self.known[n]
                for cond, word in tests:
                    if cond(L, K):
                        found, place = 1, word
                        matched.append(n)
        if k == 1:
            run([(lambda L, K: 100 < v < 200 and L == R, "here"), (lambda L, K: 200 < v < 700 and L == 0, "inv"),
                 (lambda L, K: 700 < v < 800 and L == -99, "worn")])
            if matched and 301 <= v <= 699:
                run([(lambda L, K: L == R, "here")])
            if not matched:
                run([(lambda L, K: 100 < v < 200 and L == 0, "inv"), (lambda L, K: v > 200 and L == R, "here"),
                     (lambda L, K: 700 < v < 800 and L == 0, "inv")])
            if not matched:
                run([(lambda L, K: 100 < v < 200 and L == -99, "worn"), (lambda L, K: v > 200 and L == -99, "worn"),
                     (lambda L, K: 700 < v < 800 and L == R, "here")])
        else:
            for t in ([(lambda L, K: L == 0, "inv")], [(lambda L, K: L == R, "here")], [(lambda L, K: L == -99, "worn")]):
                if not matched:
                    run(t)
        if not matched:
            run([(lambda L, K: L not in (R, 0, -99) and K != -1, "elsewhere")])
        if not matched:
            run([(lambda L, K: K == -1, "notfound")])
        amb = 1 if len(matched) >= 2 and matched[0] != matched[1] else 0
        if not amb:
            item = matched[0] if matched else 0
        else:
            item = matched[0] if v == 501 else 0
        return (item, place, found, amb)

    # ------------------------------------------------------------ rules
    def typed_code(self):
        cw, cm, vi = self.cw, self.cm, self.verb_index
        last = len(cw) - 1
        code = ""
        if self.verb_code > 900 and vi < last:
            code = cw[vi + 1]
            if cm[vi + 1] in ("*particle", "*adj"):
                code = cw[vi + 2] if vi + 1 < last else ""
        for i in range(vi + 1, last):
            if cw[i].lower() in ("code", "number", "numbers", "password", "combination", "word", "with"):
                code = cw[i + 1]
        if self.direct:
            code = self.direct
        return code

    def check_code(self, line):
        v = field(line, "cde:")
        if v is None:
            return True
        code = self.typed_code()
        kind = "num" if all(48 <= ord(c) <= 58 for c in code) else "chr"
        vl = v.lower()
        if not vl.startswith("-"):
            return code.lower() == vl
        if vl == "-chr-":
            return True
        if vl == "-num-":
            return kind == "num"
        for pre in ("-num=", "-num>", "-num<", "-chr=", "-chr>", "-chr<"):
            if vl.startswith(pre):
                if len(vl) == 5:
                    return False
                n = int(vl[5]) if vl[5].isdigit() else 0
                if pre.startswith("-num") and kind != "num":
                    return False
                return {"=": len(code) == n, ">": len(code) > n, "<": len(code) < n}[pre[4]]
        return False

    def item_of(self, k):
        return self.obj[k - 1][0] if len(self.obj) >= k else 0

    def matches(self, line):
        pattern = line.split("/")[0]
        if any(c.lower() == self.code.lower() for c in pattern.split(":")):
            return True
        if num(line[:3]) == self.verb_code and line[:3].isdigit():
            w1, w2 = line[3:6].lower(), line[8:11].lower()
            i1, i2 = self.item_of(1), self.item_of(2)
            ok = {"hre": i1 > 0 and self.loc[i1] == self.room, "inv": i1 > 0 and self.loc[i1] == 0,
                  "any": True}.get(w1, False)
            if w2 in ("hre", "inv", "any"):
                ok = {"hre": i2 > 0 and self.loc[i2] == self.room, "inv": i2 > 0 and self.loc[i2] == 0,
                      "any": i2 > 0}[w2]
            return ok
        return False

    def conditions(self, line):
        self.in_hands = False
        v = field(line, "con:")
        if v is None or v == "0":
            return True
        for comp in v.split(":"):
            p = comp.find("=")
            op = "="
            if p < 0:
                p = comp.find("x")
                op = "x"
            if p < 0:
                raise SystemExit("bad condition %r in %s" % (comp, line))
            t, o = num(comp[:p]), comp[p + 1:].lower()
            if t >= 1:
                val = self.loc[t]
            else:
                val = {0: self.room, -1: self.prev, -2: self.group}[t]
            if o == "rm":
                res = val == self.room
            elif o == "in":
                res = val == 0
            elif o == "ri":
                res = val == self.room or val == 0
                if val == 0 and op == "=":
                    self.in_hands = True
            else:
                res = val == num(o)
            if op == "x":
                res = not res
            if not res:
                return False
        return True

    def visits(self, line):
        if field(line, "rbt:") is not None and self.visit[num(fv(line, "rbt:"))] not in (1, 2):
            return False
        m = re.search(r"rbtx(-?\d+)", line, re.I)
        if m and self.visit[int(m.group(1))] != 0:
            return False
        return True

    def move_items(self, line):
        for key, takeable in (("mit:", True), ("mal:", False)):
            if field(line, key) is not None:
                L = num(fv(line, key))
                for n in range(1, self.n_items + 1):
                    if self.loc[n] == self.room and (not takeable or has(self.items[n], "get:1")):
                        self.loc[n] = L

    def changes(self, line, command):
        v = field(line, "chg:")
        if not v:
            return
        for a in v.split(":"):
            t, val = a.split("=")
            t = num(t)
            if t == 0:
                self.prev, self.room = self.room, num(val)
                if command:
                    self.enter_room()
                else:
                    self.repeat = True
            elif t == -1:
                self.prev = num(val)
            else:
                if val.lower() == "rm":
                    self.loc[t] = self.room
                elif val.lower() == "ri":
                    self.loc[t] = 0 if self.in_hands else self.room
                else:
                    self.loc[t] = num(val)

    def set_pronoun(self, line):
        v = field(line, "prn:")
        if v is None:
            return
        if self.pending and not v.startswith("+"):
            return
        n = num(v.lstrip("+"))
        self.pronouns[1] = self.pronouns[2] = n

    def apply_command_rule(self, line):
        self.answer = fv(line, "txt:")
        self.move_items(line)
        self.changes(line, True)
        self.score += num(fv(line, "sco:"))
        self.rule_result = fv(line, "ret:") if field(line, "ret:") is not None else "1"
        if self.rule_result == "3":
            self.ended = True
        if self.rule_result == "5":
            n = sum(1 for f in FIGURINES if self.loc[f] == -2)
            self.answer += " There " + ("is one quindle" if n == 1 else "are " + COUNT_WORDS[n]) + " inside."
        self.set_pronoun(line)

    def per_turn(self):
        for line in self.brules:
            if self.ended:
                break
            if not self.conditions(line) or not self.visits(line):
                continue
            t = fv(line, "txt:")
            if t:
                self.history[0][1] += "!p " + t
            low = line.lower()
            self.text_var = next((k for k in (1, 2, 3, 4) if "at:%d" % k in low), 0)
            self.exit_var = next((k for k in (1, 2, 3, 4) if "ae:%d" % k in low), 0)
            self.addition += fv(line, "ext:")
            self.extra += fv(line, "adt:")
            self.move_items(line)
            self.changes(line, False)
            self.score += num(fv(line, "sco:"))
            self.rule_result = fv(line, "ret:") if field(line, "ret:") is not None else "1"
            if self.rule_result == "3":
                self.ended = True
            elif num(self.rule_result) > 10:
                self.figurine = num(self.rule_result)
            if not self.ended:
                self.set_pronoun(line)

    def after_turn(self):
        for _ in range(20):
            self.addition = ""
            self.extra = ""
            self.repeat = False
            c = sum(1 for n in range(1, self.n_items + 1) if self.loc[n] == 0)
            if c < 10:
                self.carry_warned = False
            elif c == 10 and not self.carry_warned:
                self.carry_warned = True
                self.history[0][1] += "!p My hands are quite full. I don't think I will be able to carry anything else."
            elif c > 10:
                carried = [n for n in range(1, self.n_items + 1) if self.loc[n] == 0]
                for n in carried[:c - 10 + 1]:
                    self.loc[n] = self.room
                self.history[0][1] += "!p My hands are full. I drop some things."
            self.per_turn()
            if not self.repeat:
                return

    # ------------------------------------------------------------ built-in verbs
    def listing(self, ns, names):
        return self.join(["!i" + names(n) + "i!" for n in ns])

    def builtin(self):
        code, v = self.code, self.verb_code
        i1 = self.item_of(1)
        o1 = self.obj[0] if self.obj else (0, "", 0, 0)
        nobj = len(self.obj)
        if len(code) == 6 and code[:3] == "501" and field(self.items[int(code[3:])] if int(code[3:]) <= self.n_items else "", "gtl:") is not None:
            n = int(code[3:])
            t = num(fv(self.items[n], "gtl:"))
            if t != self.room and self.visit[t] != 0:
                self.prev, self.room = self.room, t
                self.answer = "Okay, I go to " + self.name3(n) + "."
                self.enter_room()
            elif t != self.room:
                self.answer = "I can't. I don't know where " + self.name3(n) + " is."
            else:
                self.answer = self.rec_room(self.room)[10:].split("/")[0]
        if v == 201:
            if i1 == 2:
                carried = [n for n in range(1, self.n_items + 1) if self.loc[n] == 0]
                if not carried:
                    self.answer = "I am not carrying anything."
                else:
                    for n in carried:
                        self.loc[n], self.known[n] = self.room, 1
                    self.answer = "Okay, I drop " + self.listing(carried, self.name3) + "."
            elif o1[2] == 1 and i1 > 0 and nobj == 1 and o1[1] in ("here", "elsewhere"):
                self.answer = "I can't do that. Sorry." if not has(self.items[i1], "get:1") else "I can't. I don't have " + self.name3(i1) + "."
            elif o1[2] == 1 and i1 > 0 and nobj == 1 and o1[1] in ("inv", "worn"):
                self.answer = "Okay, I drop " + self.name3(i1) + "."
                self.loc[i1] = self.room
                self.description = self.describe()
        if v == 101:
            if i1 == 2:
                here = [n for n in range(1, self.n_items + 1) if self.loc[n] == self.room and has(self.items[n], "get:1")]
                if not here:
                    self.answer = "I can't take anything here."
                else:
                    for n in here:
                        self.loc[n], self.known[n] = 0, 1
                    self.answer = "Okay, I take " + self.listing(here, self.name3) + "."
            elif o1[2] == 1 and i1 > 0 and nobj == 1 and o1[1] in ("inv", "worn"):
                self.answer = "I can't. I already have " + self.name3(i1) + "."
            elif o1[2] == 1 and i1 > 0 and nobj == 1 and o1[1] == "here":
                if fv(self.items[i1], "get:") == "1":
                    self.answer = "Okay, I take " + self.name3(i1) + "."
                    self.loc[i1] = 0
                    self.description = self.describe()
                else:
                    self.answer = "I can't take " + self.name3(i1) + "."
        if code in ("801", "101001"):
            carried = [n for n in range(1, self.n_items + 1) if self.loc[n] == 0]
            worn = [n for n in range(1, self.n_items + 1) if self.loc[n] == -99]
            t = "I am not carrying anything" if not carried else "I am carrying " + self.listing(carried, self.name1)
            if carried and worn:
                t += ".!pI am wearing " + self.listing(worn, self.name1)
                for n in worn:
                    self.known[n] = 0
            self.answer = t + "."
        if len(code) == 3 and code[0] == "5":
            c = int(code)
            if 505 <= c <= 514:
                d = c - 504
                name = self.dname[d]
                if self.exit[d] < 1:
                    self.answer = ("I can't go " + name + ".") if ("back" in name or d in (5, 6)) else ("I can't go to the " + name + ".")
                else:
                    self.prev, self.room = self.room, self.exit[d]
                    self.answer = ("Okay, I go " + name + ".") if ("back" in name or d in (5, 6)) else ("Okay, I go to the " + name + ".")
                    self.enter_room()
            elif c in (503, 504):
                d = c - 492
                if self.exit[d] < 1:
                    self.answer = "I can't go " + self.dname[d] + "."
                else:
                    self.prev, self.room = self.room, self.exit[d]
                    self.answer = "Okay, I go " + self.dname[d] + "."
                    self.enter_room()
            elif c == 515:
                if self.prev < 2:
                    self.answer = "I can't go back."
                else:
                    self.prev, self.room = self.room, self.prev
                    self.answer = "Okay, I go back."
                    self.enter_room()
        if v == 301 and o1[2] == 1 and i1 > 0 and o1[1] in ("here", "inv", "worn") and nobj == 1:
            r = self.items[i1]
            self.answer = fv(r, "exm:") if field(r, "exm:") is not None else "I can't see anything special."
        if code in ("304003", "802"):
            s = lambda x: (" %d" % x) if x >= 0 else ("%d" % x)
            self.answer = "Your score is!i" + s(self.score) + "i! out of 100, in" + s(self.turns) + " turns."
        for codes, what in ((("304005", "410006", "807"), "map"), (("806004", "806"), "quit"), (("803004", "803"), "load"),
                            (("804004", "804"), "save"), (("410006", "808"), "dictionary")):
            if code in codes:
                self.answer = " "
                self.screen = what
        if self.answer == "":
            self.reply()

    def reply(self):
        v = self.verb_code
        get = lambda k: self.obj[k - 1] if len(self.obj) >= k else (0, "", 0, 0)
        (i1, p1, f1, a1), (i2, p2, f2, a2) = get(1), get(2)
        nc = len(self.obj)
        scen = any(w.lower() in self.otherwords for w in self.nouns[:2])
        ans = "I don't understand."
        if v != 399 and i1 != 0:
            ans = "I can't do that."
        if i1 > 0 and p1 == "elsewhere" and not a1:
            ans = "I can't." if scen else "I can't, because " + self.name3(i1) + " isn't here."
        if v == 410 and p1 in ("here", "inv"):
            ans = "Use " + self.name3(i1) + " how? To do what? Please be more specific."
        if i2 > 0 and nc == 2 and p2 == "elsewhere" and not a2:
            ans = "I can't." if scen else "I can't, because " + self.name3(i2) + " isn't here."
        if v == 399 and nc != 0:
            ans = "Sorry, I don't understand the command at all."
        if v == 399 and nc == 0:
            ans = "Sorry, I don't understand that. Maybe if you try different words..."
        if v == 399 and nc == 1 and i1 > 0:
            ans = "Sorry, I don't understand that. Maybe if you try different words..."
        if 400 < v < 500 and i1 > 0 and self.loc[i1] == self.room and has(self.items[i1], "get:1") and p1 == "here" and not a1:
            ans = "First, I will have to pick " + self.name3(i1) + " up, I think."
        if i2 > 0 and nc == 2 and p2 == "here" and not a2 and has(self.items[i2], "get:1"):
            ans = "First, I will have to pick " + self.name3(i2) + " up, I think."
        if 601 <= v <= 699 and i1 > 0 and not has(self.items[i1], "wer:1") and not a1 and p1 in ("here", "inv"):
            ans = "I can't put " + self.name3(i1) + " on, sorry!"
        if 700 < v < 800 and i1 > 0 and has(self.items[i1], "wer:1") and not a1 and p1 != "worn":
            ans = "I can't take " + self.name3(i1) + " off. I am not wearing " + ("them." if has(self.items[i1], "plu:1") else "it.")

        def short(k):
            t = self.phrases[k - 1][2]
            for art in ("the ", "a ", "an ", "some "):
                if t.lower().startswith(art):
                    t = t[len(art):]
            return t
        if a1 and p1 in ("inv", "here", "worn"):
            ans = "Which " + short(1) + " do you mean? Be more specific."
        if nc == 2 and a2 and p2 in ("inv", "here", "worn"):
            ans = "Which " + short(2) + " do you mean? Be more specific."
        if v == 501 and a1:
            ans = "Which " + short(1) + " do you mean? Be more specific."
        if p1 in ("notfound", "nonexistent noun"):
            ans = "I don't know what you're talking about."
        if p2 in ("notfound", "nonexistent noun"):
            ans = "I don't know what you're talking about."
        if v != 399 and scen and (p1 in ("notfound", "nonexistent noun") or p2 in ("notfound", "nonexistent noun")):
            ans = "I can't."
        if v != 399 and i1 == 2:
            ans = "Please, be more specific."
        if scen and v == 301:
            ans = "I can't see anything special."
        self.answer = ans

    # ------------------------------------------------------------ one typed line
    def dispatch(self):
        self.answer = ""
        self.screen = None
        for line in self.crules:
            if not self.matches(line) or not self.conditions(line) or not self.check_code(line) or not self.visits(line):
                continue
            self.rule_line = line
            self.apply_command_rule(line)
            return
        self.rule_line = None
        self.builtin()

    def run_line(self, text):
        """Runs a typed line; returns a list of (command, answer, description) per command."""
        out = []
        self.rule_result = ""
        self.direct = ""
        box = text
        self.pending = ""
        while True:
            if self.rule_result in ("3", "4") or self.ended:
                self.pending = ""
                break
            if box or self.pending:
                if self.pending:
                    cmd = self.pending
                    self.pending = ""
                    self.parse(cmd)
                    if self.verb_code == 103:
                        cmd = self.prev_phrase + " " + cmd
                    box = ""
                else:
                    cmd, box = box.rstrip("*"), ""
                self.parse(cmd)
                self.dispatch()
                self.history.insert(0, [self.clause_text, " " + self.answer])
                self.history.pop()
                self.turns += 1
                self.prev_phrase = self.verb_phrase
                self.figurine = None
                self.after_turn()
                if not self.ended:
                    self.description = self.describe()
                out.append((cmd, self.history[0][1], self.description if not self.ended else "", self.figurine))
            else:
                self.after_turn()
                if not self.ended:
                    self.description = self.describe()
            if not self.pending:
                break
        return out


def plain(t):
    return t.replace("!p", "\n").replace("!i", "").replace("i!", "")


def run_file(path, args):
    failures = 0
    game = None
    last = None
    lines = open(path, encoding="utf-8").read().splitlines()
    for no, line in enumerate(lines, 1):
        if not line.strip():
            continue
        if line.startswith("* "):
            game = Game(args.game, args.content)
            if args.verbose:
                print("=== %s\n%s" % (line[2:], plain(game.description)))
            continue
        if line.startswith("> "):
            res = game.run_line(line[2:])
            hay = " ".join(a + " " + d for c, a, d, f in res)
            hay += " room=%d score=%d" % (game.room, game.score) + (" endGame" if game.ended else "")
            last = (line, hay, res)
            if args.verbose:
                print(line)
                for c, a, d, f in res:
                    print("  [%s] code=%s%s" % (c, game.code, (" figurine=%d" % f) if f else ""))
                    print("   " + plain(a).replace("\n", "\n   "))
                    if d:
                        print("   ~~ " + plain(d).replace("\n", "\n   ~~ "))
            continue
        if last is None:
            continue
        cmd, hay, res = last
        ok = True
        if line.startswith("!"):
            ok = line[1:] not in hay
        elif line.startswith("/"):
            ok = re.search(line[1:], hay) is not None
        else:
            ok = line in hay
        if not ok:
            failures += 1
            print("%s:%d: check %r failed after %r\n    got: %s" % (path, no, line, cmd, plain(hay).replace("\n", " | ")))
    return failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default=os.path.join(root, "game", "Quindles", "data"))
    ap.add_argument("--content", default=os.path.join(root, "content"))
    ap.add_argument("-v", "--verbose", action="store_true")
    ap.add_argument("--play", action="store_true")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()
    if args.play:
        g = Game(args.game, args.content)
        print(plain(g.description))
        for line in sys.stdin:
            for c, a, d, f in g.run_line(line.rstrip("\n")):
                print("code=%s" % g.code)
                print(plain(a))
                print("~~ " + plain(d))
            if g.ended:
                print("*** endGame, score %d" % g.score)
                break
        return 0
    bad = sum(run_file(f, args) for f in args.files)
    print("%d check(s) failed" % bad if bad else "all checks passed")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
