#!/usr/bin/env python3
"""is_valid on every word of the corpus vs `aspell -l fr list` on the same text, in one run,
one core each; plus the cold load of the All image.

Usage: bench/spell_vs_aspell.py [BUILD_DIR]   (aspell and aspell-fr are the baseline only)
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
CORPUS = os.environ.get("ELVARIN_CORPUS", os.path.join(ROOT, "..", "shared", "corpus", "technique-fr.txt"))
PIN = ["taskset", "-c", "0"] if shutil.which("taskset") else []


def ours():
    out = subprocess.run(PIN + [os.path.join(BUILD, "bench", "bench_spell"),
                                "--benchmark_filter=IsValidCorpus|ColdLoadAll",
                                "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                                "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=dict(os.environ, ELVARIN_CORPUS=CORPUS))
    runs = {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}
    valid = runs["BM_IsValidCorpus_median"]
    load = runs["BM_ColdLoadAll_median"]
    return valid["words"], valid["items_per_second"], load["real_time"]


def aspell_seconds(stdin_path, runs=7):
    times = []
    for _ in range(runs):
        with open(stdin_path, "rb") as src:
            start = time.perf_counter()
            subprocess.run(PIN + ["aspell", "-l", "fr", "list"], stdin=src, stdout=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    words, ours_wps, load_ms = ours()
    print(f"corpus: {CORPUS} ({int(words)} words)")
    print(f"is_valid:             {ours_wps:14,.0f} words/s")
    print(f"cold load (All):      {load_ms:14.3f} ms (goal < 10 ms)")
    if not shutil.which("aspell"):
        print("aspell absent: apt-get install aspell aspell-fr for the comparison")
        return
    full = aspell_seconds(CORPUS)
    empty = aspell_seconds(os.devnull)
    raw = words / full
    net = words / max(full - empty, 1e-9)
    print(f"aspell list, whole run: {raw:12,.0f} words/s ({full * 1000:.1f} ms, start-up {empty * 1000:.1f} ms)")
    print(f"aspell list, start-up removed: {net:5,.0f} words/s")
    print(f"ratio (goal >= 3): {ours_wps / raw:.1f}x the whole run, {ours_wps / net:.1f}x without start-up")


if __name__ == "__main__":
    main()
