#!/usr/bin/env bash
# Installs what the project needs, then configures and builds it into build/.
# The program folder build/bin/ is laid out as an installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
