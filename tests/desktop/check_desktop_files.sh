#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop entry and the AppStream metainfo with the freedesktop validators, and that
# `cmake --install` puts the binary, both files, the icons at every size, the manual pages and the
# sample tracks where a desktop, man and the program look for them. The metainfo's release, with
# its notes, and the NEWS file's first entry are the project's version.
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
for size in 16 24 32 48 64 128 256; do
    expect share/icons/hicolor/${size}x${size}/apps/$id.png
done
expect share/man/man1/trackloom.1.gz
expect share/man/man1/trackloom-cli.1.gz
for sample in $(cd "$source_dir/examples/tracks" && find . -type f -printf '%P\n'); do
    expect "share/trackloom/examples/$sample"
done
[ "$failed" -eq 0 ] || exit 1

[ -x "$prefix/bin/trackloom" ] || { echo "bin/trackloom is not executable"; exit 1; }
# The entry launches the installed binary on the folder it is given, and names the installed icon.
entry="$prefix/share/applications/$id.desktop"
grep -qx "Exec=trackloom %f" "$entry"
grep -qx "TryExec=trackloom" "$entry"
grep -qx "Icon=$id" "$entry"
# A game's tool, listed with the sports games (racing is one), as a Qt program.
grep -qx "Categories=Game;Qt;SportsGame;" "$entry"
# Each icon is the size its folder says.
for size in 16 24 32 48 64 128 256; do
    grep -q "PNG image data, $size x $size" \
        <<<"$(file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")"
done
# The metainfo launches the entry that is installed.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
metainfo=$(cat "$prefix/share/metainfo/$id.metainfo.xml")
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\">" <<<"$metainfo"
# The release has its notes, and a store can show the program and reach its makers.
[ "$(sed -n "/<release version=\"$version\"/,/<\/release>/p" <<<"$metainfo" | grep -c "<li>")" -gt 0 ]
for tag in '<url type="homepage">https://' '<url type="bugtracker">https://' '<update_contact>' \
    '<screenshot type="default">' '<image type="source" width="'; do
    grep -qF "$tag" <<<"$metainfo" || { echo "the metainfo lacks $tag"; exit 1; }
done
grep -q "^Trackloom $version " "$source_dir/NEWS" || { echo "NEWS has no entry for $version"; exit 1; }
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
    "$prefix/share/metainfo/$id.metainfo.xml"
# Each manual page reads without a warning, names this version and refers to the other.
for pair in trackloom:trackloom-cli trackloom-cli:trackloom; do
    name=${pair%%:*}
    other=${pair#*:}
    page="$prefix/share/man/man1/$name.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$name.1: $warnings"; exit 1; }
    # Read whole first: under pipefail, grep -q stopping early could fail zcat with SIGPIPE.
    source=$(zcat "$page")
    grep -qi "^\.TH $name 1 .*\"Trackloom $version\"" <<<"$source"
    sed -n '/^\.SH SEE ALSO/,$p' <<<"$source" | grep -q "^\.BR ${other//-/\\\\-} (1)" ||
        { echo "$name.1 does not refer to $other(1) under SEE ALSO"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "desktop files valid and installed"
