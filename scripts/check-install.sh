#!/usr/bin/env bash
# Checks the program as it is installed, from a build folder (default build/): installs it
# into a scratch DESTDIR and, from a working folder outside the build, runs the installed
# quarn on an example and the installed program on another (offscreen, driven by
# tests/installed/program_driver.cpp: Run Analysis, then the two manuals of Help); validates the
# desktop entry and the MIME type, asks xdg-mime for the type of the project files, builds
# the Debian package and checks that it holds every installed file.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$dest/usr"
# The installed files, by their names on the target machine.
(cd "$dest" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$work/installed"
users_manual="$prefix/share/doc/quarn/Quarn 2017 Users Manual.pdf"
technical_manual="$prefix/share/doc/quarn/Quarn 2017 Technical Manual.pdf"
for f in bin/winqu2017 bin/quarn "share/doc/quarn/Quarn 2017 Users Manual.pdf" \
         "share/doc/quarn/Quarn 2017 Technical Manual.pdf" share/applications/quarn.desktop \
         share/mime/packages/quarn.xml share/icons/hicolor/scalable/apps/quarn.svg \
         share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/quarn.png; do
  [ -f "$prefix/$f" ] || fail "not installed: /usr/$f"
done
library=$(grep '/quarn/libQuarn2017_DLL.so$' "$work/installed") || fail "the analysis library is not installed"
[ "${library#/usr/bin/}" = "$library" ] || fail "the library is installed beside the program: $library"

# The command line, from a folder of its own.
mkdir "$work/run"
cp "$root/examples/sand_clay_english.qn8d" "$work/run/"
(cd "$work/run" && "$prefix/bin/quarn" sand_clay_english.qn8d >"$work/quarn.log" 2>&1) ||
  { cat "$work/quarn.log" >&2; fail "the installed quarn did not complete the example"; }
[ -s "$work/run/sand_clay_english.qn8o" ] || fail "the installed quarn wrote no report"

# The program, offscreen, with its settings in a scratch configuration folder and a stand-in
# document viewer that notes what it was asked to open.
mkdir "$work/gui" "$work/viewer" "$work/config"
cp "$root/examples/clay_rock_si.qn8d" "$work/gui/"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' "$work/opened" > "$work/viewer/xdg-open"
chmod +x "$work/viewer/xdg-open"
status=0
(cd "$work/gui" && PATH="$work/viewer:$PATH" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
   QUARN_DRIVER_LOG="$work/driver.log" LD_PRELOAD="$build/bin/libquarn_program_driver.so" \
   timeout 120 "$prefix/bin/winqu2017" clay_rock_si.qn8d >"$work/gui.log" 2>&1) || status=$?
report() { cat "$work/driver.log" "$work/gui.log" >&2 2>/dev/null || true; fail "$@"; }
[ $status -eq 0 ] || report "the installed program ended with status $status"
grep -q '^box Information: Computations are completed\. ' "$work/driver.log" || report "the installed program's run did not complete"
[ -s "$work/gui/clay_rock_si.qn8o" ] || report "the installed program wrote no report"
grep -qxF "$users_manual" "$work/opened" 2>/dev/null || report "Help > User's Manual did not open $users_manual"
grep -qxF "$technical_manual" "$work/opened" || report "Help > Technical Manual did not open $technical_manual"
grep -qx 'icon 16 24 32 48 64 128 256' "$work/driver.log" || report "the windows do not have the program's icon"
settings="$work/config/Tamrix/QUARN.ini"
grep -qF "File1=$work/gui/clay_rock_si.qn8d" "$settings" 2>/dev/null ||
  report "the recent file is not in the settings file $settings"

# Without its library the installed quarn names the library where it was installed.
rm "$dest$library"
status=0
(cd "$work/run" && "$prefix/bin/quarn" sand_clay_english.qn8d >"$work/quarn-nolib.log" 2>&1) || status=$?
[ $status -eq 1 ] && grep -qF "error code = $dest$library: cannot open shared object file" "$work/quarn-nolib.log" ||
  { cat "$work/quarn-nolib.log" >&2; fail "without its library the installed quarn ended with $status and no clear message"; }

# The menu entry and the project files' type.
desktop-file-validate "$prefix/share/applications/quarn.desktop"
xmllint --noout "$prefix/share/mime/packages/quarn.xml"
mkdir -p "$work/data/mime/packages"
cp "$prefix/share/mime/packages/quarn.xml" "$work/data/mime/packages/"
update-mime-database "$work/data/mime" >/dev/null 2>&1
cp "$root/examples/clay_rock_si.qn8d" "$work/data/no-extension"
for f in "$root/examples/clay_rock_si.qn8d" "$root/tests/fixtures/sampleC_previous_version.qnd" "$work/data/no-extension"; do
  type=$(XDG_DATA_HOME="$work/data" XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$f")
  [ "$type" = application/x-quarn-project ] || fail "xdg-mime gives $type for $f"
done

# The Debian package holds every installed file.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/quarn_*.deb)
dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|' >"$work/contents"
while IFS= read -r file; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done <"$work/installed"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package depends on no Qt: $(dpkg-deb --field "$deb" Depends)"
echo "check-install: the installed program, the desktop files and the package $(basename "$deb") are in order"
