#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default 60), all at
# once, from a copy of its seeds: fuzz/*/corpus/NAME for a target whose name begins with NAME_.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ CC=clang cmake -S . -B build-fuzz -DBRINDLE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$(nproc)" --target brindle_fuzzers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
names=()
while IFS= read -r target; do
    name=$(basename "$target")
    mkdir -p "$work/$name/corpus"
    for seeds in fuzz/*/corpus/"${name%%_*}"; do
        [[ -d $seeds ]] && cp -R "$seeds"/. "$work/$name/corpus/"
    done
    (cd "$work/$name" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=1 corpus \
        >"$work/$name/log" 2>&1) &
    pids+=($!)
    names+=("$name")
done < <(find build-fuzz/fuzz -type f -executable -name '*fuzz*' | sort)
status=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz: ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}/log" || true)"
    else
        echo "fuzz: ${names[$i]} failed:" >&2
        tail -n 40 "$work/${names[$i]}/log" >&2
        status=1
    fi
done
exit $status
