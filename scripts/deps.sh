#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need. Idempotent and quiet
# when everything is already there. Extra packages may be given as arguments.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config python3
  libicu-dev libre2-dev libpcre2-dev nlohmann-json3-dev libsqlite3-dev zlib1g-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Desktop program: Qt 6 Quick, the QML modules it loads at run time, the Noto Sans faces.
  qt6-base-dev qt6-declarative-dev qt6-svg-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  # The open and save dialogs: GTK's file chooser on a desktop, Qt Quick's own (which lists
  # folders with the folder-list model) elsewhere.
  qt6-gtk-platformtheme qml6-module-qt-labs-folderlistmodel
  # Qt's French catalogs: the texts that Qt itself shows (dialog buttons among them).
  qt6-translations-l10n
  fonts-noto-core fonts-noto-extra
  # A font that draws Chinese, Japanese and Korean characters: the editor's fallback tests
  # need one family that covers them.
  fonts-droid-fallback
  # The tests that run the program under a real X server (with a window manager, so dialogs
  # and windows behave as on a desktop) and drive it as a user would.
  xvfb xdotool openbox
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  else
    echo "Paquets manquants : ${missing[*]} (droits d'administration nécessaires pour les installer)" >&2
    exit 1
  fi
fi
echo "Installation des paquets : ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
