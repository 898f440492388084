#!/usr/bin/env bash
# Renders every shipped template at its first, middle and last frame with
# generated sample photos into one PNG picture:
#
#   bash scripts/contact-sheet.sh OUT.png [BUILD_FOLDER]
#
# The build folder (default: build) is built first, so the tool and the packed
# templates in its program folder are current.
set -euo pipefail
if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: bash scripts/contact-sheet.sh OUT.png [BUILD_FOLDER]" >&2
  exit 2
fi
out=$(realpath -m "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${2:-$root/build}")
if [[ ! -f "$build/build.ninja" && ! -f "$build/Makefile" ]]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j 2 --target albumstudio-template shipped_templates
"$build/bin/albumstudio-template" sheet --program-folder "$build/bin" -o "$out"
