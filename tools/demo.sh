#!/usr/bin/env bash
# Sets everything up, publishes the demo page with the built brindle command (build/bin) and
# serves it with PHP's built-in web server: one listing of the whole demo folder, opened, and
# one of its photos, closed until a folder is clicked.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tools/setup.sh
brindle=build/bin/brindle
demo=out/demo
port="${PORT:-8080}"

rm -rf "$demo"
mkdir -p "$demo"
# Three page breakpoints; at the narrowest the listings draw smaller.
"$brindle" new "$demo/demo.brindle" --id files --breakpoints 1024,768,480
"$brindle" set "$demo/demo.brindle" --listing files folder-style=2 border-width=1 \
    file-color=#3B6EA8 file-icon-color=#8AA4C8 folder-icon-color=#F4B942
"$brindle" set "$demo/demo.brindle" --listing files --breakpoint 2 font-size=9 icon-size=16 line-height=20
# The photos start closed: a click on a folder opens it, another closes it.
"$brindle" add "$demo/demo.brindle" --id photos
"$brindle" set "$demo/demo.brindle" --listing photos folder=./files/photos/ file-types=jpg expand-tree=0 \
    folder-color=#8A5A00 line-color=#E0C080
"$brindle" publish "$demo/demo.brindle" --out "$demo/site"
cp -R demo/files "$demo/site/files"

echo "Serving the Brindle demo at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec php -S "127.0.0.1:$port" -t "$demo/site"
