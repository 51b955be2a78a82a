#!/usr/bin/env bash
# Checks the program as it is installed, from a build folder (default build/): installs it
# into a scratch DESTDIR and, from a working folder outside the build, runs the installed
# quarn on an example and the installed program on another (offscreen, driven by
# tests/installed/program_driver.cpp: Run Analysis, then the two manuals of Help); asks the
# installed commands for --help and --version (without a display); checks their manual pages
# (scripts/check-man-pages.sh) and the desktop files as one chain (scripts/check-desktop-files.sh),
# also in a live prefix whose desktop caches the installation made; builds the Debian package, checks
# that it holds every installed file and that lintian finds no error nor warning in it.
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
         share/mime/packages/quarn.xml share/metainfo/invalid.quarn.winqu2017.metainfo.xml \
         share/icons/hicolor/scalable/{apps/quarn,mimetypes/application-x-quarn-project}.svg \
         share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/{apps/quarn,mimetypes/application-x-quarn-project}.png \
         share/man/man1/{quarn,winqu2017}.1.gz share/doc/quarn/{changelog.gz,copyright} \
         share/doc/quarn/examples/{sand_clay_english,clay_rock_si,belled_clay_design_load,gravels_multiple_lengths}.qn8d; do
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

# Without its library the installed quarn names the library where it was installed (the
# library is put back for the checks below, which run quarn from the tree).
mv "$dest$library" "$work/library"
status=0
(cd "$work/run" && "$prefix/bin/quarn" sand_clay_english.qn8d >"$work/quarn-nolib.log" 2>&1) || status=$?
[ $status -eq 1 ] && grep -qF "error code = $dest$library: cannot open shared object file" "$work/quarn-nolib.log" ||
  { cat "$work/quarn-nolib.log" >&2; fail "without its library the installed quarn ended with $status and no clear message"; }
mv "$work/library" "$dest$library"

# The commands' options, without a display, and their manual pages.
for program in quarn winqu2017; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version) ||
    fail "$program --version failed"
  [ "$version" = "$program (QUARN) $(sed -n 's/^project(QUARN VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] ||
    fail "$program --version said: $version"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help | grep -q "^usage: $program " ||
    fail "$program --help gives no usage"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --no-such-option >/dev/null 2>&1 || status=$?
  [ $status -eq 2 ] || fail "$program refused an unknown option with status $status, not 2"
done
bash "$root/scripts/check-man-pages.sh" "$dest" /usr >/dev/null

# The desktop files as one chain, as installed into the package's tree.
bash "$root/scripts/check-desktop-files.sh" "$dest" /usr >/dev/null

# Installed into a live prefix, the installation makes the desktop's caches of that prefix:
# a project file has its type and the program as its default without another step.
live="$work/live"
cmake --install "$build" --prefix "$live" >"$work/live.log" 2>&1 || { cat "$work/live.log" >&2; fail "the install into $live failed"; }
for cache in mime/mime.cache applications/mimeinfo.cache icons/hicolor/icon-theme.cache; do
  [ -s "$live/share/$cache" ] || { cat "$work/live.log" >&2; fail "the install into a live prefix made no $live/share/$cache"; }
done
grep -q "Refreshed: $live/share/mime" "$work/live.log" || fail "the install into a live prefix did not say it refreshed the MIME database"
mkdir "$work/live-home"
# The type of a project file, as the desktop's file manager finds it (GLib's gio; xdg-mime asks
# it in a GNOME, Xfce, MATE, Cinnamon or LXDE session).
project="$live/share/doc/quarn/examples/clay_rock_si.qn8d"
type=$(HOME="$work/live-home" XDG_DATA_HOME="$work/live-home" XDG_DATA_DIRS="$live/share" \
       gio info -a standard::content-type "$project" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-quarn-project ] || fail "after the install into a live prefix gio gives $type"
type=$(HOME="$work/live-home" XDG_DATA_HOME="$work/live-home" XDG_DATA_DIRS="$live/share" XDG_CURRENT_DESKTOP=GNOME \
       xdg-mime query filetype "$project")
[ "$type" = application/x-quarn-project ] || fail "after the install into a live prefix xdg-mime gives $type"
default=$(HOME="$work/live-home" XDG_DATA_HOME="$work/live-home" XDG_CONFIG_HOME="$work/live-home" XDG_CONFIG_DIRS="$work/live-home" \
          XDG_DATA_DIRS="$live/share" xdg-mime query default application/x-quarn-project)
[ "$default" = quarn.desktop ] || fail "after the install into a live prefix the default program of a project is '$default'"
bash "$root/scripts/check-desktop-files.sh" "" "$live" >/dev/null

# The Debian package holds every installed file.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/quarn_*.deb)
dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|' >"$work/contents"
while IFS= read -r file; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done <"$work/installed"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package depends on no Qt: $(dpkg-deb --field "$deb" Depends)"
# As the distribution's own packages: no error and no warning, also at the pedantic level.
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in $(basename "$deb")"; }
echo "check-install: the installed program, the desktop files and the package $(basename "$deb") are in order"
