#!/usr/bin/env bash
# Whole-process figures of elvarin-cli: start-up latency ("verifier" on the sample letter
# and on an empty file, the engine build, aspell on the letter; cli_latency.py), then
# "mesurer" on the shared corpus repeated to 300,000 words, then the same analysis in
# process (bench_cli) for comparison.
# Usage: bench/cli_bench.sh [BUILD_DIR]   (python3; installs aspell)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/isolated_env.sh"

# Start-up latency: the letter, an empty file and the engine build, pinned to one core
# (ELVARIN_BENCH_CORE, else 2), with aspell on the same letter in the same rounds.
"$root/scripts/deps.sh" aspell aspell-fr
python3 "$root/bench/cli_latency.py" "$root/exemples/lettre.txt" "$cli" --core "${ELVARIN_BENCH_CORE:-2}" \
  --runs "${ELVARIN_BENCH_RUNS:-21}"

per_copy=$(wc -w <"$corpus")
copies=$(((300000 + per_copy - 1) / per_copy))
for _ in $(seq "$copies"); do cat "$corpus"; done >"$work/corpus.txt"
"$cli" mesurer "$work/corpus.txt" --repetitions 5

if [ -x "$build/bench/bench_cli" ]; then
  "$build/bench/bench_cli" --benchmark_counters_tabular=true
fi
