#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh [BUILD_DIR] [cmake options…]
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
# ELVARIN_BUILD_TARGET: build this target only (scripts/run-cli.sh: elvarin-cli, scripts/test.sh:
# rule-examples first).
cmake --build "$build" --parallel "$(nproc)" ${ELVARIN_BUILD_TARGET:+--target "$ELVARIN_BUILD_TARGET"}
