#!/bin/sh
# A long paragraph as a user sees it, under a real X server (Xvfb, no window manager): the
# program is started on a file holding one paragraph of about 3 KiB, and its rows, read off
# the screen (paragraph_rows.py), must break only where the window's width makes them break,
# at the default size and once the window is made narrower. The screens are kept as PNG in
# the folder given (xvfb-paragraphe-1180.png, xvfb-paragraphe-760.png) to be looked at.
# Skipped (status 77) where Xvfb, xdotool or python3 is missing.
# Usage: xvfb_paragraph_test.sh ELVARIN [SCREENSHOT_FOLDER]
set -u
program="$1"
shots="${2:-}"
. "$(dirname "$0")/xvfb_session.sh"
require_python

# The server keeps its screen in "$work/Xvfb_screen0" (XWD), which the check reads.
start_x_server -fbdir "$work"

# One paragraph of sentences of uneven lengths, about 3 KiB, ending with a line feed.
sentence() {
  case "$1" in
    0) printf '%s' "Merci à tous ceux qui sont venus samedi malgré la pluie." ;;
    1) printf '%s' "On a fini vers minuit, fatigués mais contents." ;;
    2) printf '%s' "La réunion de l’association aura lieu jeudi prochain à la salle des fêtes, juste après le marché." ;;
    3) printf '%s' "Les enfants ont préparé des affiches qu’ils colleront eux-mêmes dans les commerces du quartier." ;;
    4) printf '%s' "Pensez à apporter vos gobelets !" ;;
    5) printf '%s' "Pour les inscriptions, écrivez à l’adresse habituelle ou passez nous voir au local, le mercredi entre quatorze et dix-huit heures." ;;
    6) printf '%s' "Le trésorier présentera les comptes de l’année, qui sont enfin à l’équilibre." ;;
    *) printf '%s' "Merci aussi à tous les bénévoles qui ont tenu la buvette, rangé les chaises et lavé la vaisselle." ;;
  esac
}
{
  first=yes
  for i in 3 1 4 1 5 9 2 6 5 3 5 8 9 7 9 3 2 3 8 4 6 2 6 4 3 3 8 3 2 7 9 5 0 2 8 8; do
    [ -n "$first" ] || printf ' '
    first=""
    sentence "$i"
  done
  printf '\n'
} >"$work/paragraphe.txt"
size=$(wc -c <"$work/paragraphe.txt")
[ "$size" -gt 3072 ] || fail "paragraphe de $size octets seulement"

# Light theme, no corrections panel (the editor spans the window), no analysis while typing.
mkdir -p "$work/config"
printf '{"theme": "Light", "show_panel": false, "realtime": false}\n' >"$work/config/settings.json"
start_program "$work/paragraphe.txt"
xdotool mousemove 1399 899  # the pointer's I-beam, off the text

# The rows once the screen shows the same ones twice in a row (the window drawn, the
# findings of the first analysis underlined); the verdict is that of the last reading.
check_rows() {
  label="$1"
  previous=""
  for _ in $(seq 60); do
    sleep 0.5
    python3 "$here/paragraph_rows.py" "$work/Xvfb_screen0" >"$work/lignes" 2>&1
    verdict=$?
    [ "$verdict" -ne 2 ] && [ "$(cat "$work/lignes")" = "$previous" ] && break
    previous="$(cat "$work/lignes")"
  done
  [ -n "$shots" ] && python3 "$here/paragraph_rows.py" "$work/Xvfb_screen0" --png "$shots/xvfb-paragraphe-$label.png" >/dev/null
  echo "fenêtre de $label px :"
  cat "$work/lignes"
  [ "$verdict" -eq 0 ] || fail "fenêtre de $label px : le paragraphe de $size octets n'est pas coupé seulement par la largeur"
}
check_rows 1180
xdotool windowsize "$window" 760 700
check_rows 760
echo "paragraphe de $size octets : coupé seulement par la largeur de la fenêtre"
