#!/usr/bin/env bash
# Installs what building, running and testing Huebench needs on Debian 12,
# but only the packages that are missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool xclip x11-utils imagemagick
  fonts-liberation2 fonts-wqy-microhei fontconfig
  desktop-file-utils appstream man-db librsvg2-bin dpkg-dev file lintian
  clang libclang-rt-14-dev clang-format
  liblcms2-utils
  dbus at-spi2-core python3-pyatspi
  sway grim wtype wl-clipboard jq qt6-wayland libwayland-dev libwayland-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
