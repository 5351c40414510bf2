#!/usr/bin/env bash
# Installs what is missing, builds the desktop program, then starts it on the file given (if
# any). Other arguments go to the program as they are: `--self-test` runs its headless
# self-test, `-- -fichier.txt` opens a file whose name begins with "-".
# Usage: scripts/run-desktop.sh [FICHIER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
ELVARIN_BUILD_TARGET=elvarin "$root/scripts/build.sh" "$build" >&2
self_test=false
for arg in "$@"; do [ "$arg" = "--self-test" ] && self_test=true; done
if ! $self_test && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun affichage : lancez ce script depuis une session graphique" \
       "(ou « $0 --self-test » pour l'auto-test sans affichage)." >&2
  exit 1
fi
exec "$build/desktop/elvarin" "$@"
