#!/bin/sh
# LoadsNone.sh PATTERN FILE...: fails when one of the files loads, when it starts, a library whose name
# matches the extended regular expression PATTERN; lists those libraries.
pattern=$1
shift
status=0
for file in "$@"; do
    if ! libraries=$(ldd "$file"); then
        echo "cannot list the libraries of $file" >&2
        status=1
    elif found=$(printf '%s\n' "$libraries" | grep -E "$pattern"); then
        echo "$file loads libraries it must not load at start:" >&2
        printf '%s\n' "$found" >&2
        status=1
    fi
done
exit $status
