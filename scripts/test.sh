#!/usr/bin/env bash
# Builds everything twice (plain, and with address and undefined-behaviour sanitizers)
# and runs every test in both builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Installs what is missing, then checks that every program the build, the tests, the install
# and its checks call is there, naming the package of one that is not: before any build.
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs=${QUARN_JOBS:-$(nproc)}

# Warnings fail the build here, as in CI. The flags are the run command's
# (scripts/run-example.sh), with every part on: what it built in build/ is not built again.
bash "$root/scripts/build.sh" "$root/build" -DQUARN_WERROR=ON -DQUARN_BUILD_GUI=ON -DQUARN_BUILD_TESTS=ON \
  -DQUARN_BUILD_MANUALS=ON
# The 3-D view's tests need an X server with OpenGL (Mesa); the others run offscreen.
run_tests() { (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"); }

run_tests "$root/build"
# The program as installed: cmake --install, the desktop files, the Debian package.
bash "$root/scripts/check-install.sh" "$root/build"

bash "$root/scripts/build.sh" "$root/build-asan" -DQUARN_SANITIZE=ON -DQUARN_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "$root/build-asan"
