#!/usr/bin/env bash
# Builds everything with clang into build-clang/ beside the GCC build, so code only one compiler
# accepts or warns about shows up, and runs the tests that need no display (the window tests, the
# start-up and the package tests run in the main build). Unoptimised and without debug information,
# to build fast; its compile database is what tools/tidy.sh reads.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
CXX=clang++ CC=clang cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O0" "-DCMAKE_C_FLAGS_DEBUG=-O0"
cmake --build build-clang -j "$jobs"
export GSETTINGS_BACKEND=memory
ctest --test-dir build-clang --output-on-failure -j "$jobs" -LE "display|startup|package"
