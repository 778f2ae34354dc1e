#!/usr/bin/env bash
# Checks what a desktop reads of an installed tree: the desktop entry and the metainfo pass
# their validators, name the same id and the program, and every icon size is there at its size.
#   desktop_files_test.sh ROOT      (ROOT/usr is the installed prefix)
set -euo pipefail
root=$1
id=example.morvath.Filesplit
share=$root/usr/share
fail() { echo "FAIL: $*"; exit 1; }

entry=$share/applications/$id.desktop
desktop-file-validate "$entry"
# The windows' WM_CLASS is the program's name (tests/app/window_manager_test.sh reads it).
for key in 'Name=Varnek Filesplit' 'Name[zh_CN]=Varnek文件分割器' 'Exec=filesplit %f' "Icon=$id" \
  'StartupWMClass=filesplit' 'Terminal=false' 'Categories=Utility;'; do
  grep -qxF "$key" "$entry" || fail "$entry lacks '$key'"
done
! grep -q '^MimeType=' "$entry" || fail "$entry claims file types, but the program splits any file"

# The entry that a file manager runs on a JoinFile.bat: in no menu, for the type the MIME package
# gives the batch file.
join_entry=$share/applications/$id.Join.desktop
desktop-file-validate "$join_entry"
for key in 'Name=Join the pieces' 'Exec=filesplit --join %f' "Icon=$id" 'NoDisplay=true' \
  'MimeType=application/x-filesplit-join-batch;'; do
  grep -qxF "$key" "$join_entry" || fail "$join_entry lacks '$key'"
done
mime=$share/mime/packages/$id.xml
grep -qF '<mime-type type="application/x-filesplit-join-batch">' "$mime" ||
  fail "$mime types no join batch"

# validate-tree also checks that the metainfo's launchable names a desktop entry of the tree.
appstreamcli validate-tree --no-net "$root"
metainfo=$share/metainfo/$id.metainfo.xml
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo names another id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"

for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$id.png
  file "$icon" | grep -qF "PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
# The larger sizes are the 32 px picture with every pixel made a square of pixels, not blurred:
# shrunk back by taking one pixel of each square, each gives the 32 px picture again.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
small=$share/icons/hicolor/32x32/apps/$id.png
for size in 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$id.png
  convert "$icon" -sample 32x32 "PNG32:$work/shrunk.png"
  difference=$(compare -metric AE "$small" "$work/shrunk.png" null: 2>&1) ||
    fail "$icon is not the 32 px picture enlarged ($difference pixels differ)"
done
# The scalable icon is drawn on the picture's own grid: rendered at 32 px it is the 32 px picture
# but for the few pixels of the folded corner's slanted edge.
svg=$share/icons/hicolor/scalable/apps/$id.svg
rsvg-convert -w 32 -h 32 "$svg" -o "$work/svg.png"
difference=$(compare -metric AE -fuzz 10% "$small" "$work/svg.png" null: 2>&1) || true
[[ $difference =~ ^[0-9]+$ ]] && ((difference <= 16)) ||
  fail "$svg drawn at 32 px is not the 32 px picture ($difference pixels differ)"
echo "desktop entry, metainfo and icons: ok"
