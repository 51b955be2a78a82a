#!/usr/bin/env bash
# Runs the analysis of an example project: installs what is missing, builds build/, runs
# build/bin/quarn on a copy of the project in build/example-run/ and prints where the
# report is. Usage: scripts/run-example.sh [PROJECT.qn8d] (default: the English example).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
example=${1:-$root/examples/sand_clay_english.qn8d}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build"
run="$root/build/example-run"
mkdir -p "$run"
cp "$example" "$run/"
"$root/build/bin/quarn" "$run/$(basename "$example")"
