#!/usr/bin/env bash
# Builds only what the examples of the rules need (the rule compiler, the grammar and spelling
# libraries, the example runner: a sixth of the whole build) and runs every example of
# grammar/rules: the check to run after each change of a rule file.
# Usage: scripts/rule-examples.sh [-j JOBS] [BUILD_DIR]
# JOBS: build jobs (default ELVARIN_JOBS, else every core); BUILD_DIR: build (configured when
# missing). Exit status 0 when every example gives what it says; otherwise one block per
# failing example (file, line, sentence, what was found) and status 1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${ELVARIN_JOBS:-}"
while getopts "j:h" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    *) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
ELVARIN_JOBS="$jobs" ELVARIN_BUILD_TARGET=rule-examples "$root/scripts/build.sh" "${1:-$root/build}"
