#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine (as root), when missing.
set -euo pipefail
packages=(cmake ninja-build g++ make pkg-config libgtest-dev libgmock-dev
          qt6-base-dev libqt6opengl6-dev libxlsxwriter-dev libjpeg-dev
          xvfb xauth fonts-dejavu-core fonts-liberation libgl1-mesa-dri libglu1-mesa-dev
          unzip poppler-utils clang libclang-rt-14-dev libbenchmark-dev
          pandoc weasyprint qpdf
          desktop-file-utils libxml2-utils shared-mime-info xdg-utils libglib2.0-bin dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
