#!/usr/bin/env bash
# The error-injection benchmark in one command: installs what the build needs, builds
# elvarin-cli and the readings tool, downloads and extracts the Debian documentation
# packages into the cache (once per package version), then runs tools/errbench/errbench.py,
# which writes its table into docs/measures/errbench.md (the first edition, --first-edition,
# into docs/measures/grammar.md). See tools/errbench/README.md.
#
# Usage: bench/errbench.sh [errbench.py run options…]   (BUILD_DIR: build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ELVARIN_BUILD_TARGET=errbench "$root/scripts/build.sh" "$build" -DELVARIN_TESTS=ON
exec python3 "$root/tools/errbench/errbench.py" run --build "$build" "$@"
