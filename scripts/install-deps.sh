#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when all are there.
# Usage: scripts/install-deps.sh [--look]   (--look adds Xvfb, xdotool and pdftoppm for screenshots)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libturbojpeg0-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev
)
if [[ "${1:-}" == "--look" ]]; then
  packages+=(xvfb xauth xdotool poppler-utils x11-apps imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
