#!/usr/bin/env bash
# A short run of every fuzz target (a few seconds each, from the seeds of fuzz/seeds/), so a
# target that no longer builds or crashes at once shows in CI. Installs clang 19 if missing.
# Usage: scripts/fuzz-smoke.sh [BUILD_DIR] [SECONDS]   Exit status: 0 when every target ran clean.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-4}"
"$root/scripts/deps.sh" clang-19 libclang-rt-19-dev

# The options of fuzz/README.md's command, which must say the same: a reader builds from it.
options="-DELVARIN_FUZZ=ON -DELVARIN_TESTS=OFF -DELVARIN_BENCH=OFF -DELVARIN_DESKTOP=OFF -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_C_COMPILER=clang-19"
if ! grep -qF -- "cmake -S . -B build-fuzz -G Ninja $options" "$root/fuzz/README.md"; then
  echo "fuzz : la commande de fuzz/README.md n'a plus les options de ce script : $options" >&2
  exit 1
fi
# shellcheck disable=SC2086  # the options are words
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja $options >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The seed folder of a target: texts for the text targets, the others by name.
seeds_of() {
  case "$1" in
    fuzz_json) echo json ;;
    fuzz_mail) echo courriel ;;
    fuzz_personal_dictionary | fuzz_word_list) echo mots ;;
    fuzz_settings) echo preferences ;;
    fuzz_document) echo documents ;;
    fuzz_integration_file) echo integration ;;
    fuzz_tokenizer | fuzz_quebec | fuzz_engine_phases | fuzz_engine_text | fuzz_parse | fuzz_utf8 | \
      fuzz_suggest | fuzz_morph) echo texte ;;
    *) echo "" ;;
  esac
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$work/$name"  # new inputs go there, never into the seeds
  seeds="$(seeds_of "$name")"
  args=("$work/$name")
  [ -n "$seeds" ] && args+=("$root/fuzz/seeds/$seeds")
  if "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$work/$name-" \
       "${args[@]}" >"$work/$name.log" 2>&1; then
    echo "fuzz : $name sans faute en ${seconds} s"
  else
    echo "fuzz : $name a échoué :" >&2
    tail -n 40 "$work/$name.log" >&2
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz : cibles en échec : ${failed[*]}" >&2; exit 1; }
