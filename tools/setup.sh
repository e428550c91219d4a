#!/usr/bin/env bash
# Installs what the project needs on a Debian machine, fetches the pinned npm packages (the icon
# fonts and axe-core) and
# builds into build/: everything, or the targets given (tools/setup.sh brindle). Safe to run
# again, also twice at once: it installs only what is missing, one run after the other.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake g++ clang clang-tidy shellcheck libclang-rt-14-dev pkg-config python3 util-linux findutils
    libgtest-dev libgmock-dev libbenchmark-dev
    libfreetype-dev libfontconfig-dev libcairo2-dev libpango1.0-dev libgtkmm-3.0-dev
    libpugixml-dev rapidjson-dev
    fonts-dejavu-core fonts-liberation
    php-cli php8.2-fpm nginx-light wrk chromium xvfb xdotool x11-utils imagemagick python3-webcolors python3-fonttools
    dpkg-dev file lintian
)

mkdir -p build
exec 9>build/.setup-lock
flock 9

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
command -v npm >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
fi

# The npm packages, exactly as the lockfile pins them; reinstalled only when the lockfile changed.
if ! cmp -s package-lock.json node_modules/.brindle-lock 2>/dev/null; then
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.brindle-lock
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
