#!/usr/bin/env bash
# Sets everything up, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export GSETTINGS_BACKEND=memory
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
