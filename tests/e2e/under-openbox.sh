#!/usr/bin/env bash
# Runs a window test program on an X server of its own under a real window manager (openbox), so
# what it reads back from the screen is what the X server shows, not a fresh painting.
# Usage: under-openbox.sh <output folder> <program> [arguments…]
set -euo pipefail
out=$1
shift
rm -rf "$out"
mkdir -p "$out"

source "$(dirname "$0")/xvfb.sh"

require_tools openbox wmctrl

start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"
QT_QPA_PLATFORM=xcb "$@"
