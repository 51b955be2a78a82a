#!/usr/bin/env bash
# Checks the manual pages of an installed tree: every program in its bin/ has a page in
# share/man/man1 that man shows without a warning, with a NAME line naming the program and a
# SYNOPSIS and a DESCRIPTION.
# Usage: scripts/check-man-pages.sh ROOT [PREFIX]   (the tree installed with DESTDIR=ROOT and
# the prefix PREFIX, default /usr; ROOT may be / or empty for a live prefix)
set -euo pipefail
tree="${1%/}${2:-/usr}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-man-pages: $*" >&2; exit 1; }

programs=$(find "$tree/bin" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | sort)
[ -n "$programs" ] || fail "no program installed in $tree/bin"
for program in $programs; do
  page="$tree/share/man/man1/$program.1.gz"
  [ -s "$page" ] || fail "the program $program has no manual page $page"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page" 2>"$work/warnings" ||
    fail "man cannot show $page"
  [ ! -s "$work/warnings" ] || fail "the manual page $page has faults: $(cat "$work/warnings")"
  # The section headings stand at the start of a line, their text indented below them; the
  # last line is the page's foot.
  sed -i '$d' "$work/page"
  grep -A 1 -x NAME "$work/page" | grep -q "^ \+$program - [^ ]" ||
    fail "the manual page $page has no NAME line '$program - ...'"
  for section in SYNOPSIS DESCRIPTION; do
    grep -A 1 -x "$section" "$work/page" | grep -q '^ \+[^ ]' || fail "the manual page $page has no $section"
  done
done
echo "check-man-pages: the manual pages of $(echo $programs) in $tree are in order"
