#!/usr/bin/env python3
"""Every source the dictionary is built from is credited.

Reads the list of files the dictionary build reads (written by CMake). A file of a
Debian package must have its package named in NOTICE and in the Debian package's
copyright file; a data file of the repository (other than the game's own tables) must be
named in NOTICE by its path.
"""
import argparse
import pathlib
import re
import subprocess
import sys


def package_of(path):
    done = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if done.returncode != 0:
        return None
    # "pkg:arch: /path" or "pkg1, pkg2: /path"
    owners = done.stdout.splitlines()[0].rsplit(": ", 1)[0]
    return [p.strip().split(":")[0] for p in owners.split(",")]


def names(text, word):
    return re.search(r"(?<![\w.-])" + re.escape(word) + r"(?![\w-])", text) is not None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--list", required=True)
    args = parser.parse_args()
    source = pathlib.Path(args.source).resolve()
    notice = (source / "NOTICE").read_text(encoding="utf-8")
    copyright_file = (source / "desktop" / "copyright").read_text(encoding="utf-8")
    faults = []
    checked = 0
    for line in pathlib.Path(args.list).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        path = pathlib.Path(line).resolve()
        checked += 1
        if source in path.parents:
            relative = path.relative_to(source).as_posix()
            if relative.startswith(("game/", "content/") ) and not relative.startswith(
                    "content/dictionary/"):
                continue  # the game's own tables and word list
            if relative not in notice:
                faults.append(f"{relative} is not named in NOTICE")
            continue
        packages = package_of(str(path))
        if not packages:
            faults.append(f"{path} belongs to no Debian package, so its source is unknown")
            continue
        for package in packages:
            if not names(notice, package):
                faults.append(f"{path}: package {package} is not named in NOTICE")
            if not names(copyright_file, package):
                faults.append(f"{path}: package {package} is not named in desktop/copyright")
    if checked == 0:
        faults.append("the list of the dictionary's sources is empty")
    for fault in faults:
        print(fault)
    print(f"{checked} sources checked, {len(faults)} not credited")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
