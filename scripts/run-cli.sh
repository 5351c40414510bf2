#!/usr/bin/env bash
# Installs what is missing, builds, then runs elvarin-cli with the given arguments.
# Usage: scripts/run-cli.sh verifier FICHIER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
"$root/scripts/build.sh" "$build" >&2
exec "$build/cli/elvarin-cli" "$@"
