#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Exit status = test result.
# Usage: scripts/test.sh [BUILD_DIR] [cmake options…]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
# The examples of the rules first: a faulty rule stops here, before the long build.
ELVARIN_BUILD_TARGET=rule-examples "$root/scripts/build.sh" "$build" "$@"
"$root/scripts/build.sh" "$build"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
