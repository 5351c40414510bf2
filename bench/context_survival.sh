#!/usr/bin/env bash
# Rule examples in other contexts in one command: builds elvarin-cli (the rule compiler writes
# the list of rule examples on the way), then runs tools/context_survival/survival.py, which
# rewrites its section of docs/measures/grammar.md and its row of
# docs/measures/grammar_headline.md. See tools/context_survival/README.md.
#
# Usage: bench/context_survival.sh [survival.py options…]   (BUILD_DIR: build folder, default build/)
#   bench/context_survival.sh --sample 30        a quick run on 30 examples
#   bench/context_survival.sh --detail gn        the lost must-flag variants of a family
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ELVARIN_BUILD_TARGET=elvarin-cli "$root/scripts/build.sh" "$build"
exec python3 "$root/tools/context_survival/survival.py" --build "$build" --measures --headline "$@"
