#!/bin/sh
# Runs `elvarin --self-test --screenshots DOSSIER` as a user would, from a home folder of its
# own, and checks what the run leaves: exit status 0 with a summary of all 66 checks passed
# (none skipped), the home folder untouched (the self-test keeps to its private folder), that
# folder gone, and as many screenshots that could not be written as IMPOSSIBLES says (0 by
# default).
# Usage: run_self_test.sh ELVARIN DOSSIER [IMPOSSIBLES]
set -u
program="$1"
captures="$2"
impossible="${3:-0}"
rm -rf "$captures" 2>/dev/null
home="$(mktemp -d)"
output="$home.sortie"
trap 'rm -rf "$home" "$output"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$program" --self-test --screenshots "$captures" >"$output" &
pid=$!
wait "$pid"
status=$?
cat "$output"
fault=0
[ "$status" -eq 0 ] || { echo "statut de sortie $status" >&2; fault=1; }
grep -q '^Résultat : 66 vérifications réussies, 0 échec(s)$' "$output" || { echo "résumé absent, incomplet ou en échec" >&2; fault=1; }
failed_captures="$(grep -c '^  capture impossible (' "$output")"
[ "$failed_captures" -eq "$impossible" ] || { echo "$failed_captures captures impossibles au lieu de $impossible" >&2; fault=1; }
[ -z "$(ls -A "$home")" ] || { echo "écrit dans le dossier personnel :" >&2; ls -A "$home" >&2; fault=1; }
[ ! -e "${TMPDIR:-/tmp}/elvarin-autotest-$pid" ] || { echo "dossier temporaire laissé" >&2; fault=1; }
exit "$fault"
