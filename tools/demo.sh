#!/usr/bin/env bash
# Sets up what the demo needs, publishes the demo page (tools/demo_page.sh) with the built brindle
# command (build/bin) and serves it with PHP's built-in web server on 127.0.0.1: one listing of the
# whole demo folder, opened, and one of its photos, closed until a folder is clicked. The port is a free one, or PORT
# when it is set (PORT=8080 bash tools/demo.sh). Ctrl+C stops the server.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# Only what building and serving need is installed, with the package manager's progress shown.
# Then only the module, the host and the font folders beside it, and the help document that the
# property sheet's Help opens, are built; the build log is shown when it fails.
log="$(mktemp)"
demo=""
trap 'rm -f "$log"; [[ -z "$demo" ]] || rm -rf "$demo"' EXIT
echo "demo: setting up and building brindle..."
tools/install_packages.sh demo
if ! tools/setup.sh --demo brindle brindle_help >"$log" 2>&1; then
    cat "$log" >&2
    echo "demo: the setup failed (its log is above)" >&2
    exit 1
fi

brindle=build/bin/brindle
# A folder of its own, so that demos can run side by side.
mkdir -p out
demo="$(mktemp -d out/demo.XXXXXX)"
tools/demo_page.sh "$brindle" "$demo/demo.brindle"
mkdir -p "$demo/site"
cp -R demo/files "$demo/site/files"

port=()
if [[ -n "${PORT:-}" ]]; then
    port=(--port "$PORT")
else
    echo "demo: serving on a free port; set PORT to choose one (PORT=8080 bash tools/demo.sh)"
fi
# In the background, so that this script can pass Ctrl+C and SIGTERM on and clean up after it.
"$brindle" serve "$demo/demo.brindle" --out "$demo/site" "${port[@]}" &
server=$!
trap 'kill -TERM "$server" 2>/dev/null || true' INT TERM
status=0
wait "$server" || status=$?
# A signal ends the first wait early; the second waits for the server to stop.
if kill -0 "$server" 2>/dev/null; then
    wait "$server" || status=$?
fi
if ((status != 0 && status < 128)); then
    echo "demo: the server did not run; set PORT to another port, or leave it unset for a free one" >&2
    exit "$status"
fi
