#!/usr/bin/env bash
# Lays out every C++ source of the repository with .clang-format.
# Usage: scripts/format.sh [--check]   With --check nothing is written: the exit status is 1
# and the files are listed when one of them is not laid out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" clang-format
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  [ ${#bad[@]} -eq 0 ] && exit 0
  printf 'Mise en forme à refaire (scripts/format.sh) :\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$(nproc)" clang-format -i
