"""The dictionary's recordings: an American and a British recording of a word.

American: festival with the HTS voice cmu_us_slt_arctic_hts, batched (one
festival run synthesises a whole chunk of words). British: espeak-ng with its
Received Pronunciation voice en-gb-x-rp, one run a word (it starts in
milliseconds). Every raw recording then goes through one sox run (silence cut
from both ends, 16 kHz 16-bit mono, its levels measured) and a gain that evens
its loudness, with a short pad so that players do not miss the first sound.

The voices and levels are those of content/dictionary/voices.txt, which the
game's dictionary window reads too: it speaks words that have no recording
with the same two engines and the same sox effects (src/shell/speechcache.cpp).

Standard library only; the engines and sox are programs run without a shell,
each word an argument or a string of festival's script, never a path.
"""

import array
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import wave

ACCENTS = ("am", "br")



def read_voices():
    """The names and values of content/dictionary/voices.txt, each value a list of words."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content",
                        "dictionary", "voices.txt")
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words:
                values[words[0]] = words[1:]
    return values


VOICES = read_voices()
FESTIVAL_VOICE = VOICES["american-voice"][0]
ESPEAK_VOICE = VOICES["british-voice"][0]

# One sox run cuts what lies below -50 dB at both ends (silence, reverse, silence,
# reverse), converts to 16 kHz, 16-bit mono and measures what is left (stats). Then
# a gain brings the loudness (RMS level) to TARGET_RMS_DB, but never the peak above
# PEAK_DB, and a short pad goes round the word so that players do not miss its first
# sound.
SOX_OUTPUT = ["-t", "wav", "-r", "16000", "-b", "16", "-c", "1", "-e", "signed-integer"]
SOX_TRIM = [
    "silence", "1", "0.01", "-50d", "reverse",
    "silence", "1", "0.01", "-50d", "reverse",
    "rate", "16000", "stats",
]
RATE = 16000
TARGET_RMS_DB = float(VOICES["target-rms-db"][0])
PEAK_DB = float(VOICES["peak-db"][0])
PAD_SECONDS = tuple(float(s) for s in VOICES["pad-seconds"])

# What the words of the dictionary may be: letters, digits, blanks, and
# apostrophes, hyphens and dots between them.
WORD = re.compile(r"^[A-Za-z0-9]+(?:[ '.-]+[A-Za-z0-9]+)*\.?$")


def signature():
    """Changes whenever a recording made now would differ from one made before."""
    text = repr((FESTIVAL_VOICE, ESPEAK_VOICE, SOX_OUTPUT, SOX_TRIM, TARGET_RMS_DB, PEAK_DB,
                 PAD_SECONDS))
    return hashlib.sha1(text.encode()).hexdigest()[:12]


def sox_command(source, target):
    return ["sox", "-D", source] + SOX_OUTPUT + [target] + SOX_TRIM


def parse_stats(text):
    """(peak dB, RMS dB) from the report of sox's stats effect, or None."""
    values = {}
    for line in text.splitlines():
        key, _, value = line.rpartition(" ")
        values[key.strip()] = value
    try:
        return float(values["Pk lev dB"]), float(values["RMS lev dB"])
    except (KeyError, ValueError):
        return None


def level_gain(peak_db, rms_db):
    """The gain in dB that evens a recording's loudness without raising its peak too far."""
    return min(TARGET_RMS_DB - rms_db, PEAK_DB - peak_db)


def apply_gain(source, target, gain_db):
    """Writes source (16-bit mono) scaled by gain_db and padded with silence."""
    with wave.open(source, "rb") as w:
        frames = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        frames.byteswap()
    factor = 10 ** (gain_db / 20)
    scaled = array.array("h", (max(-32768, min(32767, round(x * factor))) for x in frames))
    before, after = (array.array("h", bytes(2 * round(RATE * s))) for s in PAD_SECONDS)
    out = before + scaled + after
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(out.tobytes())


def level(source, target):
    """Trims, converts and levels one raw recording into target; True when it worked.
    Nothing is left behind when it fails."""
    trimmed, partial = target + ".trim", target + ".part"
    try:
        result = subprocess.run(sox_command(source, trimmed), capture_output=True, text=True)
        levels = parse_stats(result.stderr)
        if result.returncode != 0 or levels is None or levels[1] == float("-inf"):
            return False
        apply_gain(trimmed, partial, level_gain(*levels))
        os.replace(partial, target)
        return True
    except (OSError, wave.Error, EOFError):
        return False
    finally:
        for f in (trimmed, partial):
            if os.path.exists(f):
                os.remove(f)


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival_script(jobs):
    """A festival script that writes each (text, wav path) of jobs as a RIFF WAV."""
    lines = [
        f"({FESTIVAL_VOICE})",
        "(define (say text file)"
        " (utt.save.wave (utt.synth (eval (list 'Utterance 'Text text))) file 'riff))",
    ]
    for text, path in jobs:
        lines.append(f"(say {scheme_string(text)} {scheme_string(path)})")
    return "\n".join(lines) + "\n"


