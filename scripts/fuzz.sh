#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one
# for the given number of seconds (30 by default), starting from the seeds in
# fuzz/seeds/<target>/ and the corpus the earlier runs left in
# build-fuzz/corpus/<target>/. Fails when any target finds a crash, a leak or
# a hang; the input that did it is kept in build-fuzz/findings/.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CXX=${FUZZ_CXX:-clang++} cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DALBUM_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz_all -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/seeds/*/; do targets+=("$(basename "$seeds")"); done
fi
mkdir -p build-fuzz/findings build-fuzz/logs
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0
failed=0
printf '%-18s %12s %8s %s\n' target executions seconds result
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  log=build-fuzz/logs/$target.log
  start=$(date +%s)
  if ./build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- \
      "$corpus" fuzz/seeds/"$target" >"$log" 2>&1; then
    result=clean
  else
    result="FOUND ($(ls build-fuzz/findings/"$target"-* 2>/dev/null | tr '\n' ' ')see $log)"
    failed=1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-18s %12s %8s %s\n' "$target" "${executions:-?}" "$(($(date +%s) - start))" "$result"
done
exit $failed
