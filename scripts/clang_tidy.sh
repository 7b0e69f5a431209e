#!/usr/bin/env bash
# clang-tidy over the program's own sources (not the tests, benchmarks or
# fuzz targets), with the checks of .clang-tidy: the bug-prone patterns and
# the needless copies. Every finding is an error. Uses the compilation
# database of a build directory (default build/), configured first so that
# it lists every source. TIDY_JOBS limits the parallel runs (default: one
# per processor).
#   scripts/clang_tidy.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
command -v clang-tidy >/dev/null 2>&1 || { echo "clang-tidy is not installed" >&2; exit 1; }
runner=$(command -v run-clang-tidy || command -v run-clang-tidy.py || true)
[ -n "$runner" ] || { echo "run-clang-tidy is not installed (it comes with clang-tidy)" >&2; exit 1; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
program="platform|core|shell|program|setup|accounts|investments|utilities|prices|irr|reports|networth|tools|imports|history|gains"
# The sources of the program in the database, and diagnostics from its own
# headers too (never from those of the system or of a library). The
# options of g++ that clang does not know are no finding.
set +e
"$runner" -quiet -p "$build" -j "$jobs" -extra-arg=-Wno-unknown-warning-option \
    -header-filter="^$here/($program)/" "^$here/($program)/" >"$build/clang-tidy-output.txt" 2>&1
status=$?
set -e
# What is left once the progress lines are gone: the findings.
sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy-output.txt" |
    grep -v '^clang-tidy\(-[0-9]*\)\? \|^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$\|^Suppressed [0-9]* warnings\|^Use -header-filter=\|^Running clang-tidy\|^$' || true
if [ "$status" -eq 0 ]; then
    echo "clang-tidy: no findings in the program's sources"
else
    echo "clang-tidy: findings above (all of it in $build/clang-tidy-output.txt)"
fi
exit "$status"
