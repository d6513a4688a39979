#!/usr/bin/env python3
"""Plays walkthrough files through `marrowick-cli --json` and checks every answer.

File format, one directive a line:
  * name [FLAG]   starts a fresh game (a fresh copy of the game folder); flags:
                  --no-advice (passed to marrowick-cli), needs-dictionary (the game
                  is skipped when the game folder has no built dictionary)
  > command       types a line and presses Enter (an "@" line is a screen action)
  text            must appear in the answers of the last command
  !text           must not appear in them
  /regex          must match them (Python regular expression)
  ?endGame        the command ended the game
  ?score N        the score after the command is N
  ?room N         the player is in room N after the command
  ?visited-all    every room of the game has been entered
  ?quindles-placed every quindle stands in its place
  ?empty-ok       the command may have an empty answer (screens such as the map)
  ?as-hinted      the command is the one the answer before it highlighted, and that
                  answer highlighted nothing else (a hint names one command to type)
  +text           must appear in the advice that follows the answers of the command
  -text           must not appear in that advice
  ?no-advice      the command gets no advice
  # comment       ignored, as are empty lines

Texts are looked for in the answers of the command and the room description that
follows them, with the markup removed: highlights vanish and a paragraph break
becomes a line break. Unless "?empty-ok" is given, every answer must hold words, so
no command of a walkthrough is left without a reply.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

QUINDLES = [11, 12, 87, 88, 89, 90, 91, 92, 93, 94]


def plain(text):
    return text.replace("!i", "").replace("i!", "").replace("!p", "\n").strip()


def parse(path):
    games = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("* "):
                name, *flags = line[2:].split()
                games.append({"name": name, "flags": flags, "steps": []})
            elif line.startswith("> ") or line == ">":
                if not games:
                    raise SystemExit(f"{path}:{number}: a command before the first game")
                games[-1]["steps"].append({"input": line[2:], "line": number, "checks": []})
            else:
                if not games or not games[-1]["steps"]:
                    raise SystemExit(f"{path}:{number}: a check before the first command")
                games[-1]["steps"][-1]["checks"].append((number, line))
    return games


def run_game(cli, game_dir, game):
    """`cli` is the command that starts the front end: its program and any words before
    it (an emulator such as Wine for a program built for another system)."""
    with tempfile.TemporaryDirectory() as tmp:
        root = shutil.copytree(game_dir, tmp + "/game")
        stdin = "".join(step["input"] + "\n" for step in game["steps"])
        options = [f for f in game["flags"] if f.startswith("--")]
        done = subprocess.run(cli + ["--json", "--root", root] + options,
                              input=stdin.encode("utf-8"),
                              capture_output=True, timeout=300)
    objects = [json.loads(l) for l in done.stdout.decode("utf-8").splitlines() if l.strip()]
    return done.returncode, done.stderr.decode("utf-8", "replace"), objects


def new_answers(before, after):
    turns = after["state"]["turnCount"] - before["state"]["turnCount"]
    return [e["answer"] for e in reversed(after["history"][:max(0, min(turns, 20))])]


def check_step(step, before, after, hinted):
    failures = []
    answers = "\n".join(plain(a) for a in new_answers(before, after))
    seen = answers + "\n" + plain(after["description"])
    advice = "\n".join(plain(a) for a in after.get("advice", []))
    state = after["state"]
    directives = [text for _, text in step["checks"]]
    if "?empty-ok" not in directives and not answers.strip():
        failures.append("the command has no answer")
    for number, text in step["checks"]:
        ok = True
        if text.startswith("?"):
            word, _, arg = text[1:].partition(" ")
            if word == "endGame":
                ok = "endGame" in after["events"]
            elif word == "score":
                ok = state["score"] == int(arg)
            elif word == "room":
                ok = state["currentRoom"] == int(arg)
            elif word == "visited-all":
                ok = all(v > 0 for v in state["roomVisit"][1:])
            elif word == "quindles-placed":
                ok = all(state["itemLocation"][n] == -2 for n in QUINDLES)
            elif word == "empty-ok":
                ok = True
            elif word == "no-advice":
                ok = not advice
            elif word == "as-hinted":
                ok = len(hinted) == 1 and hinted[0] == step["input"]
            else:
                failures.append(f"line {number}: unknown check {text!r}")
                continue
        elif text.startswith("!"):
            ok = text[1:] not in seen
        elif text.startswith("+"):
            ok = text[1:] in advice
        elif text.startswith("-"):
            ok = text[1:] not in advice
        elif text.startswith("/"):
            ok = re.search(text[1:], seen) is not None
        else:
            ok = text in seen
        if not ok:
            failures.append(f"line {number}: {text!r} failed")
    if failures:
        failures.append(f"  the answer was: {answers!r}; advice {advice!r}; score {state['score']}, "
                        f"room {state['currentRoom']}, events {after['events']}")
    return failures


def main():
    args = sys.argv[1:]
    runner = []
    while args[:1] == ["--run-with"] and len(args) > 1:
        runner.append(args[1])
        args = args[2:]
    if len(args) < 3:
        raise SystemExit("usage: run_walkthrough.py [--run-with WORD]... CLI GAME_DIR FILE...")
    cli, game_dir, files = runner + [args[0]], args[1], args[2:]
    failed = passed = 0
    for path in files:
        for game in parse(path):
            if "needs-dictionary" in game["flags"] and not os.path.isdir(
                    os.path.join(game_dir, "Dictionary", "Cze")):
                print(f"skip {game['name']} (the game folder has no built dictionary)")
                continue
            code, stderr, objects = run_game(cli, game_dir, game)
            problems = []
            if code != 0:
                problems.append(f"marrowick-cli exited with {code}: {stderr.strip()}")
            for i, step in enumerate(game["steps"]):
                if i + 1 >= len(objects):
                    problems.append(f"line {step['line']}: no answer to {step['input']!r} "
                                    "(the game ended or stopped before it)")
                    break
                hinted = []
                if i > 0:
                    for answer in new_answers(objects[i - 1], objects[i]):
                        hinted += re.findall(r"!i(.*?)i!", answer)
                for f in check_step(step, objects[i], objects[i + 1], hinted):
                    problems.append(f"{path}:{step['line']} > {step['input']}: {f}")
            if problems:
                failed += 1
                print(f"FAIL {game['name']}")
                for p in problems:
                    print("  " + p)
            else:
                passed += 1
                print(f"ok   {game['name']} ({len(game['steps'])} commands)")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
