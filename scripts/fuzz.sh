#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for a short fixed time on a working copy of its corpus
# (fuzz/corpus/NAME, which holds the seeds and every reproducer kept). Fails when any target
# finds a crash, leak, hang or memory blow-up; the reproducer is then in
# build-fuzz/findings/NAME/.
# QUARN_FUZZ_SECONDS sets the time per target (default 15), QUARN_JOBS the build's parallelism.
# Usage: scripts/fuzz.sh [NAME...] (default: every target).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${QUARN_FUZZ_SECONDS:-15}
jobs=${QUARN_JOBS:-$(nproc)}
build="$root/build-fuzz"
mkdir -p "$build"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$t" .cpp)"); done
fi

log="$build/build.log"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
         -DQUARN_FUZZ=ON -DQUARN_BUILD_GUI=OFF -DQUARN_BUILD_TESTS=OFF &&
       cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "fuzz: the build failed" >&2
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for name in "${targets[@]}"; do
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  cp -n "$root/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  out="$build/$name.log"
  if "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
       -max_len=8192 -artifact_prefix="$findings/" -print_final_stats=1 "$work" >"$out" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name: no finding in $runs inputs ($seconds s)"
  else
    echo "fuzz: $name: FINDING (log: $out)" >&2
    tail -n 40 "$out" >&2
    ls "$findings" >&2
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}; keep each reproducer in fuzz/corpus/NAME/ once mended" >&2
  exit 1
fi
