#!/usr/bin/env bash
# Runs shellcheck over every shell script of the tree: those named *.sh and those whose first line
# names a shell (such as .ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t scripts < <(git ls-files | while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n1 "$file" 2>/dev/null | grep -qE '^#!.*\b(ba)?sh\b'; then
        echo "$file"
    fi
done)
shellcheck "${scripts[@]}"
echo "check_scripts: ${#scripts[@]} scripts clean"
