#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/
# beside the GCC build, so code only one compiler accepts or warns about shows up, and runs the tests
# that need no display (the window tests run in the main build). The tests of what the command and
# the module load at start ("startup") run in the main build too: the sanitizers link more. So do the
# package's ("package"): lintian rightly refuses libraries linked with the sanitizers. Its compile
# database is what tools/tidy.sh reads.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Optimised a little, with line tables only, to build faster; the reports still name every line.
CXX=clang++ CC=clang cmake -S . -B build-sanitize -DBRINDLE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1"
cmake --build build-sanitize -j "$jobs"
export GSETTINGS_BACKEND=memory
# Leaks of the libraries' own caches (fontconfig, GLib's type system, Pango's font maps) are theirs.
export LSAN_OPTIONS="suppressions=$PWD/tools/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE "display|startup|package"
