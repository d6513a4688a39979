"""The teacher's core of the dictionary: hand-written records of the commonest
English words and the game's words (content/dictionary/core-*.txt).

A core record wins over the records the generator makes from FreeDict and
WordNet for the same word and part of speech: its translations in its order,
its definition and its example. The generated data fills in everything else."""

import dataclasses
import glob
import os

CORE_KEYS = ("word", "pos", "czech", "definition", "example")
CORE_POS = ("n.", "v.", "adj.", "adv.", "prep.", "pron.", "conj.", "det.", "num.", "interj.")


@dataclasses.dataclass
class CoreRecord:
    word: str
    pos: str  # without the dot: "n", "v", "adj" ...
    czech: list
    definition: str
    example: str
    where: str  # file:line, for messages

    def definition_line(self):
        """The definition as the dictionary window shows it, the example after it
        in brackets, as the generated definitions show theirs."""
        return f'{self.definition} ("{self.example}")' if self.example else self.definition


def core_paths(source_dir):
    return sorted(glob.glob(os.path.join(source_dir, "content", "dictionary", "core-*.txt")))


def read_core(path):
    """The records of one core file: blocks of "key: value" lines (the keys of
    CORE_KEYS, in that order) divided by blank lines; "#" starts a comment line.
    Raises ValueError on a malformed record, naming the file and line."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines() + [""]
    records, block, start = [], [], 0
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if line.strip():
            if not block:
                start = number
            block.append(line)
            continue
        if block:
            records.append(_record(block, f"{os.path.basename(path)}:{start}"))
            block = []
    return records


def _record(block, where):
    fields = {}
    for line in block:
        key, sep, value = line.partition(":")
        key = key.strip().lower()
        if not sep or key not in CORE_KEYS or key in fields:
            raise ValueError(f"{where}: expected the keys {', '.join(CORE_KEYS)}, once each: {line!r}")
        fields[key] = value.strip()
    missing = [k for k in CORE_KEYS if not fields.get(k)]
    if missing:
        raise ValueError(f"{where}: record without {', '.join(missing)}")
    if fields["pos"] not in CORE_POS:
        raise ValueError(f"{where}: unknown part of speech {fields['pos']!r}")
    czech = [t.strip() for t in fields["czech"].split(",") if t.strip()]
    for text in czech + [fields["word"], fields["definition"], fields["example"]]:
        try:
            text.encode("cp1250")
        except UnicodeEncodeError:
            raise ValueError(f"{where}: {text!r} holds a character Windows-1250 cannot hold") from None
    return CoreRecord(fields["word"], fields["pos"].rstrip("."), czech, fields["definition"],
                      fields["example"], where)


def read_all(source_dir, warn=print):
    """Every core file's records, in file order. The files are written apart, so
    a word and part of speech may come twice: the first record is kept and the
    other named in a warning."""
    out, seen = [], {}
    for path in core_paths(source_dir):
        for record in read_core(path):
            key = (record.word, record.pos)
            if key in seen:
                warn(f"dictgen: {record.where}: {record.word} {record.pos}. again, first at {seen[key]}: left out")
                continue
            seen[key] = record.where
            out.append(record)
    return out
