#!/usr/bin/env bash
# Checks the messages of the commits in RANGE (default: those not yet on main): a subject of at most
# 72 characters, then a blank line and a body that says why. Merges are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
range=${1:-}
if [[ -z $range ]]; then
    for base in origin/main main; do
        if git rev-parse --verify -q "$base" >/dev/null; then
            range="$base..HEAD"
            break
        fi
    done
    range=${range:-HEAD~1..HEAD}
fi
status=0
while read -r commit; do
    subject=$(git log -1 --format=%s "$commit")
    separator=$(git log -1 --format=%B "$commit" | sed -n 2p)
    body=$(git log -1 --format=%b "$commit")
    problem=""
    if ((${#subject} > 72)); then
        problem="subject of ${#subject} characters"
    elif [[ -n $separator || -z ${body//[[:space:]]/} ]]; then
        problem="no body after a blank line"
    fi
    if [[ -n $problem ]]; then
        echo "check_commit_messages: ${commit:0:10} $problem: $subject" >&2
        status=1
    fi
done < <(git rev-list --no-merges "$range")
exit $status
