#!/usr/bin/env bash
# Checks the desktop files of an installed tree as one chain, from a project file to the
# program: the menu entry is shown in the menu (it has Categories, no NoDisplay nor Hidden, no
# OnlyShowIn nor NotShowIn), not in a terminal, and its Exec and TryExec are the installed
# program winqu2017 (which answers --version), Exec handing it the file opened; its MimeType is
# the type that the MIME file defines, which claims the names *.qn8d and *.qnd alone, in any
# case; its Icon and the type's icon are installed in the hicolor tree at every size the
# program's icons are made in (QUARN_ICON_SIZES of CMakeLists.txt) and as SVG, every picture a
# whole PNG of its folder's size or an SVG picture; a .qn8d and a .qnd file (by name, in any
# case, and a project by its content) get that type and a text file does not, and the type's
# default is the entry; the software centres' description is named after its id, is valid
# (appstreamcli validate, and validate-tree on the whole tree, without a warning) and names
# the entry, the type and installed programs. Then it runs what a user runs from the tree: the
# installed quarn on an installed example copied to a folder of its own (completed, its report
# written), the entry's Exec line on a copied project (the program, offscreen, still running
# after a few seconds, then ended), and the program on an X server (Xvfb), whose windows'
# class is the entry's StartupWMClass when it has one.
# Usage: scripts/check-desktop-files.sh ROOT [PREFIX]   (the tree installed with DESTDIR=ROOT
# and the prefix PREFIX, default /usr; ROOT may be / or empty for a live prefix)
set -euo pipefail
root=${1%/}
prefix=${2:-/usr}
tree="$root$prefix"
share="$tree/share"
entry="$share/applications/quarn.desktop"
mime="$share/mime/packages/quarn.xml"
id=invalid.quarn.winqu2017
metainfo="$share/metainfo/$id.metainfo.xml"
gui=winqu2017
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-desktop-files: $*" >&2; exit 1; }
source_root=$(cd "$(dirname "$0")/.." && pwd)

for f in "$entry" "$mime" "$metainfo"; do
  [ -s "$f" ] || fail "not installed: $f"
done
desktop-file-validate "$entry" || fail "the menu entry is not valid: $entry"
xmllint --noout "$mime" || fail "the MIME file is not valid XML: $mime"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# Shown in the menu, in every desktop's, as a window of its own.
for field in NoDisplay Hidden Terminal; do
  value=$(key "$field")
  [ -z "$value" ] || [ "$value" = false ] || fail "the menu entry has $field=$value"
done
[ -n "$(key Categories)" ] || fail "the menu entry has no Categories: no menu shows it"
for field in OnlyShowIn NotShowIn; do
  value=$(key "$field")
  [ -z "$value" ] || fail "the menu entry has $field=$value: it is not shown in the menus of every desktop"
done

