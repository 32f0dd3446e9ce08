#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when all are there.
# Usage: scripts/install-deps.sh [--look] [--fuzz]
#   --look adds Xvfb and xdotool for screenshots, --fuzz clang for scripts/fuzz.sh.
# qt6-wayland runs the viewer natively on a Wayland desktop; qt6-translations-l10n gives Qt's own
# dialogs their Italian texts. libjpeg62-turbo-dev writes the tests' JPEG fixtures of every kind.
# libqpdf-dev adds the report's bookmarks; the tests list them with qpdf.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-wayland qt6-translations-l10n
  libturbojpeg0-dev libjpeg62-turbo-dev nlohmann-json3-dev libxlsxwriter-dev
  qt6-svg-dev
  libgtest-dev libgmock-dev
  poppler-utils python3-jsonschema python3-openpyxl
  libqpdf-dev qpdf
  locales
  # The Debian package: cpack strips with binutils and finds the dependencies with dpkg-dev's
  # dpkg-shlibdeps, which needs file.
  dpkg-dev file
)
for option in "$@"; do
  case "$option" in
    --look) packages+=(xvfb xauth xdotool x11-apps imagemagick) ;;
    --fuzz) packages+=(clang) ;;
    *) echo "Usage: scripts/install-deps.sh [--look] [--fuzz]" >&2; exit 2 ;;
  esac
done

# sudo resets the environment: DEBIAN_FRONTEND goes through env, or debconf looks for a dialog
# program, complains, and may stop at a question.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[[ $(id -u) -ne 0 ]] && as_root=(sudo "${as_root[@]}")

# The users' locale writes decimal commas; the tests check that nothing we print follows it.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qix 'it_IT.utf8' && return 0
  "${as_root[@]}" localedef -i it_IT -c -f UTF-8 it_IT.UTF-8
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
"${as_root[@]}" apt-get update
# Without apt-utils, debconf's hook that reads the questions before unpacking only says it is
# delaying them; they are answered at configure time all the same (with the defaults, here).
apt_options=()
if ! command -v apt-extracttemplates >/dev/null 2>&1; then
  no_preconfigure=$(mktemp)
  trap 'rm -f "$no_preconfigure"' EXIT
  echo '#clear DPkg::Pre-Install-Pkgs;' >"$no_preconfigure"
  apt_options=(-c "$no_preconfigure")
fi
# apt lists what it fetches and how far it is.
"${as_root[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
ensure_test_locale
