#!/bin/sh
# The program as a user meets it, under a real X server (Xvfb, no window manager), driven
# with xdotool: started on a file, a word typed, Fichier → Quitter chosen with the pointer and
# the keyboard, the unsaved-changes question answered with Return (« Enregistrer »). The
# process must end by itself with status 0, the file holding the typed text.
# Skipped (status 77) where Xvfb or xdotool is missing.
# Usage: xvfb_quit_test.sh ELVARIN
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

start_x_server
printf 'Bonjour le monde.\n' >"$work/lettre.txt"
start_program "$work/lettre.txt"
type_until_modified "abc"

# Fichier, at the left of the menu bar; Quitter is its last entry.
xdotool mousemove --window "$window" 32 20 click 1
sleep 0.5
for _ in $(seq 12); do xdotool key --window "$window" Down; done
xdotool key --window "$window" Return
sleep 0.5
# The question: Return answers its first button, « Enregistrer ».
xdotool key --window "$window" Return

expect_exit "« Enregistrer »"
grep -Eqx '(abc)+Bonjour le monde\.' "$work/lettre.txt" || fail "fichier enregistré : « $(cat "$work/lettre.txt") »"
echo "fin du programme : statut 0"