# The program the entry starts: a bare name is the program in the tree's bin/.
for field in Exec TryExec; do
  command=$(key "$field")
  program=${command%% *}
  [ -n "$program" ] || fail "the menu entry has no $field"
  case "$program" in
    /*) installed="$root$program" ;;
    *) installed="$tree/bin/$program" ;;
  esac
  [ -f "$installed" ] && [ -x "$installed" ] ||
    fail "the menu entry's $field names $program, which is not an installed program ($installed)"
  [ "$(basename "$program")" = "$gui" ] || fail "the menu entry's $field starts $program, not the program $gui"
  # The installed program itself (not an empty or foreign file of its name), without a display.
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$installed" --version 2>/dev/null) || version=""
  case "$version" in
    "$gui (QUARN) "*) ;;
    *) fail "the menu entry's $field program $installed does not answer --version as $gui (it said: ${version:-nothing})" ;;
  esac
done
# A file opened from the file manager reaches the program: Exec hands it over with %f.
case " $(key Exec) " in
  *" %f "*) ;;
  *) fail "the menu entry's Exec ($(key Exec)) hands the program no file (%f): a project opened from the file manager would start an empty project" ;;
esac

# The type: the one the MIME file defines, and the entry's.
type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime")
[ -n "$type" ] || fail "the MIME file defines no type"
mimetypes=$(key MimeType)
[ -n "$mimetypes" ] || fail "the menu entry has no MimeType"
case ";$mimetypes" in
  *";$type;"*) ;;
  *) fail "the menu entry's MimeType ($mimetypes) is not the type of the MIME file ($type)" ;;
esac

# The icons: every picture whole, the entry's and the type's found by name.
hicolor="$share/icons/hicolor"
while IFS= read -r picture; do
  [ -s "$picture" ] || fail "the icon is empty: $picture"
  folder=$(basename "$(dirname "$(dirname "$picture")")")
  case "$picture" in
    *.png)
      size=${folder%%x*}
      file -b "$picture" | grep -q "^PNG image data, $size x $size," ||
        fail "the icon is not a $folder PNG picture: $picture ($(file -b "$picture"))"
      pngcheck -q "$picture" >"$work/pngcheck.log" 2>&1 ||
        fail "the icon is not a whole PNG picture: $picture ($(head -n 1 "$work/pngcheck.log"))" ;;
    *.svg)
      xmllint --noout "$picture" 2>/dev/null || fail "the icon is not a whole SVG picture: $picture"
      [ "$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*))' "$picture")" = "http://www.w3.org/2000/svg svg" ] ||
        fail "the icon is not an SVG picture: $picture (its root is $(xmllint --xpath 'name(/*)' "$picture"))" ;;
    *) fail "the icon is neither PNG nor SVG: $picture" ;;
  esac
done < <(find "$hicolor" -type f \( -path '*/apps/*' -o -path '*/mimetypes/*' \))
resolves() {  # NAME CONTEXT: a picture of that name in the tree's hicolor theme
  compgen -G "$hicolor/*/$2/$1.png" >/dev/null || compgen -G "$hicolor/*/$2/$1.svg" >/dev/null
}
icon=$(key Icon)
[ -n "$icon" ] && resolves "$icon" apps || fail "the menu entry's Icon ($icon) is no installed icon under $hicolor"
type_icon=$(xmllint --xpath 'string(//*[local-name()="icon"]/@name)' "$mime")
[ -n "$type_icon" ] || type_icon=${type/\//-}
resolves "$type_icon" mimetypes || fail "the type's icon ($type_icon) is no installed icon under $hicolor/*/mimetypes"
# Each at every size the program's icons are made in, and scalable.
sizes=$(sed -n 's/^set(QUARN_ICON_SIZES \(.*\))$/\1/p' "$source_root/CMakeLists.txt")
[ -n "$sizes" ] || fail "no icon sizes (QUARN_ICON_SIZES) in $source_root/CMakeLists.txt"
for pair in "$icon:apps" "$type_icon:mimetypes"; do
  name=${pair%%:*}
  context=${pair#*:}
  for size in $sizes; do
    [ -f "$hicolor/${size}x$size/$context/$name.png" ] ||
      fail "the icon $name is not installed at ${size}x$size: no $hicolor/${size}x$size/$context/$name.png"
  done
  [ -f "$hicolor/scalable/$context/$name.svg" ] || fail "the icon $name is not installed as SVG: no $hicolor/scalable/$context/$name.svg"
done

# A project file by its name and by its content, in a data folder of the tree's files alone.
data="$work/share"
mkdir -p "$data/mime/packages" "$data/applications" "$work/home" "$work/config"
cp "$mime" "$data/mime/packages/"
cp "$entry" "$data/applications/"
update-mime-database "$data/mime" >/dev/null 2>&1 || fail "update-mime-database refused $mime"
update-desktop-database -q "$data/applications" || fail "update-desktop-database refused $entry"
example=$(ls "$share/doc/quarn/examples/"*.qn8d 2>/dev/null | head -n 1)
[ -n "$example" ] || fail "no example project installed in $share/doc/quarn/examples"
mkdir "$work/files"
cp "$example" "$work/files/project.qn8d"
cp "$example" "$work/files/older project.qnd"
cp "$example" "$work/files/no-extension"
printf 'plain text\n' >"$work/files/text.qn8d"
printf 'plain text\n' >"$work/files/text.qnd"
# The names in other cases, looked at after those.
mkdir "$work/cases"
printf 'plain text\n' >"$work/cases/TEXT.QN8D"
printf 'plain text\n' >"$work/cases/Text.Qnd"
mkdir "$work/text"
printf 'plain text\n' >"$work/text/notes.txt"
printf 'plain text\n' >"$work/text/notes"
xdg() {
  env -u XDG_CURRENT_DESKTOP HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      XDG_CONFIG_DIRS="$work/config" XDG_DATA_DIRS="$data" XDG_CURRENT_DESKTOP=GNOME xdg-mime "$@"
}
for f in "$work/files/"* "$work/cases/"*; do
  got=$(xdg query filetype "$f" 2>/dev/null) || got="(none)"
  [ "$got" = "$type" ] || fail "a file named $(basename "$f") gets the type $got, not $type"
done
for f in "$work/text/"*; do
  got=$(xdg query filetype "$f" 2>/dev/null) || got="(none)"
  [ "$got" = text/plain ] || fail "a text file named $(basename "$f") gets the type $got, not text/plain"
done
# The type claims no other names than the project files'.
globs=$(xmllint --xpath '//*[local-name()="glob"]/@pattern' "$mime" 2>/dev/null | sed 's/^ *pattern="\(.*\)"$/\1/' | LC_ALL=C sort | paste -sd ' ')
[ "$globs" = "*.qn8d *.qnd" ] || fail "the MIME file claims the names ${globs:-(none)}, not *.qn8d and *.qnd alone"
default=$(xdg query default "$type" 2>/dev/null) || default=""
[ "$default" = quarn.desktop ] || fail "the default program of $type is '${default}', not the menu entry quarn.desktop"

# The software centres' description: valid, launching the entry, naming the type and the
# installed programs; and valid in the tree, which sees its file name against its id.
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli refused $metainfo"; }
launchable=$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$metainfo")
[ "$launchable" = quarn.desktop ] || fail "the description's launchable ($launchable) is not the menu entry quarn.desktop"
xmllint --xpath '//provides/mediatype/text()' "$metainfo" 2>/dev/null | grep -qxF "$type" ||
  fail "the description does not name the type $type"
while IFS= read -r binary; do
  [ -f "$tree/bin/$binary" ] && [ -x "$tree/bin/$binary" ] ||
    fail "the description names the program $binary, which is not installed ($tree/bin/$binary)"
done < <(xmllint --xpath '//provides/binary/text()' "$metainfo" 2>/dev/null)
appstreamcli validate-tree --no-net "$tree" >"$work/appstream-tree.log" 2>&1 &&
  grep -qxF "$(basename "$metainfo")" "$work/appstream-tree.log" && ! grep -q '^ *[EW]: ' "$work/appstream-tree.log" ||
  { cat "$work/appstream-tree.log" >&2
    fail "appstreamcli validate-tree refused $tree: $(sed -n 's/^ *\([EW]: \)/\1/p' "$work/appstream-tree.log" | head -n 1)"; }

# What a user runs from the tree, in a home and a folder of projects of their own: the
# installed quarn on an installed example copied there.
user="$work/user"
mkdir -p "$user/home" "$user/config" "$user/projects"
cp "$example" "$user/projects/example.qn8d"
as_user() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$user/home" XDG_CONFIG_HOME="$user/config" "$@"
}
status=0
(cd "$user/projects" && as_user timeout 120 "$tree/bin/quarn" example.qn8d >"$work/quarn.log" 2>&1) || status=$?
if [ $status -ne 0 ] || ! grep -qx '1 of 1 analyses completed\.' "$work/quarn.log" || [ ! -s "$user/projects/example.qn8o" ]; then
  said=$({ grep -m 1 -i 'error\|cannot\|not ' "$work/quarn.log" || tail -n 1 "$work/quarn.log"; } | sed 's/^ *//')
  report=written
  [ -s "$user/projects/example.qn8o" ] || report="not written"
  fail "the installed quarn did not complete the installed example $(basename "$example") (status $status, its report $report; it said: ${said:-nothing})"
