#!/usr/bin/env bash
# Installs what is missing on a Debian machine (as root), showing apt's progress:
#   scripts/setup.sh        what the build of everything and the tests need
#   scripts/setup.sh run    what the analysis library and the command line quarn need alone
#                           (scripts/run-example.sh): the compiler, CMake and Ninja
set -euo pipefail
run_packages=(g++ cmake ninja-build)
packages=("${run_packages[@]}" make pkg-config libgtest-dev libgmock-dev
          qt6-base-dev libqt6opengl6-dev libxlsxwriter-dev libjpeg-dev
          xvfb xauth fonts-dejavu-core fonts-liberation libgl1-mesa-dri libglu1-mesa-dev
          unzip poppler-utils clang libclang-rt-14-dev libbenchmark-dev
          pandoc weasyprint qpdf
          desktop-file-utils gtk-update-icon-cache libxml2-utils shared-mime-info xdg-utils libglib2.0-bin dpkg-dev file
          lintian appstream man-db)
case "${1:-all}" in
  run) wanted=("${run_packages[@]}") ;;
  all) wanted=("${packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [run]" >&2; exit 2 ;;
esac
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
