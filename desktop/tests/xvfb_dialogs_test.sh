#!/bin/sh
# The save dialog under a real X server and a window manager (openbox), driven with xdotool
# as a user would: its name field owns the editing keys (Ctrl+A, Ctrl+X, Ctrl+V change the
# name, never the document), Ctrl+Q asks above it and Escape cancels only that question,
# Return in the name accepts, and a name that exists asks before it is replaced (Escape:
# choose again, Return: replace); Ctrl+Y redoes in the name (and in the Dictionary's search);
# a folder's name with Return enters the folder. The document must reach the file as typed.
# Skipped (status 77) where Xvfb, xdotool or openbox is missing.
# Usage: xvfb_dialogs_test.sh ELVARIN
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

start_x_server
start_window_manager
printf 'Bonjour le monde.\n' >"$work/lettre.txt"
printf 'à garder\n' >"$work/existant.txt"
start_program "$work/lettre.txt"
type_until_modified "abc"

key() { xdotool key --window "$window" "$@"; sleep 0.4; }
unchanged() { [ "$(cat "$work/existant.txt")" = "à garder" ] || fail "$1 : existant.txt remplacé sans question"; }

key ctrl+shift+s  # « Enregistrer sous », the name « lettre.txt » selected
sleep 0.6
# The name's own keys: cut all of it, paste it back.
key ctrl+a
key ctrl+x
key ctrl+v
# Quitting asks above the dialog; Escape cancels that question, not the dialog.
key ctrl+q
key Escape
kill -0 "$app" 2>/dev/null || fail "le programme a quitté sans répondre à la question"
# Another name, that exists: Return asks first; Escape chooses again.
key ctrl+a
xdotool type --window "$window" "existant.txt"
key Return
unchanged "Entrée dans « Nom du fichier »"
key Escape
unchanged "Échap dans la question"
# Back in the dialog on that name: Return asks again, Return replaces.
key ctrl+a
xdotool type --window "$window" "existant.txt"
key KP_Enter
unchanged "Entrée du pavé dans « Nom du fichier »"
key Return
for _ in $(seq 50); do [ "$(cat "$work/existant.txt")" != "à garder" ] && break; sleep 0.1; done
grep -Eqx '(abc)+Bonjour le monde\.' "$work/existant.txt" ||
  fail "document enregistré : « $(cat "$work/existant.txt") » (les touches du dialogue l'ont changé ?)"
[ "$(cat "$work/lettre.txt")" = "Bonjour le monde." ] || fail "lettre.txt changé : « $(cat "$work/lettre.txt") »"
xdotool getwindowname "$window" | grep -q '^existant.txt' || fail "titre : $(xdotool getwindowname "$window")"

# Ctrl+Y redoes in the name, as the menu says (Qt's fields redo only with Ctrl+Maj+Z on
# X11): a name typed, undone, redone, then Return saves under it.
key ctrl+shift+s
sleep 0.6
key ctrl+a
xdotool type --window "$window" "refait.txt"
key ctrl+z  # back to « existant.txt »
key ctrl+y  # « refait.txt » again
key Return
for _ in $(seq 50); do [ -f "$work/refait.txt" ] && break; sleep 0.1; done
[ -f "$work/refait.txt" ] || fail "Ctrl+Y ne rétablit pas le nom tapé dans « Nom du fichier »"
# A folder's name and Return: the dialog enters the folder, on the document's name, and asks
# nothing; Return then saves there.
mkdir "$work/dossier"
key ctrl+shift+s
sleep 0.6
key ctrl+a
xdotool type --window "$window" "dossier"
key Return
sleep 0.6
key Return
for _ in $(seq 50); do [ -f "$work/dossier/refait.txt" ] && break; sleep 0.1; done
[ -f "$work/dossier/refait.txt" ] || fail "le nom d'un dossier et Entrée n'entrent pas dans le dossier"
grep -Eqx '(abc)+Bonjour le monde\.' "$work/dossier/refait.txt" || fail "dossier/refait.txt : « $(cat "$work/dossier/refait.txt") »"

# The Dictionary window's search field redoes with Ctrl+Y too: a word typed over, undone and
# redone, then copied into the document, which is saved.
key F8
dictionary=""
for _ in $(seq 50); do
  dictionary="$(xdotool search --onlyvisible --name '^Dictionnaire' 2>/dev/null | head -n 1)"
  [ -n "$dictionary" ] && break
  sleep 0.1
done
[ -n "$dictionary" ] || fail "la fenêtre Dictionnaire ne s'ouvre pas"
xdotool windowactivate --sync "$dictionary"
sleep 0.4
in_dictionary() { xdotool key --window "$dictionary" "$@"; sleep 0.4; }
xdotool type --window "$dictionary" "avant"
in_dictionary ctrl+a
xdotool type --window "$dictionary" "refait"
in_dictionary ctrl+z  # back to « avant »
in_dictionary ctrl+y  # « refait » again
in_dictionary ctrl+a
in_dictionary ctrl+c
xdotool windowactivate --sync "$window"
sleep 0.4
key ctrl+End
key ctrl+v
key ctrl+s
for _ in $(seq 50); do [ "$(tail -c 6 "$work/dossier/refait.txt")" = "refait" ] && break; sleep 0.1; done
[ "$(tail -c 6 "$work/dossier/refait.txt")" = "refait" ] ||
  fail "Ctrl+Y ne rétablit pas le mot tapé dans la recherche du Dictionnaire : « $(tail -n 1 "$work/dossier/refait.txt") »"

key ctrl+q  # saved: quits without a question
expect_exit "Ctrl+Q"
echo "dialogue d'enregistrement : touches, questions et remplacement vérifiés"
