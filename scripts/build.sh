#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh [BUILD_DIR] [cmake options…]
# (ELVARIN_JOBS=N: N build jobs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
"$root/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
elif [ $# -gt 0 ]; then
  cmake "$build" "$@" >/dev/null
fi
# ELVARIN_BUILD_TARGET: build this target only (scripts/run-cli.sh: elvarin-cli, scripts/test.sh
# and scripts/rule-examples.sh: rule-examples). ELVARIN_JOBS: build jobs (default: every core).
jobs="${ELVARIN_JOBS:-$(nproc)}"
case "$jobs" in
  '' | *[!0-9]* | 0) echo "ELVARIN_JOBS : nombre de tâches invalide : « $jobs »" >&2; exit 2 ;;
esac
cmake --build "$build" --parallel "$jobs" ${ELVARIN_BUILD_TARGET:+--target "$ELVARIN_BUILD_TARGET"}
