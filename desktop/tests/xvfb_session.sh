# Sourced by the tests that run the program under a real X server (Xvfb), driven with
# xdotool: a work folder removed at the end, the server on a free display, optionally a
# window manager (openbox), the program started on a file with its own preferences, and its
# main window found. Skips (status 77) where a tool is missing.
# Needs: program (the elvarin binary). Sets: here (the tests' folder), work, DISPLAY, app (the
# program's pid), window.
command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "Xvfb ou xdotool absent" >&2; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
# The tests that read the screen with a script of this folder need python3.
require_python() { command -v python3 >/dev/null 2>&1 || { echo "python3 absent" >&2; exit 77; }; }
work="$(mktemp -d)"
xvfb=""
manager=""
app=""
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$1" >&2; exit 1; }
# In the sanitizers' build: no leak check here (the X11 run's D-Bus and OpenGL libraries keep
# memory the self-test's headless runs do not), and the fast unwinder, without which
# drawing through Mesa under Xvfb takes longer than the test waits.
unset LSAN_OPTIONS
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

# A free display: the server writes the number it took. Arguments go to Xvfb as they are.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb ne démarre pas : $(cat "$work/xvfb.log")"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# Focus, stacking and dialogs as on a desktop; skipped without openbox.
start_window_manager() {
  command -v openbox >/dev/null 2>&1 || { echo "openbox absent" >&2; exit 77; }
  openbox >"$work/openbox.log" 2>&1 &
  manager=$!
  sleep 0.5
}

# start_program FILE: the program on FILE, its window in $window.
start_program() {
  mkdir -p "$work/home"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" ELVARIN_CONFIG_DIR="$work/config" \
    "$program" "$1" >"$work/sortie" 2>&1 &
  app=$!
  # Searched again until it shows: a window that Qt creates and destroys while it starts
  # makes one search end with an X error (BadWindow) instead of waiting.
  window=""
  for _ in $(seq 200); do
    window="$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)"
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || fail "aucune fenêtre visible"
  xdotool windowfocus --sync "$window"
}

# The title marks the unsaved change once the keys have reached the editor; keys typed
# while a slow start (a sanitizers' build) is still drawing its first frame may be lost.
type_until_modified() {
  for _ in 1 2 3 4; do
    xdotool type --window "$window" "$1"
    for _ in $(seq 100); do xdotool getwindowname "$window" | grep -q '•' && break; sleep 0.05; done
    xdotool getwindowname "$window" | grep -q '•' && return 0
  done
  fail "la frappe n'atteint pas l'éditeur : $(xdotool getwindowname "$window")"
}

# The program ends within a second; 10 s leave room for a loaded machine and still catch
# a program that never ends. Then its exit status must be 0.
expect_exit() {
  ended=""
  for _ in $(seq 200); do
    kill -0 "$app" 2>/dev/null || { ended=yes; break; }
    sleep 0.05
  done
  [ -n "$ended" ] || { top -b -n 1 -p "$app" | tail -n 2 >&2; fail "le programme ne se termine pas 10 s après $1"; }
  wait "$app"
  status=$?
  app=""
  [ "$status" -eq 0 ] || { cat "$work/sortie" >&2; fail "statut de sortie $status"; }
}
