#!/usr/bin/env bash
# Hostile inputs, whole process: time and peak memory of elvarin-cli (/usr/bin/time -v) on
# inputs generated here, beside ordinary prose in the same run.
# - rate on one core (taskset): 1 MB of prose in lines (the baseline), one 5 MB paragraph,
#   one 500 KB word, a 500 KB word cut by soft hyphens, one 60 MiB line without spaces,
#   one 8 MiB line of prose (its peak memory: per-token structures, the maps are runs);
# - on one core, closing marks that each looked at the rest of their paragraph: one line of
#   dialogue in English quotes of 1 MB and of 4 MB (goal: 4 MB within 4.5 times 1 MB),
#   200,000 « ” » and 200,000 « “ » on one line, 400,000 « ) » and 400,000 « ]} » (goal:
#   under 2 s each);
# - on one core, one word run together without a space after « Gardez le » (50 KB, 200 KB and
#   1 MiB) and 1 MiB of random lower-case letters after « le » (goal: each within 3 times
#   prose-1M);
# - "anti-oubli" on a mail whose body is one 5 MB line (goal: under 5 s), on one whose body
#   holds a line of 200,000 « ) », and on one whose body is the 1 MiB run-together word (goal:
#   within 3 times prose-1M);
# - on one core, paired marks of each kind (« », “ ”, ‘ ’, ( ), [ ], the (C` (C' of manual
#   pages), nested and unclosed with one closer at the end, and a line of dialogue whose
#   quotes close only at its end, 1 and 2 MB each (goal: 2 MB within 2.5 times 1 MB), and
#   « mot’ » repeated, closing quotes that no opening one precedes;
# - the grammar findings of a line of sentences parted by tabs (goal: 76) and of one sentence
#   of 200,000 spaces (goal: 1, its notice);
# - peak memory of "verifier --json" on 64 MB of prose (goal: under 1 GB) and on 64 MiB of
#   « maison » on one line (goal: no abort, under 512 MiB).
# With --measures the table also replaces its section of docs/measures/performance.md.
# Usage: bench/hostile_bench.sh [--measures] [BUILD_DIR]   (python3, taskset, /usr/bin/time)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
measures=false
if [ "${1:-}" = "--measures" ]; then
  measures=true
  shift
fi
source "$root/bench/isolated_env.sh"
load="load average $(awk '{printf "%.1f", $1}' /proc/loadavg) at the start"

python3 - "$corpus" "$work" <<'PY'
import base64, json, random, sys
corpus, work = sys.argv[1], sys.argv[2]
text = open(corpus, encoding="utf-8").read()
def sized(s, n):
    while len(s.encode()) < n:
        s += s
    return s.encode()[:n].decode("utf-8", "ignore")
one_line = " ".join(l.strip() for l in text.splitlines() if l.strip())
files = {
    "prose-1M.txt": sized(text, 1_000_000),
    "paragraphe-5M.txt": sized(one_line + " ", 5_000_000) + "\n",
    "paragraphe-8Mio.txt": sized(one_line + " ", 8 << 20) + "\n",
    "mot-500K.txt": "Un mot " + "a" * 500_000 + " ici.\n",
    "traits-conditionnels-500K.txt": "Un mot " + "ana\u00ADly" * 125_000 + "se ici.\n",
    "prose-64M.txt": sized(text, 64_000_000),
    "guillemets-200K.txt": "\u201D" * 200_000 + "\n",
    "guillemets-ouvrants-200K.txt": "\u201C" * 200_000 + "\n",
    "parentheses-400K.txt": ")" * 400_000 + "\n",
    "crochets-accolades-400K.txt": "]}" * 200_000 + "\n",
}
# Paired marks of each kind, nested (n openings, a word, n closings) and unclosed (n openings
# each before a word, one closing at the end), on one line of 1 and 2 MB.
pairs = {"francais": ("\u00AB\u00A0", "\u00A0\u00BB"), "anglais": ("\u201C", "\u201D"),
         "simples": ("\u2018", "\u2019"), "parentheses": ("(", ")"), "crochets": ("[", "]"),
         "manuel": ("(C`", "(C'")}
