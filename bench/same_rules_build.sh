#!/usr/bin/env bash
# Builds the committed engine of this checkout with the rule files of another commit, so that
# the cold analysis of an older engine and today's can be compared on one rule set
# (bench/engine_side_by_side.py OLD_BUILD DIR/build): new rules add work that an engine
# comparison should leave out. The rule language must still read the older rules.
# Usage: bench/same_rules_build.sh COMMIT DIR   (DIR: a new git work tree, built in DIR/build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
commit="$1"
dir="$2"
git -C "$root" worktree add --detach "$dir" HEAD
git -C "$dir" rm -rq grammar/rules
git -C "$dir" checkout "$commit" -- grammar/rules
# The build of the rules is today's: it writes what today's engine reads.
git -C "$dir" checkout HEAD -- grammar/rules/CMakeLists.txt
cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} >/dev/null
ninja -C "$dir/build" bench/bench_engine cli/elvarin-cli
