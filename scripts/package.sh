#!/usr/bin/env bash
# Makes the Debian package from the default build and checks it: the files it holds, the
# packaged kyp-export run from a scratch root, the man pages, and lintian and
# desktop-file-validate where they are installed. Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
fail() {
  echo "package: $*" >&2
  exit 1
}

cmake --preset default >/dev/null
cmake --build --preset default
rm -f "$build"/kyp-viewer_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/kyp-viewer_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no kyp-viewer_*.deb"
deb="${debs[0]}"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in usr/bin/kyp-export usr/bin/kyp-export-pdf usr/bin/kyp-viewer usr/share/applications/kyp-viewer.desktop \
  usr/share/doc/kyp-viewer/README.md usr/share/doc/kyp-viewer/changelog.gz usr/share/doc/kyp-viewer/copyright \
  usr/share/icons/hicolor/scalable/apps/kyp-viewer.svg usr/share/kyp/KYP.rav usr/share/kyp/limits_generale.json \
  usr/share/man/man1/kyp-export.1.gz usr/share/man/man1/kyp-export-pdf.1.gz usr/share/man/man1/kyp-viewer.1.gz; do
  grep -qx "\./$path" <<<"$contents" || fail "$deb lacks /$path"
done
outside=$(grep -v '^\./usr/' <<<"$contents" | grep -vx '\./' || true)
[[ -z "$outside" ]] || fail "$deb holds files outside /usr: $outside"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for program in kyp-export kyp-export-pdf kyp-viewer; do
  file "$root/usr/bin/$program" | grep -q ', stripped' || fail "/usr/bin/$program is not stripped"
done

# The packaged kyp-export, with no data folder but its own ../share/kyp and no session runtime
# folder: the report is written and nothing is printed.
export_from_root() {
  env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$root/none" XDG_DATA_HOME="$root/none" \
    XDG_DATA_DIRS="$root/none" "$root/usr/bin/kyp-export" --pdf "$root/sample.pdf" examples/log 2>&1
}
output=$(export_from_root) || fail "kyp-export from the scratch root failed: $output"
[[ -z "$output" ]] || fail "kyp-export from the scratch root printed: $output"
[[ -s "$root/sample.pdf" ]] || fail "kyp-export from the scratch root wrote no PDF"
# It found the definition there: without it, that is among the places it names.
rm "$root/usr/share/kyp/KYP.rav"
if output=$(export_from_root); then fail "kyp-export without KYP.rav succeeded"; fi
grep -qF "\"$root/usr/share/kyp/KYP.rav\"" <<<"$output" || fail "kyp-export did not look in its ../share/kyp: $output"

if command -v man >/dev/null 2>&1; then
  for page in kyp-export kyp-export-pdf kyp-viewer; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "man page $page: $warnings"
  done
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$root/usr/share/applications/kyp-viewer.desktop" || fail "the desktop entry is not valid"
fi
if command -v lintian >/dev/null 2>&1; then
  # Errors fail; warnings are shown. Running as root is what CI does.
  lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian found errors"
fi
echo "package: $deb ($(wc -l <<<"$contents") entries) checked"
