"""Czech vulgar and offensive words (content/dictionary/vulgar-czech.txt) and the
test of a translation against them."""

import os
import re

_WORD = re.compile(r"[^\W\d_]+")


def list_path(source_dir):
    return os.path.join(source_dir, "content", "dictionary", "vulgar-czech.txt")


def read_list(path):
    """The words of the list, lower case. A missing list is an error: without
    it the dictionary would show what a class must not see."""
    with open(path, encoding="utf-8") as f:
        return {line.strip().lower() for line in f if line.strip() and not line.startswith("#")}


def vulgar_words(text, words):
    """The words of a translation ("do prdele!") that the list holds."""
    return [w for w in _WORD.findall(text.lower()) if w in words]