fi

# The menu entry's Exec line with a project for its file (as the desktop expands it: %f, %F,
# %u and %U the file, the other field codes nothing): the program starts, offscreen, and is
# still running a few seconds later.
exec_line=$(key Exec)
read -r -a words <<<"$exec_line"
command=()
for word in "${words[@]}"; do
  case "$word" in
    %[fFuU]) command+=("$user/projects/example.qn8d") ;;
    %?) ;;
    *) command+=("$word") ;;
  esac
done
case "${command[0]}" in
  /*) command[0]="$root${command[0]}" ;;
  *) command[0]="$tree/bin/${command[0]}" ;;
esac
# Ends a program started in the background and waits for it.
end_program() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
(cd "$user/projects" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$user/home" XDG_CONFIG_HOME="$user/config" \
   QT_QPA_PLATFORM=offscreen "${command[@]}" >"$work/exec.log" 2>&1) &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
  end_program "$pid"
else
  status=0
  wait "$pid" || status=$?
  fail "the menu entry's Exec line ($exec_line) on a project ended at once with status $status: a double-click would show nothing (it said: $(head -n 1 "$work/exec.log"))"
fi

# The class of the program's windows on an X server: the entry's StartupWMClass names it, so
# that the desktop finds the windows of the entry it started.
wm_class=$(key StartupWMClass)
if [ -n "$wm_class" ]; then
  classes=$(cd "$user/projects" && as_user xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      for window in $(xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
        xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" &&
          xprop -id "$window" WM_CLASS 2>/dev/null | sed -n "s/^WM_CLASS(STRING) = //p"
      done | sort -u >classes
      [ -s classes ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    cat classes
    rm -f classes
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 0' _ "${command[0]}" "$user/projects/example.qn8d") || classes=""
  [ -n "$classes" ] || fail "the program showed no window on an X server, so its window class is unknown (StartupWMClass=$wm_class)"
  # WM_CLASS is the pair "NAME", "CLASS"; the desktop matches StartupWMClass to either.
  found=no
  while IFS= read -r pair; do
    case "$pair" in
      "\"$wm_class\", "*|*", \"$wm_class\"") found=yes ;;
    esac
  done <<<"$classes"
  [ $found = yes ] || fail "the menu entry's StartupWMClass ($wm_class) is not the class of the program's windows ($(paste -sd ' ' <<<"$classes"))"
fi
echo "check-desktop-files: the menu entry, the type, the icons and the description of $tree are one chain, and its programs run"
