#!/usr/bin/env bash
# Installs what is missing, builds elvarin-cli and the libraries and data it needs (not the
# tests, benchmarks or desktop program), then runs it with the given arguments.
# Usage: scripts/run-cli.sh verifier FICHIER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
ELVARIN_BUILD_TARGET=elvarin-cli "$root/scripts/build.sh" "$build" >&2
exec "$build/cli/elvarin-cli" "$@"
