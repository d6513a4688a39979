"""The dictionary window's English search, as the game's own code defines it.

The rules of an English search (the trimming of the search word, the suffix
reduction and the order of its look-ups) are written once, in the game's core;
`marrowick-dict --search-steps` prints them for each word it reads. The generator
asks it once for many words and runs the steps on its own headwords and
irregular lists, so an entry it makes for a word is the entry the window shows.
"""

import subprocess

# What a step looks in: the English files, or the base that an irregular list
# gives the form (slot 0: irreg.dat, slot 1: irregverbs.dat).
ENGLISH_FILES = "eng"
IRREGULAR_LISTS = {"irreg": 0, "irregverbs": 1}


class SearchProgramError(RuntimeError):
    pass


class EnglishSearch:
    """The English search of the dictionary window, by `marrowick-dict`.

    `program` is the path of marrowick-dict (or a command list that runs it).
    Answers are kept, so a word is sent to the program once; `learn` sends many
    words in one run, which is how callers should start."""

    def __init__(self, program):
        self.command = [program, "--search-steps"] if isinstance(program, str) else \
            list(program) + ["--search-steps"]
        self._known = {}  # word as asked -> (trimmed, reduced, [(kind, form)])

    def learn(self, words):
        """Asks the program about every word not yet known, in one run."""
        new = list(dict.fromkeys(w for w in words if w not in self._known))
        if not new:
            return
        if any(c in w for w in new for c in "\r\n"):
            raise ValueError("a search word holds a line break")
        try:
            done = subprocess.run(self.command, input="\n".join(new) + "\n", capture_output=True,
                                  text=True, encoding="utf-8", check=True)
        except (OSError, subprocess.CalledProcessError) as e:
            raise SearchProgramError(f"{' '.join(self.command)}: {e}") from e
        lines = done.stdout.split("\n")[:-1]
        if len(lines) != len(new):
            raise SearchProgramError(f"{' '.join(self.command)}: {len(lines)} answers to {len(new)} words")
        for word, line in zip(new, lines):
            trimmed, reduced, *steps = line.split("\t")
            self._known[word] = (trimmed, reduced, [tuple(s.split(":", 1)) for s in steps])

    def _answer(self, word):
        if word not in self._known:
            self.learn([word])
        return self._known[word]

    def trimmed(self, word):
        """The word as the search box trims it."""
        return self._answer(word)[0]

    def reduced(self, word):
        """The suffix reduction of the (trimmed) word, or the word itself."""
        return self._answer(word)[1]

    def steps(self, word):
        """The steps of the search, in order: (kind, form), kind ENGLISH_FILES or
        a key of IRREGULAR_LISTS."""
        return self._answer(word)[2]

    def lookup_forms(self, word):
        """The forms the search looks up in the English files themselves, in order."""
        return [form for kind, form in self.steps(word) if kind == ENGLISH_FILES]

    def looked_up(self, word, irregular):
        """Every form the search looks up in the English files, in order, the
        irregular bases included: `irregular` maps a form (lower case) to its
        [base in irreg.dat, base in irregverbs.dat], "" where a list lacks it."""
        out = []
        for kind, form in self.steps(word):
            if kind == ENGLISH_FILES:
                out.append(form)
            else:
                base = irregular.get(form.lower(), ("", ""))[IRREGULAR_LISTS[kind]]
                if base:
                    out.append(base)
        return out

    def find_headwords(self, word, headwords, irregular):
        """The headwords (lower case) of `headwords` (a set of lower-case words)
        that the search of `word` shows, in the order it shows them, each once."""
        found = []
        for form in self.looked_up(word, irregular):
            low = form.lower()
            if low in headwords and low not in found:
                found.append(low)
        return found
