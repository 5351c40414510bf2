#!/usr/bin/env bash
# Instructions of a whole `elvarin-cli verifier FILE --json` on an empty file and on the sample
# letter, for one or several builds, with the start-up parts that Engine::create and the first
# text pay (valgrind --tool=callgrind, inclusive): repeatable on a loaded machine, where times
# are not. No lexical database, settings or personal dictionary of this machine.
# Usage: bench/startup_instructions.sh BUILD_DIR [BUILD_DIR…]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage : $0 DOSSIER_DE_CONSTRUCTION [DOSSIER…]" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind introuvable" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ELVARIN_DATA="$work/data" XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config" HOME="$work"
: >"$work/vide.txt"
parts='Engine::create|Rules::load\(\)|QuebecLexicon::embedded\(\)|Ibdawg::from_eldawg|LazyGraph::get|Graph::decode\(|Rules::graph_actions\(\) const \[|Rules::DeferredActions::find|Pat::compile\(\) const \[|Regex::backtracking|ConjImage::open|Tokenizer::Tokenizer\('
printf '%-40s %-12s %15s\n' "construction" "texte" "instructions"
for build in "$@"; do
  for input in "$work/vide.txt" "$root/exemples/lettre.txt"; do
    name="$(basename "$input" .txt)"
    out="$work/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$build/cli/elvarin-cli" verifier "$input" --json \
      >/dev/null 2>"$work/valgrind.err" || true
    total="$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.err")"
    printf '%-40s %-12s %15s\n' "$build" "$name" "$total"
    # The start-up parts, once per function (the first line of each in the inclusive listing).
    callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null | grep -E "$parts" | grep -F '[' | grep -v '=>' |
      sed -E 's/^ *([0-9,]+) .*(elvarin::[A-Za-z_:~]+)(\[abi:cxx11\])?\(.*/\1 \2/' | awk '!seen[$2]++ {printf "    %-60s %15s\n", $2, $1}'
  done
done
