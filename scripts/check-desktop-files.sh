#!/usr/bin/env bash
# Checks the desktop files of an installed tree as one chain, from a project file to the
# program: the menu entry is shown in the menu, not in a terminal, and its Exec and TryExec are
# the installed program winqu2017 (which answers --version), Exec handing it the file opened;
# its MimeType is the type that the MIME file defines, which claims the names *.qn8d and *.qnd
# alone; its Icon and the type's icon resolve in the installed hicolor tree, where every
# picture is a whole PNG of its folder's size or an SVG picture; a .qn8d and a .qnd file (by
# name, and a project by its content) get that type and a text file does not, and the type's
# default is the entry; the software centres' description is named after its id, is valid
# (appstreamcli validate, and validate-tree on the whole tree, without a warning) and names
# the entry, the type and installed programs.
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

for f in "$entry" "$mime" "$metainfo"; do
  [ -s "$f" ] || fail "not installed: $f"
done
desktop-file-validate "$entry" || fail "the menu entry is not valid: $entry"
xmllint --noout "$mime" || fail "the MIME file is not valid XML: $mime"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# Shown in the menu, as a window of its own.
for field in NoDisplay Hidden Terminal; do
  value=$(key "$field")
  [ -z "$value" ] || [ "$value" = false ] || fail "the menu entry has $field=$value"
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
mkdir "$work/text"
printf 'plain text\n' >"$work/text/notes.txt"
printf 'plain text\n' >"$work/text/notes"
xdg() {
  env -u XDG_CURRENT_DESKTOP HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      XDG_CONFIG_DIRS="$work/config" XDG_DATA_DIRS="$data" XDG_CURRENT_DESKTOP=GNOME xdg-mime "$@"
}
for f in "$work/files/"*; do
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
echo "check-desktop-files: the menu entry, the type, the icons and the description of $tree are one chain"
