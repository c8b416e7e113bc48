#!/usr/bin/env bash
# The web page's tests: builds the page (scripts/web.sh), installs the pinned playwright-core and
# runs page.test.mjs, site.test.mjs and wizard.test.mjs in Debian's headless Chromium against the
# native command line program.
# Usage: tests/web/run.sh SCREWJACK_CLI
# Exits 77 (skipped) only off CI, where Chromium or emscripten is not installed; on CI (CI set)
# a missing one fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cli=$(realpath "$1")

for tool in /usr/bin/chromium /usr/bin/emcc; do
  if [ ! -x "$tool" ]; then
    if [ -n "${CI:-}" ]; then
      echo "$tool is missing; scripts/setup.sh test installs it" >&2
      exit 1
    fi
    echo "skipped: $tool is not installed (scripts/setup.sh test installs it)"
    exit 77
  fi
done

"$root/scripts/web.sh" --build-only
cd "$here"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
SCREWJACK_CLI=$cli SCREWJACK_SITE=$root/build/web/site SCREWJACK_CASES=$root/tests/cli/cases \
  node --test --test-reporter=tap page.test.mjs site.test.mjs wizard.test.mjs drawing.test.mjs
