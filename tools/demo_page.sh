#!/usr/bin/env bash
# Makes the demo's page document DOC with the brindle command BRINDLE: one listing of the whole demo
# folder, opened, and one of its photos, closed until a folder is clicked. tools/demo.sh serves it;
# the tests of the published page read the same page.
set -euo pipefail
if (($# != 2)); then
    echo "usage: tools/demo_page.sh BRINDLE DOC" >&2
    exit 2
fi
brindle="$1"
doc="$2"

# Three page breakpoints; at the narrowest the listings draw smaller, on lines still tall enough to
# tap. Every text colour reads at a contrast of 4.5:1 or more, so publish warns of nothing.
"$brindle" new "$doc" --id files --breakpoints 1024,768,480 --label "All files" \
    --title "Brindle demo: the files of a site" \
    --description "Documents, music and photos of the demo site, as a folder tree walked at each request."
"$brindle" set "$doc" --listing files folder-style=bold border-width=1 \
    folder-color=#666666 file-color=#3B6EA8 file-icon-color=#8AA4C8 folder-icon-color=#F4B942
"$brindle" set "$doc" --listing files --breakpoint 2 font-size=9 icon-size=16 line-height=24
# The photos start closed: a click on a folder opens it, another closes it.
"$brindle" add "$doc" --id photos --label "Photos"
"$brindle" set "$doc" --listing photos folder=./files/photos/ file-types=jpg expand-tree=0 \
    folder-color=#8A5A00 file-color=#6B6B6B line-color=#E0C080
# Side by side on a wide page, side by side narrower at breakpoint 1, one under the other at the
# narrowest; breakpoint 0 takes the base layout's places.
place() { "$brindle" place "$doc" --listing "$@"; }
place files --at 20,20 --size 460x520
place photos --at 500,20 --size 460x520
place files --breakpoint 1 --at 10,10 --size 370x480
place photos --breakpoint 1 --at 390,10 --size 368x480
place files --breakpoint 2 --at 0,0 --size 480x420
place photos --breakpoint 2 --at 0,430 --size 480x300
