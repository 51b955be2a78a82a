#!/usr/bin/env bash
# scripts/check-desktop-files.sh and scripts/check-man-pages.sh against faults put into a
# scratch copy of the installed tree: the build installed as it is passes, and each fault
# below fails them with its own message. Usage: desktop_files_faults.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
check() { bash "$root/scripts/check-desktop-files.sh" "$1" /usr && bash "$root/scripts/check-man-pages.sh" "$1" /usr; }
check "$work/installed" >"$work/pristine.log" 2>&1 || { cat "$work/pristine.log"; echo "FAIL: the pristine tree"; exit 1; }

# name | what is done in the tree's share folder ($s) | what the check must say
faults=(
  "Exec names no program|sed -i 's/^Exec=winqu2017/Exec=winqu2016/' \$s/applications/quarn.desktop|Exec names winqu2016, which is not an installed program"
  "TryExec names no program|sed -i 's/^TryExec=.*/TryExec=\/opt\/quarn\/winqu2017/' \$s/applications/quarn.desktop|TryExec names /opt/quarn/winqu2017"
  "MimeType of another type|sed -i 's:^MimeType=.*:MimeType=application/x-quarn-projekt;:' \$s/applications/quarn.desktop|is not the type of the MIME file (application/x-quarn-project)"
  "MimeType missing|sed -i '/^MimeType=/d' \$s/applications/quarn.desktop|the menu entry has no MimeType"
  "Icon names no icon|sed -i 's/^Icon=.*/Icon=quarn-shaft/' \$s/applications/quarn.desktop|Icon (quarn-shaft) is no installed icon"
  "glob of .qn8d wrong|sed -i 's/\"\\*\\.qn8d\"/\"*.qn8\"/' \$s/mime/packages/quarn.xml|a file named text.qn8d gets the type"
  "glob of .qnd missing|sed -i '/\"\\*\\.qnd\"/d' \$s/mime/packages/quarn.xml|a file named text.qnd gets the type"
  "an icon file empty|: >\$s/icons/hicolor/48x48/apps/quarn.png|the icon is empty: "
  "an icon of another size|cp \$s/icons/hicolor/16x16/apps/quarn.png \$s/icons/hicolor/32x32/apps/quarn.png|is not a 32x32 PNG picture"
  "the type's icon missing|rm \$s/icons/hicolor/*/mimetypes/*|the type's icon (application-x-quarn-project) is no installed icon"
  "description of another entry|sed -i 's/>quarn.desktop</>winqu2017.desktop</' \$s/metainfo/invalid.quarn.winqu2017.metainfo.xml|launchable (winqu2017.desktop) is not the menu entry"
  "Exec without the file|sed -i 's/^Exec=winqu2017 %f$/Exec=winqu2017/' \$s/applications/quarn.desktop|hands the program no file (%f)"
  "Exec starts the command line|sed -i 's/^Exec=winqu2017/Exec=quarn/' \$s/applications/quarn.desktop|Exec starts quarn, not the program winqu2017"
  "entry hidden from the menu|echo NoDisplay=true >>\$s/applications/quarn.desktop|the menu entry has NoDisplay=true"
  "entry in a terminal|sed -i 's/^Terminal=false$/Terminal=true/' \$s/applications/quarn.desktop|the menu entry has Terminal=true"
  "glob claiming every .txt file|sed -i 's:<glob pattern=\"\*\.qnd\"/>:&<glob pattern=\"*.txt\"/>:' \$s/mime/packages/quarn.xml|a text file named notes.txt gets the type application/x-quarn-project"
  "glob of other files|sed -i 's:<glob pattern=\"\*\.qnd\"/>:&<glob pattern=\"*.dat\"/>:' \$s/mime/packages/quarn.xml|claims the names *.dat *.qn8d *.qnd, not *.qn8d and *.qnd alone"
  "scalable icon not an SVG|cp \$s/mime/packages/quarn.xml \$s/icons/hicolor/scalable/apps/quarn.svg|the icon is not an SVG picture: "
  "PNG icon cut after its header|head -c 33 \$s/icons/hicolor/48x48/apps/quarn.png >\$s/cut && mv \$s/cut \$s/icons/hicolor/48x48/apps/quarn.png|the icon is not a whole PNG picture: "
  "description of a program not installed|sed -i 's:<binary>quarn</binary>:<binary>quarn2017</binary>:' \$s/metainfo/invalid.quarn.winqu2017.metainfo.xml|names the program quarn2017, which is not installed"
  "description id not its file name|sed -i 's:<id>invalid.quarn.winqu2017</id>:<id>invalid.quarn.program</id>:' \$s/metainfo/invalid.quarn.winqu2017.metainfo.xml|metainfo-filename-cid-mismatch"
  "program an empty script|printf '#!/bin/sh\\n' >\$s/../bin/winqu2017|/usr/bin/winqu2017 does not answer --version as winqu2017"
  "Exec with an option the program refuses|sed -i 's/^Exec=winqu2017 %f$/Exec=winqu2017 --no-such-option %f/' \$s/applications/quarn.desktop|on a project ended at once with status 2"
  "Categories missing|sed -i '/^Categories=/d' \$s/applications/quarn.desktop|the menu entry has no Categories"
  "entry shown in one desktop alone|echo 'OnlyShowIn=KDE;' >>\$s/applications/quarn.desktop|the menu entry has OnlyShowIn=KDE;"
  "glob of .qn8d case-sensitive|sed -i 's:<glob pattern=\"\*\.qn8d\"/>:<glob pattern=\"*.qn8d\" case-sensitive=\"true\"/>:' \$s/mime/packages/quarn.xml|a file named TEXT.QN8D gets the type"
  "the library an empty file|: >\$s/../lib/*/quarn/libQuarn2017_DLL.so|quarn/libQuarn2017_DLL.so: file too short"
  "the library moved out of its folder|mv \$s/../lib/*/quarn/libQuarn2017_DLL.so \$s/../lib/|quarn/libQuarn2017_DLL.so: cannot open shared object file"
  "quarn an empty script|printf '#!/bin/sh\\n' >\$s/../bin/quarn|the installed quarn did not complete the installed example"
  "StartupWMClass of another program|sed -i 's/^StartupWMClass=.*/StartupWMClass=other/' \$s/applications/quarn.desktop|StartupWMClass (other) is not the class of the program's windows"
  "only the 16x16 icons left|find \$s/icons/hicolor -mindepth 1 -maxdepth 1 ! -name 16x16 -exec rm -r {} +|is not installed at 24x24"
  "manual page empty|gzip -9n </dev/null >\$s/man/man1/winqu2017.1.gz|has no NAME line 'winqu2017 - ...'"
)
passed=0
failed=0
for fault in "${faults[@]}"; do
  IFS='|' read -r name action expected <<<"$fault"
  copy="$work/copy"
  rm -rf "$copy"
  cp -a "$work/installed" "$copy"
  (s="$copy/usr/share"; eval "$action") 2>/dev/null || true
  if check "$copy" >"$work/out.log" 2>&1; then
    echo "FAIL: $name: the check passed"
    failed=$((failed + 1))
  elif ! grep -qF -- "$expected" "$work/out.log"; then
    echo "FAIL: $name: the check said: $(tail -n 1 "$work/out.log"); expected: $expected"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "desktop files faults: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
