#!/usr/bin/env bash
# The installation script: explanation without argument, installation into the XDG data home.
# Usage: script_test.sh SOURCE_ROOT BUILDER
set -euo pipefail
root="$1"
export ELVARIN_DICTIONNAIRE="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

status=0
"$root/scripts/Linux/1-dictionnaire" 2>"$tmp/aide" || status=$?
[ "$status" = 2 ] || fail "sans argument, statut $status au lieu de 2"
grep -q "Wiktionnaire français au format JSON Lines" "$tmp/aide" || fail "explication absente"
grep -q "ne télécharge rien" "$tmp/aide" || fail "explication incomplète"

XDG_DATA_HOME="$tmp/donnees" "$root/scripts/Linux/1-dictionnaire" \
  "$root/tools/dictionary/tests/data/extrait.jsonl" --lexique "$root/tools/dictionary/tests/data/lexique.tsv" \
  >"$tmp/sortie" || fail "construction : $(cat "$tmp/sortie")"
[ -s "$tmp/donnees/elvarin/elvarin-fr-2026.sqlite" ] || fail "base non installée"
grep -q "Base lexicale écrite : $tmp/donnees/elvarin/elvarin-fr-2026.sqlite" "$tmp/sortie" || fail "compte rendu : $(cat "$tmp/sortie")"
grep -q "7 du lexique" "$tmp/sortie" || fail "lexique non lu"
[ "$(ls "$tmp/donnees/elvarin")" = "elvarin-fr-2026.sqlite" ] || fail "fichiers en trop : $(ls "$tmp/donnees/elvarin")"

status=0
XDG_DATA_HOME="$tmp/donnees" "$root/scripts/Linux/1-dictionnaire" "$tmp/absent.jsonl" 2>"$tmp/erreur" || status=$?
[ "$status" = 1 ] || fail "extrait absent, statut $status au lieu de 1"
grep -q "fichier introuvable : $tmp/absent.jsonl" "$tmp/erreur" || fail "message : $(cat "$tmp/erreur")"
echo "script d’installation : bon"
