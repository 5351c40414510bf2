#!/usr/bin/env bash
# Real corrections as a measure in one command: installs what the build needs, builds
# elvarin-cli, then runs tools/measures/real_corrections.py, which checks every pair of
# ../shared/real-corrections/real-corrections.tsv ($ELVARIN_REAL_CORRECTIONS) and prints its
# table; with --measures it also rewrites its section of docs/measures/grammar.md and its row
# of docs/measures/grammar_headline.md. See tools/measures/README.md.
#
# Usage: bench/real_corrections.sh [real_corrections.py options…]   (BUILD_DIR: build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ELVARIN_BUILD_TARGET=elvarin-cli "$root/scripts/build.sh" "$build"
exec python3 "$root/tools/measures/real_corrections.py" --build "$build" "$@"
