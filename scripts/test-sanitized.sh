#!/usr/bin/env bash
# Builds the programs and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitized/ and runs every test there.
# Any finding ends its test with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# -O1 with line tables: what the sanitizers are meant for, and a quicker build.
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" -DALBUM_SANITIZE=ON \
  "${launcher[@]}" >/dev/null
# The build runs some of its own programs (packing the templates, making the
# sample song); leaks are looked for in the tests, not there.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-sanitized -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Leaks Qt and the fonts library keep on purpose until the process ends are
# listed in tests/sanitizer-leaks.supp.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer-leaks.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The package test is left to the plain build: a package of this build links
# the sanitizers' run-time libraries, which no installation has.
ctest --test-dir build-sanitized --output-on-failure -j "$(nproc)" --timeout 1200 -E '^InstalledPackageTest$' "$@"
