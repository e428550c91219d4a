#!/usr/bin/env bash
# Sets everything up, publishes the demo page with the built brindle command (build/bin) and
# serves it with PHP's built-in web server: one listing of the whole demo folder, one of its
# documents only.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tools/setup.sh
brindle=build/bin/brindle
demo=out/demo
port="${PORT:-8080}"

rm -rf "$demo"
mkdir -p "$demo"
"$brindle" new "$demo/demo.brindle" --id files
"$brindle" set "$demo/demo.brindle" --listing files folder-style=2 border-width=1
"$brindle" add "$demo/demo.brindle" --id documents
"$brindle" set "$demo/demo.brindle" --listing documents folder=./files/docs/ file-types=pdf,txt expand-tree=0
"$brindle" publish "$demo/demo.brindle" --out "$demo/site"
cp -R demo/files "$demo/site/files"

echo "Serving the Brindle demo at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec php -S "127.0.0.1:$port" -t "$demo/site"
