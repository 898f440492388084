#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run,
# as listed in scripts/debian-packages.txt (the list the Debian package of
# the programs takes its dependencies from).
# Safe to run again: packages already present are left alone.
set -euo pipefail

mapfile -t PACKAGES < <(awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$(dirname "$0")/debian-packages.txt")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
