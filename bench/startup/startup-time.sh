#!/usr/bin/env bash
# Prints how long each edition takes from its start to the album wizard on
# the screen, on a private Xvfb display:
#
#   bash bench/startup/startup-time.sh [BUILD_FOLDER] [RUNS]
#
# Needs Xvfb and xdotool. The programs run from the build's program folder
# (as bash scripts/start.sh does), so no other copy of them may be running.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-5}
display=:97
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
for edition in lite pro; do
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$build/bin/albumstudio-$edition" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --name '相册向导' >/dev/null 2>&1; do sleep 0.02; done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    times+=("$(( (end - start) / 1000000 ))")
  done
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  echo "albumstudio-$edition: start to wizard, ms: $sorted"
done
