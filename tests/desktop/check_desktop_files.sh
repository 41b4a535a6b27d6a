#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metainfo with the freedesktop validators, and that
# `cmake --install` puts the binary, both files and both icons where a desktop looks for them.
# Usage: check_desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
id=org.example.Trackloom

desktop-file-validate "$source_dir/data/$id.desktop"
appstreamcli validate --no-net "$source_dir/data/$id.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failed=0
expect() {
    if [ ! -s "$prefix/$1" ]; then
        echo "not installed: $1"
        failed=1
    fi
}
expect bin/trackloom
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/icons/hicolor/scalable/apps/$id.svg
expect share/icons/hicolor/48x48/apps/$id.png
[ "$failed" -eq 0 ] || exit 1

[ -x "$prefix/bin/trackloom" ] || { echo "bin/trackloom is not executable"; exit 1; }
# The entry launches the installed binary and names the installed icon.
grep -qx "Exec=trackloom" "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
# The icon that is installed as 48x48 is one.
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q "PNG image data, 48 x 48"
# The metainfo launches the entry that is installed.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "desktop files valid and installed"
