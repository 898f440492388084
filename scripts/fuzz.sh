#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one
# for the given number of seconds (30 by default), as many at a time as there
# are cores (or FUZZ_JOBS), starting from the seeds in fuzz/seeds/<target>/ and the corpus
# the earlier runs left in build-fuzz/corpus/<target>/. Fails when any target
# finds a crash, a leak or a hang; the input that did it is kept in
# build-fuzz/findings/ and the target's output in build-fuzz/logs/.
#   [FUZZ_JOBS=N] scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${1:-30}
shift || true
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# -O1 with line tables: what the sanitizers are meant for, and a quick build.
CXX=${FUZZ_CXX:-clang++} cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DALBUM_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz_all -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/seeds/*/; do targets+=("$(basename "$seeds")"); done
fi
mkdir -p build-fuzz/findings build-fuzz/logs
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0

# Runs one target and writes its line of the table to build-fuzz/logs/<target>.result.
fuzz_one() {
  local target=$1 corpus=build-fuzz/corpus/$1 log=build-fuzz/logs/$1.log result start executions
  mkdir -p "$corpus"
  rm -f build-fuzz/findings/"$target"-*
  start=$(date +%s)
  if ./build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- \
      "$corpus" fuzz/seeds/"$target" >"$log" 2>&1; then
    result=clean
  else
    result="FOUND ($(ls build-fuzz/findings/"$target"-* 2>/dev/null | tr '\n' ' ')see $log)"
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-18s %12s %8s %s\n' "$target" "${executions:-?}" "$(($(date +%s) - start))" "$result" \
    >build-fuzz/logs/"$target".result
}

jobs_at_once=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
  rm -f build-fuzz/logs/"$target".result
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
printf '%-18s %12s %8s %s\n' target executions seconds result
for target in "${targets[@]}"; do
  line=$(cat build-fuzz/logs/"$target".result 2>/dev/null || printf '%-18s %12s %8s %s' "$target" ? ? "did not run")
  printf '%s\n' "$line"
  case $line in *clean) ;; *) failed=1 ;; esac
done
exit $failed
