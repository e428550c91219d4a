#!/bin/sh
# RunPathsStayOutOfTheCurrentFolder.sh BUILD: fails when a program or library built in BUILD has a
# run path entry that the loader would look up relative to the current folder: an empty entry, or
# a relative one not based on $ORIGIN; lists those files with their run paths. CMake's own probes
# (CMakeFiles) and what other tests make (test-output) are left out.
build=$1
status=0
checked=0
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find "$build" \( -name CMakeFiles -o -name test-output \) -prune -o -type f -size +63c -print >"$list"
while IFS= read -r file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    [ -n "$paths" ] || continue
    # Each entry on a line of its own; an empty line is an empty entry.
    # shellcheck disable=SC2016 # $ORIGIN is the dynamic loader's word, matched as written
    bad=$(printf '%s\n' "$paths" | tr ':' '\n' | grep -Ev '^(/|\$ORIGIN(/|$)|\$\{ORIGIN\}(/|$))')
    if [ -n "$bad" ] || printf '%s\n' "$paths" | tr ':' '\n' | grep -q '^$'; then
        echo "$file: run path [$paths] reaches into the current folder" >&2
        status=1
    fi
done <"$list"
if [ "$checked" -eq 0 ]; then
    echo "no ELF file found under $build" >&2
    exit 1
fi
echo "$checked ELF files checked"
exit $status
