#!/usr/bin/env bash
# install_packages.sh demo|all: installs the Debian packages that are missing, saying which and
# showing the package manager's progress. demo: what building the command, the module and its help
# document and serving the page need; all: that and what the tests, benchmarks and checks need.
set -euo pipefail

# Building and serving: the compiler and build tools, the libraries the command, the module and the
# studio link (OpenSSL for the hashes publish lists its files with, WebKitGTK for the studio's live
# page: the build's configuration asks for each), the fonts and Xvfb that the help document's
# pictures are drawn with, PHP to serve the page.
demo_packages=(
    cmake g++ pkg-config python3 util-linux findutils
    libfreetype-dev libfontconfig-dev libcairo2-dev libpango1.0-dev libgtkmm-3.0-dev libssl-dev
    libwebkit2gtk-4.1-dev
    fonts-dejavu-core fonts-liberation xvfb
    php-cli
)
# Testing: clang, its sanitizer runtimes and clang-tidy, shellcheck, the test and benchmark
# libraries, the servers, the browser and the display tools the tests drive, the generators' Python
# modules and the package checks.
test_packages=(
    clang libclang-rt-14-dev clang-tidy shellcheck
    libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev rapidjson-dev
    php8.2-fpm nginx-light wrk chromium xdotool x11-utils imagemagick python3-webcolors python3-fonttools
    dpkg-dev file lintian
)

case ${1:-} in
demo) wanted=("${demo_packages[@]}") ;;
all) wanted=("${demo_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: tools/install_packages.sh demo|all" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# npm fetches the pinned icon fonts.
command -v npm >/dev/null || missing+=(nodejs npm)
((${#missing[@]})) || exit 0

echo "setup: installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -o DPkg::Lock::Timeout=900 "${missing[@]}"
