#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metainfo with the freedesktop validators, and that
# `cmake --install` puts the binary, both files, both icons and the manual page where a desktop
# and man look for them. The metainfo's release is the project's version.
# Usage: check_desktop_files.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1
build_dir=$2
version=$3
id=org.example.Trackloom

desktop-file-validate "$source_dir/data/$id.desktop"
appstreamcli validate --no-net "$build_dir/data/$id.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Naming the (only) component keeps the build folder's install_manifest.txt, which lists what
# the user installed, as it was.
cmake --install "$build_dir" --prefix "$prefix" --component Unspecified >/dev/null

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
expect share/man/man1/trackloom.1.gz
[ "$failed" -eq 0 ] || exit 1

[ -x "$prefix/bin/trackloom" ] || { echo "bin/trackloom is not executable"; exit 1; }
# The entry launches the installed binary on the folder it is given, and names the installed icon.
grep -qx "Exec=trackloom %f" "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
# The icon that is installed as 48x48 is one.
grep -q "PNG image data, 48 x 48" <<<"$(file "$prefix/share/icons/hicolor/48x48/apps/$id.png")"
# The metainfo launches the entry that is installed.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
# The manual page reads without a warning and names this version.
page="$prefix/share/man/man1/trackloom.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "trackloom.1: $warnings"; exit 1; }
# Read whole first: under pipefail, grep -q stopping early could fail zcat with SIGPIPE.
grep -q "^\.TH TRACKLOOM 1 .*\"Trackloom $version\"" <<<"$(zcat "$page")"
desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "desktop files valid and installed"
