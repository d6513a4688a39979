"""The dictionary's recordings: an American and a British recording of a word.

American: festival with the HTS voice cmu_us_slt_arctic_hts, batched (one
festival run synthesises a whole chunk of words). British: espeak-ng with its
Received Pronunciation voice en-gb-x-rp, one run a word (it starts in
milliseconds). Every raw recording then goes through one sox run: silence cut
from both ends, loudness evened by a gentle compressor and a peak level, a
short pad so that players do not clip the first sound, 16 kHz 16-bit mono.

The game's dictionary window speaks words that have no recording with the
same two engines and the same sox effects (src/shell/speechcache.cpp keeps
its own copy of them: change both together).

Standard library only; the engines and sox are programs run without a shell,
each word an argument or a string of festival's script, never a path.
"""

import hashlib
import os
import re
import subprocess
import tempfile

ACCENTS = ("am", "br")

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
ESPEAK_VOICE = "en-gb-x-rp"

# sox's effects after the input; the output is 16 kHz, 16-bit, mono.
# silence/reverse/silence/reverse: cut what lies below -50 dB at both ends;
# compand: lift quiet words and hold back loud ones (attack 10 ms, decay 200 ms,
# 6 dB of headroom so that its fast peaks never clip),
# so that norm's peak level gives words of an even loudness.
SOX_OUTPUT = ["-t", "wav", "-r", "16000", "-b", "16", "-c", "1", "-e", "signed-integer"]
SOX_EFFECTS = [
    "silence", "1", "0.01", "-50d", "reverse",
    "silence", "1", "0.01", "-50d", "reverse",
    "compand", "0.01,0.2", "-70,-70,-50,-30,-30,-16,0,-6", "-6", "-90",
    "norm", "-1",
    "pad", "0.05", "0.1",
]

# What the words of the dictionary may be: letters, digits, blanks, and
# apostrophes, hyphens and dots between them.
WORD = re.compile(r"^[A-Za-z0-9]+(?:[ '.-]+[A-Za-z0-9]+)*\.?$")


def signature():
    """Changes whenever a recording made now would differ from one made before."""
    text = repr((FESTIVAL_VOICE, ESPEAK_VOICE, SOX_OUTPUT, SOX_EFFECTS))
    return hashlib.sha1(text.encode()).hexdigest()[:12]


def sox_command(source, target):
    return ["sox", "-q", "-D", source] + SOX_OUTPUT + [target] + SOX_EFFECTS


def level(source, target):
    """Trims, levels and converts one raw recording; True when it worked."""
    partial = target + ".part"
    result = subprocess.run(sox_command(source, partial), capture_output=True)
    if result.returncode != 0 or not os.path.isfile(partial):
        if os.path.exists(partial):
            os.remove(partial)
        return False
    os.replace(partial, target)
    return True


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


def wanted_recordings(words, sound_name):
    """(word, name) pairs of the words that can be recorded, first of each name
    only, and the words that cannot (not a plain word, or no name)."""
    pairs, rejected, names = [], [], set()
    for word in words:
        name = sound_name(word)
        if not name or not WORD.match(word):
            rejected.append(word)
        elif name not in names:
            names.add(name)
            pairs.append((word, name))
    return pairs, rejected


def read_manifest(path):
    entries = {}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                name, _, sig = line.rstrip("\n").partition("\t")
                entries[name] = sig
    return entries


def make_sndbank(words, sound_name, out_dir, manifest, pool_map, chunks=8):
    """Makes the recordings of words in out_dir, only those missing or made
    differently before (manifest: a file outside the game folder that remembers
    how each name was made), and removes recordings of names no longer wanted.
    pool_map maps record_chunk over jobs (a process pool's map); the work is
    cut into about `chunks` jobs, each a single festival run.
    Returns (recorded count, failed files, rejected words)."""
    os.makedirs(out_dir, exist_ok=True)
    pairs, rejected = wanted_recordings(words, sound_name)
    sig = signature()
    made = read_manifest(manifest)
    todo = [
        (w, n) for w, n in pairs
        if made.get(n) != sig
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
        for _, name in pairs:
            if name not in failed_names:
                f.write(f"{name}\t{sig}\n")
    os.replace(manifest + ".part", manifest)
    return len(todo) - len(failed_names), failed, rejected