for mb in (1, 2):
    size = mb * 1_000_000
    for name, (o, c) in pairs.items():
        n = size // len((o + c).encode())
        files[f"imbriques-{name}-{mb}M.txt"] = o * n + "mot" + c * n + "\n"
        files[f"ouverts-{name}-{mb}M.txt"] = sized(o + "mot ", size - len(c.encode())) + c + "\n"
    files[f"dialogue-francais-{mb}M.txt"] = sized("\u00AB Il a dit \u00AB oui \u2026 ", size) + "\u00BB\n"
    # Closing single quotes that no opening one precedes, each looking back for one.
    files[f"fermants-simples-{mb}M.txt"] = sized("mot\u2019 ", size) + "\n"
# Sentences parted by tabs on one line; one sentence of 200,000 spaces; 64 MiB of one word.
files["tabulations.txt"] = ("Le chat dort sur le canap\u00E9.\t" + "Il sont l\u00E0.\t") * 76 + "\n"
files["phrase-200K-espaces.txt"] = "Il sont" + " " * 200_000 + "l\u00E0.\n"
files["maison-64Mio.txt"] = "maison " * ((64 << 20) // 7 - 1) + "\n"
# One word run together after a valid word, and random lower-case letters: the suggestion
# search's test for one edit away once read the whole word again at every split point.
for name, size in (("50K", 50_000), ("200K", 200_000), ("1Mio", 1 << 20)):
    files[f"colle-{name}.txt"] = sized("Gardez le " + "maison" * (size // 6 + 1), size) + "\n"
random.seed(2)
files["aleatoire-1Mio.txt"] = "le " + "".join(random.choices("abcdefghijklmnopqrstuvwxyz", k=(1 << 20) - 3)) + "\n"
dialogue = "\u201CTu viens ?\u201D demanda-t-elle. \u201COui, j\u2019arrive\u201D, r\u00E9pondit-il. "
for mb in (1, 4):
    files[f"dialogue-{mb}M.txt"] = sized(dialogue, mb * 1_000_000) + "\n"
random.seed(1)
files["ligne-60M.txt"] = base64.b64encode(random.randbytes(3 << 18)).decode() * 60 + "\n"
for name, body in files.items():
    open(f"{work}/{name}", "w", encoding="utf-8").write(body)
mail = {"to": [{"name": "Jean", "address": "jean@exemple.org"}], "subject": "Essai",
        "body": "Bonjour Jean,\n" + files["paragraphe-5M.txt"], "attachments": []}
open(f"{work}/courriel-5M.json", "w", encoding="utf-8").write(json.dumps(mail, ensure_ascii=False))
mail["body"] = "Bonjour Jean,\n" + files["parentheses-400K.txt"][:200_000] + "\n"
open(f"{work}/courriel-parentheses.json", "w", encoding="utf-8").write(json.dumps(mail, ensure_ascii=False))
mail["body"] = "Bonjour Jean,\n" + files["colle-1Mio.txt"]
open(f"{work}/courriel-colle-1Mio.json", "w", encoding="utf-8").write(json.dumps(mail, ensure_ascii=False))
PY

# Runs the command; prints the label, seconds, MB/s of the input and peak memory, and adds
# the same as a row of the Markdown table to $work/rows.md.
measure() {
  local label="$1" input="$2"
  shift 2
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
  python3 - "$label" "$input" "$work/time.txt" "$work/rows.md" <<'PY'
import os, re, sys
label, path, report, rows = sys.argv[1:]
t = open(report).read()
m = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)", t)
seconds = int(m.group(1) or 0) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", t).group(1)) / 1024
size = os.path.getsize(path) / 1e6
print(f"{label:<42} {seconds:8.2f} s {size / seconds:7.3f} Mo/s {rss:8.0f} Mio")
with open(rows, "a", encoding="utf-8") as f:
    f.write(f"| {label} | {seconds:.2f} s | {size / seconds:.2f} MB/s | {rss:,.0f} MiB |\n")
PY
}

one_core="taskset -c 0"
for f in prose-1M paragraphe-5M mot-500K traits-conditionnels-500K ligne-60M paragraphe-8Mio; do
  measure "verifier $f (1 cœur)" "$work/$f.txt" $one_core "$cli" verifier "$work/$f.txt"
done
for f in dialogue-1M dialogue-4M guillemets-200K guillemets-ouvrants-200K parentheses-400K crochets-accolades-400K; do
  measure "verifier $f (1 cœur)" "$work/$f.txt" $one_core "$cli" verifier "$work/$f.txt"
done
for kind in francais anglais simples parentheses crochets manuel; do
  for shape in imbriques ouverts; do
    for mb in 1 2; do
      f="$shape-$kind-${mb}M"
      measure "verifier $f (1 cœur)" "$work/$f.txt" $one_core "$cli" verifier "$work/$f.txt"
    done
  done
done
for mb in 1 2; do
  measure "verifier dialogue-francais-${mb}M (1 cœur)" "$work/dialogue-francais-${mb}M.txt" $one_core "$cli" verifier \
    "$work/dialogue-francais-${mb}M.txt"
done
for mb in 1 2; do
  measure "verifier fermants-simples-${mb}M (1 cœur)" "$work/fermants-simples-${mb}M.txt" $one_core "$cli" verifier \
    "$work/fermants-simples-${mb}M.txt"
done
for f in colle-50K colle-200K colle-1Mio aleatoire-1Mio; do
  measure "verifier $f (1 cœur)" "$work/$f.txt" $one_core "$cli" verifier "$work/$f.txt"
done
for f in tabulations phrase-200K-espaces; do
  count=$("$cli" verifier "$work/$f.txt" | grep -c "(grammaire)" || true)
  echo "verifier $f : $count remarques de grammaire"
  echo "| verifier $f: grammar findings | $count | | |" >>"$work/rows.md"
done
measure "verifier --json maison-64Mio (une ligne)" "$work/maison-64Mio.txt" "$cli" verifier "$work/maison-64Mio.txt" --json
measure "anti-oubli courriel-5M (corps d'une ligne)" "$work/courriel-5M.json" "$cli" anti-oubli "$work/courriel-5M.json"
measure "anti-oubli courriel de 200 000 « ) »" "$work/courriel-parentheses.json" "$cli" anti-oubli \
  "$work/courriel-parentheses.json"
measure "anti-oubli courriel d'un mot collé de 1 Mio (1 cœur)" "$work/courriel-colle-1Mio.json" $one_core "$cli" \
  anti-oubli "$work/courriel-colle-1Mio.json"
measure "verifier --json prose-64M" "$work/prose-64M.txt" "$cli" verifier "$work/prose-64M.txt" --json

if $measures; then
  {
    echo "Whole process, \`/usr/bin/time -v\`; rates beside ordinary prose (the first row) in the same run."
    echo "Goals: \`anti-oubli\` on a 5 MB line under 5 s, \`verifier --json\` on 64 MB under 1 GB,"
    echo "dialogue-4M within 4.5 times dialogue-1M, 400,000 « ) » under 2 s on one core, each kind of"
    echo "paired marks at 2 MB within 2.5 times 1 MB, 64 MiB of « maison » on one line under 512 MiB,"
    echo "a word run together (50 KB to 1 MiB, also in a mail) and 1 MiB of random letters each within 3"
    echo "times prose-1M."
    echo
    echo "| input | time | rate | peak resident memory |"
    echo "|---|---|---|---|"
    cat "$work/rows.md"
  } | python3 "$root/tools/measures/section.py" "$root/docs/measures/performance.md" hostile-inputs \
      "Hostile inputs" "bench/hostile_bench.sh --measures" "$load"
fi
