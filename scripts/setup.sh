#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, only those missing.
# Usage: scripts/setup.sh [build|package|web|test]   (package: also what building the .deb needs;
# web: the compiler of the web page alone)
set -euo pipefail
mode=${1:-build}

web_packages=(cmake ninja-build emscripten nlohmann-json3-dev python3)
packages=(cmake ninja-build g++ pkg-config dpkg-dev
          qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
          fontconfig fonts-wine fonts-dejavu-core nlohmann-json3-dev
          qt6-translations-l10n libcups2-dev qt6-charts-dev
          libqt6opengl6-dev libxcb1-dev libcairo2-dev qt6-svg-dev)
if [ "$mode" = package ] || [ "$mode" = test ]; then
  packages+=(dpkg-dev file debhelper fakeroot lintian xz-utils git)
fi
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
             locales libc-l10n
             librsvg2-bin python3 python3-ezdxf librecad
             xvfb xdotool xclip x11-utils imagemagick desktop-file-utils openbox wmctrl
             shared-mime-info xdg-utils libfile-mimeinfo-perl
             cups cups-client cups-bsd cups-ipp-utils printer-driver-cups-pdf poppler-utils unrtf
             lintian appstream man-db bash-completion debootstrap ccache
             g++-aarch64-linux-gnu qemu-user googletest
             "${web_packages[@]}" chromium)
  # The web page's tests drive Chromium from node with an npm package; a node that came
  # without npm gets Debian's.
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "$mode" = web ]; then
  packages=("${web_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests run once under a locale whose decimal separator is a comma.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Generating the pl_PL.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
fi