def synthesise_american(words, folder):
    """Raw American recordings of words into folder (one festival run); the paths."""
    paths = [os.path.join(folder, f"{i}.am.raw.wav") for i in range(len(words))]
    script = os.path.join(folder, "say.scm")
    with open(script, "w", encoding="utf-8") as f:
        f.write(festival_script(list(zip(words, paths))))
    subprocess.run(["festival", "-b", script], capture_output=True)
    return paths


def synthesise_british(words, folder):
    """Raw British recordings of words into folder (one espeak-ng run a word)."""
    paths = []
    for i, word in enumerate(words):
        path = os.path.join(folder, f"{i}.br.raw.wav")
        subprocess.run(["espeak-ng", "-v", ESPEAK_VOICE, "-w", path, "--", word], capture_output=True)
        paths.append(path)
    return paths


def record_chunk(job):
    """Records (word, name) pairs into out_dir: name.am.wav and name.br.wav.
    Returns the names whose recordings could not be made."""
    pairs, out_dir = job
    words = [w for w, _ in pairs]
    failed = []
    with tempfile.TemporaryDirectory(prefix="marrowick-snd-") as folder:
        raws = {
            "am": synthesise_american(words, folder),
            "br": synthesise_british(words, folder),
        }
        for i, (_, name) in enumerate(pairs):
            for accent in ACCENTS:
                raw = raws[accent][i]
                target = os.path.join(out_dir, f"{name}.{accent}.wav")
                if not (os.path.isfile(raw) and os.path.getsize(raw) > 44 and level(raw, target)):
                    failed.append(f"{name}.{accent}.wav")
    return failed


def wanted_recordings(words, sound_name, spoken=None):
    """(text to speak, name) pairs of the words that can be recorded, the first
    word of each name only, and the words that cannot be (no name, or a text to
    speak that is not plain). spoken(word) gives the text to speak, else the word."""
    pairs, rejected, names = [], [], set()
    for word in words:
        name, text = sound_name(word), spoken(word) if spoken else word
        if not name or not WORD.match(text):
            rejected.append(word)
        elif name not in names:
            names.add(name)
            pairs.append((text, name))
    return pairs, rejected


def read_manifest(path):
    entries = {}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                name, _, sig = line.rstrip("\n").partition("\t")
                entries[name] = sig
    return entries


def make_sndbank(words, sound_name, out_dir, manifest, pool_map, chunks=8, spoken=None):
    """Makes the recordings of words in out_dir, only those missing or made
    differently before (manifest: a file outside the game folder that remembers
    how and from what text each name was made), and removes recordings of names
    no longer wanted. spoken as for wanted_recordings.
    pool_map maps record_chunk over jobs (a process pool's map); the work is
    cut into about `chunks` jobs, each a single festival run.
    Returns (recorded count, failed files, rejected words)."""
    os.makedirs(out_dir, exist_ok=True)
    pairs, rejected = wanted_recordings(words, sound_name, spoken)
    sig = signature()
    made = read_manifest(manifest)
    todo = [
        (t, n) for t, n in pairs
        if made.get(n) != f"{sig} {t}"
        or not all(os.path.isfile(os.path.join(out_dir, f"{n}.{a}.wav")) for a in ACCENTS)
    ]
    wanted = {n for _, n in pairs}
    for file in os.listdir(out_dir):
        base = file.split(".", 1)[0]
        if file.endswith(".wav") and base not in wanted:
            os.remove(os.path.join(out_dir, file))
    size = max(1, -(-len(todo) // chunks))
    jobs = [(todo[i:i + size], out_dir) for i in range(0, len(todo), size)]
    failed = [f for result in pool_map(record_chunk, jobs) for f in result]
    failed_names = {f.split(".", 1)[0] for f in failed}
    with open(manifest + ".part", "w", encoding="utf-8") as f:
        for text, name in pairs:
            if name not in failed_names:
                f.write(f"{name}\t{sig} {text}\n")
    os.replace(manifest + ".part", manifest)
    return len(todo) - len(failed_names), failed, rejected
