#!/usr/bin/env bash
# Builds the calculator's web page (the calculation core compiled to WebAssembly by emscripten,
# CMake preset "web") into build/web/site and serves it on this machine.
# Usage: scripts/web.sh [--build-only] [PORT]   (PORT: 8000 unless given)
# The folder build/web/site also works on its own, opened from disk or copied anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
port=8000
for argument in "$@"; do
  case "$argument" in
    --build-only) build_only=true ;;
    *[!0-9]*|'') echo "Usage: scripts/web.sh [--build-only] [PORT]" >&2; exit 64 ;;
    *) port=$argument ;;
  esac
done

scripts/setup.sh web
# emscripten's JavaScript tools load Debian's node modules (acorn), which a node from elsewhere
# does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build/web/CMakeCache.txt ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake --preset web "${launcher[@]}" >/dev/null
fi
# Only what the page needs: both forms of the WebAssembly module and the page's files.
cmake --build --preset web -j2 --target screwjack_page
echo "The page: build/web/site/index.html"
$build_only && exit 0

echo "Serving it at http://localhost:$port/ (Ctrl+C ends)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
