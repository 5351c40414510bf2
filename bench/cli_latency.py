#!/usr/bin/env python3
"""Start-up latency of elvarin-cli, whole process, pinned to one core.

Runs, round after round so that a change of load touches every command alike:
`verifier` on the sample letter, `verifier` on an empty file, `aspell -l fr list` on the
same letter (the yardstick), and `mesurer` on the letter, whose engine build
("Chargement du moteur") and first analysis are read from its output. Prints the
median, minimum and maximum of each, and the load average before and after.

Usage: cli_latency.py LETTER CLI [CLI…] [--runs N] [--core C]
Several checkers (two builds, say) are timed in the same rounds.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def pinned(core):
    return lambda: os.sched_setaffinity(0, {core})


def run_once(command, stdin_path, core):
    """Wall time of one run in ms, and its standard output."""
    with open(stdin_path, "rb") as stdin:
        start = time.perf_counter_ns()
        done = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              preexec_fn=pinned(core), check=False)
        elapsed = (time.perf_counter_ns() - start) / 1e6
    return elapsed, done.stdout.decode("utf-8", "replace")


def milliseconds(text, label):
    """The duration printed after `label` by `mesurer`, in ms."""
    m = re.search(re.escape(label) + r" : ([0-9.]+)(ms|µs|s)", text)
    if not m:
        sys.exit(f"« {label} » introuvable dans la sortie de mesurer :\n{text}")
    value, unit = float(m.group(1)), m.group(2)
    return value * {"ms": 1.0, "µs": 1e-3, "s": 1e3}[unit]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("letter")
    ap.add_argument("clis", nargs="+")
    ap.add_argument("--runs", type=int, default=21)
    ap.add_argument("--core", type=int, default=2)
    args = ap.parse_args()

    with tempfile.NamedTemporaryFile(suffix=".txt") as empty:
        devnull = os.devnull
        commands = {}
        for cli in args.clis:
            tag = f" [{cli}]" if len(args.clis) > 1 else ""
            commands[f"verifier, lettre{tag}"] = ([cli, "verifier", args.letter], devnull)
            commands[f"verifier, fichier vide{tag}"] = ([cli, "verifier", empty.name], devnull)
        commands["aspell -l fr list, lettre"] = (["aspell", "-l", "fr", "list"], args.letter)
        times = {name: [] for name in commands}
        measured = {cli: ([], []) for cli in args.clis}  # engine build, first analysis
        load_before = os.getloadavg()
        for _ in range(3):  # warm the page cache
            for command, stdin in commands.values():
                run_once(command, stdin, args.core)
        for _ in range(args.runs):
            for name, (command, stdin) in commands.items():
                times[name].append(run_once(command, stdin, args.core)[0])
            for cli, (engine, first) in measured.items():
                out = run_once([cli, "mesurer", args.letter], devnull, args.core)[1]
                engine.append(milliseconds(out, "Chargement du moteur"))
                first.append(milliseconds(out, "Analyse complète n° 1"))
        load_after = os.getloadavg()

    for cli, (engine, first) in measured.items():
        tag = f" [{cli}]" if len(args.clis) > 1 else ""
        times[f"Engine::create (mesurer){tag}"] = engine
        times[f"première analyse (mesurer){tag}"] = first
    print(f"{args.runs} tours alternés, cœur {args.core}, charge {load_before[0]:.1f} puis {load_after[0]:.1f}")
    for name, values in times.items():
        print(f"{name:28} médiane {statistics.median(values):6.1f} ms "
              f"(min {min(values):.1f}, max {max(values):.1f})")


if __name__ == "__main__":
    main()
