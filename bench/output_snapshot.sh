#!/usr/bin/env bash
# Writes what `elvarin-cli verifier --json` says on the shared corpora, the letter and every rule
# example into OUT_DIR, so that two builds (or one build before and after a change meant to be
# faster only) can be compared with `diff -r`.
# Usage: bench/output_snapshot.sh BUILD_DIR OUT_DIR   (ELVARIN_CORPUS_DIR: another folder of corpora)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
out="$2"
cli="$build/cli/elvarin-cli"
examples="$build/grammar/generated/examples.json"
# The shared corpora beside the repository (or beside the folder of its work trees).
corpus="${ELVARIN_CORPUS_DIR:-$root/../shared/corpus}"
[ -d "$corpus" ] || corpus="$root/../../shared/corpus"
mkdir -p "$out"
inputs=("$root/exemples/lettre.txt" "$corpus"/*.txt)
# Every rule example as a paragraph of its own, once per country it names.
python3 - "$examples" "$out" <<'PY'
import json, sys
examples = json.load(open(sys.argv[1], encoding="utf-8"))
by_country = {}
for e in examples:
    text = e["text"].replace("\n", " ")
    by_country.setdefault(e.get("country") or "FR", []).append(text)
for country, texts in by_country.items():
    with open(f"{sys.argv[2]}/examples-{country}.txt", "w", encoding="utf-8") as f:
        f.write("\n\n".join(texts) + "\n")
PY
for input in "${inputs[@]}" "$out"/examples-*.txt; do
  name="$(basename "$input" .txt)"
  for variant in "" "--international"; do
    "$cli" verifier "$input" --json $variant >"$out/$name${variant:+-intl}.json" || true
  done
done
