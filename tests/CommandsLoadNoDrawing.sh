#!/bin/sh
# CommandsLoadNoDrawing.sh BRINDLE: show, set and output on a new page document load neither the
# drawing libraries nor the window layer while they run, not only at start (the dynamic loader
# reports every library it loads, also those opened with dlopen).
brindle=$1
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
document=$folder/page.brindle
"$brindle" new "$document" --id files >/dev/null || exit 1
status=0
for command in "show $document" "set $document font-size=12" "output $document html"; do
    # shellcheck disable=SC2086
    loaded=$(LD_DEBUG=files "$brindle" $command 2>&1 >/dev/null | grep -E 'file=[^ ]*lib(pango|cairo|gtk|brindle_draw|brindle_window)' | sed 's/.*file=\([^ ]*\).*/\1/' | sort -u)
    if [ -n "$loaded" ]; then
        echo "brindle $command loaded: $(echo "$loaded" | tr "\n" " ")" >&2
        status=1
    fi
done
exit $status
