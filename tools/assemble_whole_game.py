#!/usr/bin/env python3
"""Writes tests/scenarios/playthrough/whole_game/script.txt from the stages' own playthroughs.

The whole game is the playthrough from the title to the boiler room followed by each later
stage's playthrough: a stage's `load N` becomes `until load N` (the player waits for the scene
the last one leads to), and the waits at the end of a stage are left to that `until`, so each
stage starts on its first frame as it does alone. The ending's script runs whole: it ends on the
title. Run it again whenever a stage's playthrough changes.

With --expected-from TRACE (the trace of `stairwell run` of the written script, reviewed), it
also writes expected.txt: every scene load and every stored preference, in order, with "..."
between, and the completion mark on the title at the end.
"""
import argparse
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLAYTHROUGHS = ROOT / "tests/scenarios/playthrough"
# Title -> prologue -> apartment -> stairwell -> lift, then the stages in build order.
FIRST = "to_boiler_room"
STAGES = [(6, "boiler"), (7, "archive"), (8, "dream"), (9, "minjun"), (10, "stage_chase"),
          (11, "stage_keeper"), (12, "ending")]
WAITS = re.compile(r"^(frames|seconds)\s")


def commands(name):
    return (PLAYTHROUGHS / name / "script.txt").read_text(encoding="utf-8").splitlines()


def without_trailing_waits(lines):
    """The lines up to the last input: what follows is waiting for the next scene."""
    end = len(lines)
    while end > 0 and (WAITS.match(lines[end - 1]) or lines[end - 1].startswith("#")
                       or not lines[end - 1].strip()):
        end -= 1
    return lines[:end]


def stage_part(index, name, last):
    out = [f"# ---- {name}, from its own playthrough ----"]
    body = commands(name)
    loads = [i for i, line in enumerate(body) if line.strip() == f"load {index}"]
    if len(loads) != 1:
        raise SystemExit(f"{name}: expected one 'load {index}', found {len(loads)}")
    body[loads[0]] = f"until load {index}"
    if not last:
        body = without_trailing_waits(body)
    return out + body


def milestones(trace):
    """The loads and stored preferences of a trace, "..." where lines lie between them."""
    out, last = [], None
    lines = trace.splitlines()
    for i, line in enumerate(lines):
        words = line.split()
        if len(words) < 2 or not (words[1] in ("load", "pref") or "ClearMark/Mark true" in line):
            continue
        if last is not None and i != last + 1:
            out.append("...")
        out.append(line)
        last = i
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--expected-from", type=pathlib.Path, metavar="TRACE")
    args = parser.parse_args()
    lines = ["# The whole game by input alone: the title, the prologue played, every stage, the",
             "# ending and its picture book, back to the title. Written by tools/assemble_whole_game.py",
             "# from the stages' own playthroughs; do not edit by hand."]
    lines += without_trailing_waits(commands(FIRST))
    for i, (index, name) in enumerate(STAGES):
        lines += stage_part(index, name, i == len(STAGES) - 1)
    target = PLAYTHROUGHS / "whole_game"
    target.mkdir(exist_ok=True)
    (target / "script.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    (target / "scenes").write_text("scenes\n", encoding="utf-8")
    if args.expected_from:
        expected = milestones(args.expected_from.read_text(encoding="utf-8"))
        (target / "expected.txt").write_text("\n".join(expected) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
