#!/usr/bin/env bash
# Builds everything and makes the Debian package of both programs:
#
#   bash scripts/package.sh [OUTPUT_FOLDER]     (default: build/package)
#
# The package installs the program folder into /usr/lib/velquor-album with the
# launchers albumstudio-lite and albumstudio-pro in /usr/bin, desktop entries,
# icons and AppStream metadata. Where lintian, desktop-file-validate or
# appstreamcli are installed, the package is checked with them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
bash scripts/build.sh
cpack --config build/CPackConfig.cmake -G DEB -B "$out" >/dev/null
deb=$(ls -t "$out"/*.deb | head -n 1)
echo "package: $deb ($(du -h "$deb" | cut -f1))"

checked=$(mktemp -d)
trap 'rm -rf "$checked"' EXIT
dpkg-deb -x "$deb" "$checked"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$checked"/usr/share/applications/*.desktop
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$checked"/usr/share/metainfo/*.metainfo.xml
fi
if command -v lintian >/dev/null; then
  # Errors and warnings fail; notes are not shown.
  lintian --fail-on error,warning "$deb"
fi
