#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) and runs them side by side.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]   (default: 60 s each, every target)
# The corpus grows in build-fuzz/corpus/TARGET; the seeds (our own files) are read, never
# written. A fault leaves its input in build-fuzz/findings/TARGET/ and the run's log beside it.
# FUZZ_JOBS caps how many run at once (default 5, one per target).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(scene controller commands preferences recipe)
jobs=${FUZZ_JOBS:-5}

CXX=clang++ tools/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAIRWELL_FUZZ=ON \
  -DSTAIRWELL_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzzers

# The preference target saves a file per input: on a memory file system its flushes cost nothing.
if [[ -z ${TMPDIR:-} && -d /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
running=0 status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t findings=build-fuzz/findings/$t seeds=build-fuzz/seeds/$t
  mkdir -p "$corpus" "$findings" "$seeds"
  # libFuzzer takes folders of inputs: the target's seed files, flattened into one of links.
  STAIRWELL_FUZZ_PRINT_SEEDS=1 build-fuzz/fuzz_"$t" | while read -r f; do
    ln -sf "$f" "$seeds/$(realpath --relative-to=. "$f" | tr / _)"
  done
  dict=()
  [[ -f tests/fuzz/seeds/$t.dict ]] && dict=(-dict="tests/fuzz/seeds/$t.dict")
  echo "fuzz: $t for $seconds s (log in $findings/log.txt)"
  build-fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" "$corpus" "$seeds" >"$findings/log.txt" 2>&1 &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
for t in "${targets[@]}"; do
  log=build-fuzz/findings/$t/log.txt
  echo "== $t: $(grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log" | tr '\n' ' ')"
  grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz: broken rule|.*runtime error)' "$log" | head -5 || true
done
exit $status
