#!/usr/bin/env python3
"""Soak: one game of the text front end played for many turns, the walkthroughs round
and round, with its resident memory and turn time measured.

  scripts/soak.py [--turns N] [--cli PATH] [--game DIR]

The slot 1 save of the new game is loaded again at the start of every walkthrough
game, so the one process keeps playing. Prints the resident memory after 1,000 turns,
at the end and at the end of each tenth of the run, and the mean turn time of each
tenth; fails when the memory grew by 1 MB or more, or the last tenth's turns are more
than half as slow again as the second tenth's.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def commands():
    """The walkthroughs' commands, each game begun by loading the new game. A command
    that ends the game would end the front end, so it is left out."""
    lines = []
    for name in ("win", "odd"):
        with open(os.path.join(ROOT, "tests", "walkthrough", name + ".txt"), encoding="utf-8") as f:
            for raw in f:
                line = raw.rstrip("\n")
                if line.startswith("* "):
                    lines.append("@load 1")
                elif line.startswith("> ") or line == ">":
                    lines.append(line[2:])
                elif line == "?endGame":
                    lines.pop()
    return lines


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--turns", type=int, default=100_000)
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "src", "app", "marrowick-cli"))
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "game"))
    args = parser.parse_args()
    script = commands()
    with tempfile.TemporaryDirectory() as tmp:
        game = shutil.copytree(args.game, os.path.join(tmp, "game"))
        cli = subprocess.Popen([args.cli, "--json", "--root", game], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, bufsize=0)

        def send(line):
            cli.stdin.write((line + "\n").encode("utf-8"))
            reply = cli.stdout.readline()
            if not reply:
                raise SystemExit(f"the front end ended at {line!r}")
            return json.loads(reply)

        if not cli.stdout.readline():
            raise SystemExit("the front end did not start")
        send("@save 1")
        tenth = max(1, args.turns // 10)
        times = []
        rss_tenths = []
        rss_1000 = None
        start = time.perf_counter()
        turn = 0
        while turn < args.turns:
            for line in script:
                if turn >= args.turns:
                    break
                send(line)
                if line.startswith("@"):
                    continue
                turn += 1
                if turn == 1000:
                    rss_1000 = resident_kb(cli.pid)
                if turn % tenth == 0:
                    now = time.perf_counter()
                    times.append((now - start) / tenth * 1000)
                    rss_tenths.append(resident_kb(cli.pid))
                    start = now
        rss_end = resident_kb(cli.pid)
        cli.stdin.close()
        cli.wait(timeout=60)

    print(f"turns: {turn}")
    if rss_1000 is not None:
        print(f"resident memory after 1,000 turns: {rss_1000} kB")
    print(f"resident memory after {turn:,} turns: {rss_end} kB")
    print("mean turn time per tenth (ms, front end and JSON included): " +
          " ".join(f"{t:.3f}" for t in times))
    print("resident memory at the end of each tenth (kB): " +
          " ".join(str(r) for r in rss_tenths))
    ok = True
    if rss_1000 is not None and rss_end - rss_1000 >= 1024:
        print(f"FAIL: memory grew by {rss_end - rss_1000} kB")
        ok = False
    if len(times) >= 3 and times[-1] > 1.5 * times[1]:
        print("FAIL: the turns grew slower")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
