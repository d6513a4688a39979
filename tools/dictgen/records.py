"""The records the generator builds: an English record of one headword and part
of speech, and what the sources say for each of its translations."""

import collections
import dataclasses

# The short part-of-speech names learners know, by the tags of the sources.
POS_NOTE = {"n": "n.", "v": "v.", "adj": "adj.", "adv": "adv.", "prep": "prep.", "pron": "pron.",
            "conj": "conj.", "num": "num.", "interj": "interj.", "det": "det.", "abbr": "abbr.",
            "name": "name"}
# FreeDict's tags and WordID.dat's class marks as the parts of speech above.
TAG_POS = {"n": "n", "pl": "n", "v": "v", "adj": "adj", "adv": "adv", "prep": "prep", "pron": "pron",
           "conj": "conj", "num": "num", "interj": "interj"}
WORDID_POS = {"n": "n", "vb": "v", "adj": "adj", "adv": "adv", "prep": "prep", "pron": "pron",
              "conj": "conj", "det": "det"}


# Where a word's records stand among its others: the teacher's core in its own
# order first, then the game's supplement, the function words, the rest by use.
CORE_WEIGHT = 10 ** 7
SUPPLEMENT_WEIGHT = 10 ** 6
VULGAR_WEIGHT = -1.0  # a vulgar sense's record comes last


@dataclasses.dataclass
class Evidence:
    """What the sources say for one translation of a record."""

    count: int = 0  # how many entries give it
    specialist: bool = True  # every entry labels it specialist
    irregular: bool = False  # the source marks it as the basic irregular verb
    vulgar_label: bool = False  # the source labels it vulgar


@dataclasses.dataclass
class Record:
    """The English record of one headword and part of speech."""

    headword: str
    pos: str
    vulgar: bool = False  # the record of a vulgar or slang sense, labelled so
    core: object = None  # the teacher's record of this word and part of speech (core.CoreRecord)
    supplement: dict = None  # the supplement's record of it
    form_of: str = ""  # a form's entry: what it is of its base ("plural of mouse")
    translations: collections.OrderedDict = dataclasses.field(default_factory=collections.OrderedDict)
    weight: float = 0.0  # where it stands among its headword's records, highest first
    grammar: str = ""
    definition: str = ""
    sound: str = ""
    picture: str = ""
    czech: list = dataclasses.field(default_factory=list)  # the translations shown, in order
    ranked: list = dataclasses.field(default_factory=list)  # every translation, commonest first
