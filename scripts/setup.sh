#!/usr/bin/env bash
# Installs what is missing on a Debian machine (as root), showing apt's progress, then checks
# that every program of the set is on the PATH, naming the package of one that is not:
#   scripts/setup.sh        what the build of everything and the tests need
#   scripts/setup.sh run    what the analysis library and the command line quarn need alone
#                           (scripts/run-example.sh): the compiler, CMake and Ninja
set -euo pipefail
# Each program that is called, as PROGRAM:PACKAGE. The run command's: the build of the library
# and quarn.
run_programs=(gcc:gcc g++:g++ cmake:cmake ninja:ninja-build)
programs=("${run_programs[@]}"
  # The build of the program, the tests and the manuals.
  pkg-config:pkg-config gzip:gzip pandoc:pandoc weasyprint:weasyprint python3:python3
  fix-qdf:qpdf
  # The tests: the X server of the 3-D view's, the manuals read back, the workbook unpacked.
  xvfb-run:xvfb Xvfb:xvfb xauth:xauth
  pdftotext:poppler-utils pdfinfo:poppler-utils pdffonts:poppler-utils pdfimages:poppler-utils
  pdftohtml:poppler-utils pdftoppm:poppler-utils qpdf:qpdf unzip:unzip timeout:coreutils
  # The install into a live prefix (packaging/CMakeLists.txt): the desktop's caches.
  update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils
  gtk-update-icon-cache:gtk-update-icon-cache
  # The install checks (scripts/check-install.sh, check-desktop-files.sh, check-man-pages.sh)
  # and the Debian package (cpack strips the programs and finds their dependencies).
  desktop-file-validate:desktop-file-utils xmllint:libxml2-utils file:file pngcheck:pngcheck
  xdg-mime:xdg-utils gio:libglib2.0-bin appstreamcli:appstream man:man-db
  xwininfo:x11-utils xprop:x11-utils
  cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev strip:binutils objdump:binutils lintian:lintian
  # The fuzzing build (scripts/fuzz.sh).
  clang:clang clang++:clang)
# The packages the build links, the tests draw with, and make, with no program called here.
libraries=(make libgtest-dev libgmock-dev qt6-base-dev libqt6opengl6-dev libxlsxwriter-dev libjpeg-dev
           fonts-dejavu-core fonts-liberation libgl1-mesa-dri libglu1-mesa-dev libclang-rt-14-dev
           libbenchmark-dev)
case "${1:-all}" in
  run) wanted=("${run_programs[@]}"); packages=() ;;
  all) wanted=("${programs[@]}"); packages=("${libraries[@]}") ;;
  *) echo "usage: scripts/setup.sh [run]" >&2; exit 2 ;;
esac
for entry in "${wanted[@]}"; do
  packages+=("${entry#*:}")
done
missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: not installed: ${missing[*]}; run scripts/setup.sh as root" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
absent=()
for entry in "${wanted[@]}"; do
  command -v "${entry%%:*}" >/dev/null || absent+=("${entry%%:*} (package ${entry#*:})")
done
if [ ${#absent[@]} -gt 0 ]; then
  echo "setup.sh: not on the PATH: $(printf '%s, ' "${absent[@]}" | sed 's/, $//')" >&2
  exit 1
fi
