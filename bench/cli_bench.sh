#!/usr/bin/env bash
# Whole-process figures of elvarin-cli: "verifier" on the sample letter (median of repeated
# runs, engine build included), then "mesurer" on the shared corpus repeated to 300,000
# words, then the same analysis in process (bench_cli) for comparison.
# Usage: bench/cli_bench.sh [BUILD_DIR]   (hyperfine, python3)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/isolated_env.sh"

# The letter has errors, so the program exits with 1: hyperfine must not stop on that.
hyperfine -N --warmup 5 --runs 100 --ignore-failure --export-json "$work/letter.json" \
  "$cli verifier $root/exemples/lettre.txt" >/dev/null 2>"$work/hyperfine.err" || {
  cat "$work/hyperfine.err" >&2
  exit 1
}
python3 - "$work/letter.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(f"verifier exemples/lettre.txt : médiane {r['median'] * 1000:.1f} ms "
      f"(min {r['min'] * 1000:.1f} ms, max {r['max'] * 1000:.1f} ms, {len(r['times'])} exécutions)")
PY

per_copy=$(wc -w <"$corpus")
copies=$(((300000 + per_copy - 1) / per_copy))
for _ in $(seq "$copies"); do cat "$corpus"; done >"$work/corpus.txt"
"$cli" mesurer "$work/corpus.txt" --repetitions 5

if [ -x "$build/bench/bench_cli" ]; then
  "$build/bench/bench_cli" --benchmark_counters_tabular=true
fi
