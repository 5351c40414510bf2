#!/bin/sh
# Symbols and scripts as a user sees them, under a real X server and a window manager
# (openbox): the program is started on a file that holds arrows, mathematical signs, stars,
# emoji, Chinese, Japanese, Hebrew and Arabic, with the system's fonts held back 12 s
# (ELVARIN_FONTS_DELAY_MS). The characters read off the screen before the fonts arrive and
# after (glyph_cells.py) must be drawn alike, none as a box, and an arrow typed after them
# must look like the one in the text. The screens are kept as PNG in the folder given
# (xvfb-polices-depart.png, xvfb-polices-apres.png, xvfb-polices-frappe.png).
# Skipped (status 77) where Xvfb, xdotool, openbox or python3 is missing.
# Usage: xvfb_fonts_test.sh ELVARIN [SCREENSHOT_FOLDER]
set -u
program="$1"
shots="${2:-}"
. "$(dirname "$0")/xvfb_session.sh"
require_python

start_x_server -fbdir "$work"
start_window_manager
# Row 1 empty (the caret stays there), row 2 the characters, row 3 one that no font has.
python3 -c 'import sys; open(sys.argv[1], "w", encoding="utf-8").write(
    "\n→ ⇒ ✓ ≤ ≥ ≠ ∑ ★ ⭐ 😀 👍 a 中 あ שלום مرحبا\n\U0010FFFD\n")' "$work/symboles.txt"
mkdir -p "$work/config"
printf '{"theme": "Light", "show_panel": false, "realtime": false}\n' >"$work/config/settings.json"
ELVARIN_TIMING=1
ELVARIN_FONTS_DELAY_MS=12000
export ELVARIN_TIMING ELVARIN_FONTS_DELAY_MS
start_program "$work/symboles.txt"
xdotool mousemove 1399 899  # the pointer's I-beam, off the text
fonts_in_place() { grep -q "polices du système en place" "$work/sortie"; }

# settled_screen NAME: the screen once it shows the same characters twice in a row, half a
# second apart (the blinking caret is not read), kept as NAME.
settled_screen() {
  previous=""
  for _ in $(seq 40); do
    sleep 0.5
    cp "$work/Xvfb_screen0" "$work/lu.xwd"
    now="$(python3 "$here/glyph_cells.py" --describe "$work/lu.xwd")" && [ "$now" = "$previous" ] && break
    previous="$now"
  done
  mv "$work/lu.xwd" "$work/$1"
}

settled_screen depart.xwd
fonts_in_place && fail "les polices du système sont arrivées avant que le départ ne soit vu (démarrage de plus de 12 s)"
for _ in $(seq 300); do fonts_in_place && break; sleep 0.1; done
fonts_in_place || fail "les polices du système ne sont pas arrivées : $(cat "$work/sortie")"
settled_screen apres.xwd
# The arrow typed on row 1, once more if the first keys were lost (xdotool maps the
# character to a spare key code first).
typed_row() { python3 "$here/glyph_cells.py" --describe "$work/Xvfb_screen0" | sed -n 1p | grep -q '^[0-9]'; }
for _ in 1 2 3; do
  xdotool type --window "$window" "→"
  for _ in $(seq 50); do typed_row && break; sleep 0.1; done
  typed_row && break
done
typed_row || fail "la flèche tapée n'apparaît pas"
settled_screen frappe.xwd

python3 "$here/glyph_cells.py" "$work/depart.xwd" "$work/apres.xwd" "$work/frappe.xwd" ${shots:+--png-dir "$shots"} ||
  fail "symboles et écritures dessinés autrement une fois les polices du système arrivées"
echo "symboles et écritures : dessinés de même avant et après les polices du système"
