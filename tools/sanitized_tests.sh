#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and runs
# those that need no display (the window tests run in the main build). The tests of what the command
# and the module load at start ("startup") run in the main build too: the sanitizers link more. So
# do the package's ("package"): lintian rightly refuses libraries linked with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Optimised a little, with line tables only and without the benchmarks, to build faster; the
# reports still name every line.
cmake -S . -B build-sanitize -DBRINDLE_SANITIZE=ON -DBRINDLE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1"
cmake --build build-sanitize -j "$jobs"
export GSETTINGS_BACKEND=memory
# Leaks of the libraries' own caches (fontconfig, GLib's type system, Pango's font maps) are theirs.
export LSAN_OPTIONS="suppressions=$PWD/tools/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE "display|startup|package"
