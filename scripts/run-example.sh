#!/usr/bin/env bash
# Runs the analysis of example projects: installs what is missing, builds the analysis library
# and the command line quarn in build/ (nothing else), runs build/bin/quarn on copies of the
# projects in build/example-run/ as one batch and prints the run's outcome. The build's output
# goes to build/example-build.log and is shown only when the build fails.
# Usage: scripts/run-example.sh [PROJECT.qn8d...] (default: the English example);
# scripts/run-example.sh examples/*.qn8d runs every example. QUARN_JOBS sets the build's
# parallelism (default: the number of processors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  set -- "$root/examples/sand_clay_english.qn8d"
fi
bash "$root/scripts/setup.sh"
jobs=${QUARN_JOBS:-$(nproc)}
log="$root/build/example-build.log"
mkdir -p "$root/build"
if ! { cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$root/build" -j "$jobs" --target Quarn2017_DLL quarn; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed; its output is above and in $log." >&2
  exit 1
fi
run="$root/build/example-run"
mkdir -p "$run"
copies=()
for example in "$@"; do
  cp "$example" "$run/"
  copies+=("$run/$(basename "$example")")
done
"$root/build/bin/quarn" "${copies[@]}"
