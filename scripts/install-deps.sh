#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when all are there.
# Usage: scripts/install-deps.sh [--look]   (--look adds Xvfb and xdotool for screenshots)
# qt6-wayland runs the viewer natively on a Wayland desktop; qt6-translations-l10n gives Qt's own
# dialogs their Italian texts.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  qt6-wayland qt6-translations-l10n
  libturbojpeg0-dev nlohmann-json3-dev
  qt6-svg-dev
  libgtest-dev libgmock-dev
  poppler-utils
  locales
)
if [[ "${1:-}" == "--look" ]]; then
  packages+=(xvfb xauth xdotool x11-apps imagemagick)
fi

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

# The users' locale writes decimal commas; the tests check that nothing we print follows it.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qix 'it_IT.utf8' && return 0
  $sudo localedef -i it_IT -c -f UTF-8 it_IT.UTF-8
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  ensure_test_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
# apt lists what it fetches and how far it is.
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
ensure_test_locale
