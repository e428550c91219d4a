#!/usr/bin/env bash
# Installs what the project needs on a Debian machine (tools/install_packages.sh), fetches the
# pinned npm packages (the icon fonts, axe-core and, for the tests, Lighthouse) and builds into
# build/: everything, or the targets given (tools/setup.sh brindle). With --demo it installs only what building and serving
# need, and a new build folder leaves the tests out. Safe to run again, also twice at once: it
# installs only what is missing, one run after the other.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=all
if [[ ${1:-} == --demo ]]; then
    mode=demo
    shift
fi

mkdir -p build
exec 9>build/.setup-lock
flock 9

tools/install_packages.sh "$mode"

# The npm packages, exactly as the lockfile pins them; reinstalled only when the lockfile changed.
# The demo leaves out the development packages (Lighthouse), which only the tests use; the marker
# says which set is there.
npm_options=()
marker=node_modules/.brindle-lock
if [[ $mode == demo ]]; then
    npm_options=(--omit=dev)
    cmp -s package-lock.json "$marker" 2>/dev/null || marker=node_modules/.brindle-lock-demo
fi
if ! cmp -s package-lock.json "$marker" 2>/dev/null; then
    npm ci --no-audit --no-fund "${npm_options[@]}"
    cp package-lock.json "$marker"
fi

# The demo leaves the tests out of a new build folder, as it has not installed what they need; it
# keeps a build folder's choice, so that it can run beside the tests.
tests=(-DBRINDLE_TESTS=ON)
if [[ $mode == demo ]]; then
    tests=()
    [[ -f build/CMakeCache.txt ]] || tests=(-DBRINDLE_TESTS=OFF)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
