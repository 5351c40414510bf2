#!/usr/bin/env python3
"""Cold analysis of several builds side by side: `bench_engine` BM_AnalyzeCold on 1 and 8 workers.

Runs, round after round so that a change of load touches every build alike, each build's
`bench/bench_engine --benchmark_filter=BM_AnalyzeCold/W/` once per worker count, the
one-worker run pinned to one core and the eight-worker run to eight cores (taskset). Prints
every round's words/s, the median of each build and its ratio to the first build's, and the
load average before and after. The builds must have the same build type.
On a loaded machine the rounds spread widely: compare instructions (callgrind) there.

Usage: engine_side_by_side.py BUILD [BUILD…] [--rounds N] [--core C] [--cores LIST]
(ELVARIN_CORPUS: the corpus, technique-fr.txt of the shared corpora beside the repository or
beside the folder of its work trees by default)
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def words_per_second(build, workers, cpus):
    """words/s of one BM_AnalyzeCold run of `build` on `workers` workers, pinned to `cpus`."""
    command = ["taskset", "-c", cpus, os.path.join(build, "bench", "bench_engine"),
               f"--benchmark_filter=BM_AnalyzeCold/{workers}/", "--benchmark_format=json"]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    runs = json.loads(done.stdout)["benchmarks"]
    if not runs:
        sys.exit(f"{build} : aucun résultat de BM_AnalyzeCold/{workers}")
    return runs[0]["words/s"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--core", default="13", help="the core of the one-worker runs")
    parser.add_argument("--cores", default="6-13", help="the eight cores of the eight-worker runs")
    args = parser.parse_args()
    if "ELVARIN_CORPUS" not in os.environ:
        # The shared corpora beside the repository, or beside the folder of its work trees.
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        for shared in (os.path.join(root, ".."), os.path.join(root, "..", "..")):
            corpus = os.path.join(shared, "shared", "corpus", "technique-fr.txt")
            if os.path.exists(corpus):
                break
        os.environ["ELVARIN_CORPUS"] = corpus

    print(f"charge avant : {os.getloadavg()[0]:.1f}")
    results = {(b, w): [] for b in args.builds for w in (1, 8)}
    for r in range(args.rounds):
        for workers, cpus in ((1, args.core), (8, args.cores)):
            for build in args.builds:
                rate = words_per_second(build, workers, cpus)
                results[(build, workers)].append(rate)
                print(f"tour {r + 1}, {workers} fil(s), {build} : {rate / 1000:.1f}k mots/s", flush=True)
    print(f"charge après : {os.getloadavg()[0]:.1f}")
    for workers in (1, 8):
        first = statistics.median(results[(args.builds[0], workers)])
        for build in args.builds:
            rates = results[(build, workers)]
            median = statistics.median(rates)
            listed = ", ".join(f"{x / 1000:.1f}k" for x in rates)
            print(f"{workers} fil(s) {build} : médiane {median / 1000:.1f}k mots/s ({listed}), "
                  f"{median / first:.2f} fois la première")


if __name__ == "__main__":
    main()
