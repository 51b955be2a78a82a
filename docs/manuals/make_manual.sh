#!/usr/bin/env bash
# Builds a manual of the program as a PDF from its Markdown text:
#   make_manual.sh SOURCE.md OUTPUT.pdf [FIGURES_FOLDER]
# pandoc makes an HTML page (contents with page numbers, the style sheet and the template
# beside this script), weasyprint lays it out on A4 pages: a bookmark for every heading,
# links for the contents and the cross-references, page numbers at the feet; a link to the other
# manual leads to that manual's PDF beside this one, at its heading (manual_links.py, with
# qpdf). Headings get the ids a code host gives them (pandoc's gfm_auto_identifiers, for
# example "16-projects-new-open-save"), so that one link works in the PDF, in the program's
# window and on a code host. The figures are
# read as figures/NAME.png from FIGURES_FOLDER, by default the folder figures beside this
# script (the pictures kept with the manuals).
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: make_manual.sh SOURCE.md OUTPUT.pdf [FIGURES_FOLDER]" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
source="$1"
output="$2"
for tool in pandoc weasyprint qpdf fix-qdf python3; do
  command -v "$tool" >/dev/null || { echo "make_manual.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
figures="${3:-$here/figures}"
if [ -d "$figures" ]; then
  ln -s "$(cd "$figures" && pwd)" "$work/figures"
fi
pandoc --from markdown-smart+gfm_auto_identifiers --to html5 --standalone \
       --template "$here/manual.html" --lua-filter "$here/manual.lua" \
       --toc --toc-depth 3 --metadata pagetitle="$(basename "$output" .pdf)" \
       --output "$work/manual.html" "$source"
cp "$here/manual.css" "$work/manual.css"
weasyprint --quiet "$work/manual.html" "$work/laid-out.pdf"
python3 "$here/manual_links.py" "$work/laid-out.pdf" "$output.tmp"
mv -f "$output.tmp" "$output"
