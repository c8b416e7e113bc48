#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target screwjack screwjack-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
screwjack is a desktop program and there is no display here (neither DISPLAY nor
WAYLAND_DISPLAY is set). Start it from a graphical session, forward X over SSH
(ssh -X host), or give it a virtual display, for example:
    xvfb-run -a build/release/ui/screwjack
The same calculations run without a window:
    build/release/cli/screwjack-cli verify
MSG
    exit 1
fi
exec build/release/ui/screwjack "$@"
