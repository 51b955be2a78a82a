#!/usr/bin/env bash
# Runs the analysis of example projects: installs what is missing, builds build/, runs
# build/bin/quarn on copies of the projects in build/example-run/ as one batch and prints
# where each report is. Usage: scripts/run-example.sh [PROJECT.qn8d...] (default: the
# English example); scripts/run-example.sh examples/*.qn8d runs every example.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  set -- "$root/examples/sand_clay_english.qn8d"
fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build"
run="$root/build/example-run"
mkdir -p "$run"
copies=()
for example in "$@"; do
  cp "$example" "$run/"
  copies+=("$run/$(basename "$example")")
done
"$root/build/bin/quarn" "${copies[@]}"
