#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way a distribution does, twice, from two copies of the checkout
# in different folders made under different umasks, with the same SOURCE_DATE_EPOCH, and checks:
# both builds give the same bytes; the package holds exactly what it should with the version of
# CMakeLists.txt; lintian -I --pedantic finds nothing that is not overridden; hardening-check
# passes both programs. The checkout is never written to: the copies and the packages live in
# OUT_DIR, where the package test that installs it finds the package.
# Usage: build_debian_package.sh SOURCE_DIR VERSION OUT_DIR
set -euo pipefail
source_dir=$(realpath "$1")
version=$2
out=$3
id=org.example.Trackloom
jobs=${TRACKLOOM_PACKAGE_JOBS:-4}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

# The files git tracks, as a checkout holds them (uncommitted edits to them included, so that a
# change can be tried before it is committed), taken once so that both builds see the same.
snapshot="$out/checkout"
mkdir -p "$snapshot"
(cd "$source_dir" && git ls-files -z | xargs -0 cp --parents -t "$snapshot")

# build_in FOLDER UMASK: the package built in a fresh copy of the checkout made in FOLDER under
# that umask, beside its log, build.log.
build_in() {
    local folder=$1 mask=$2
    local log
    log="$(dirname "$folder")/build.log"
    mkdir -p "$(dirname "$folder")"
    (
        umask "$mask"
        cp -r "$snapshot" "$folder"
        cd "$folder"
        DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b
    ) >"$log" 2>&1 || { tail -n 60 "$log" >&2; fail "dpkg-buildpackage failed in $folder"; }
}

epoch=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH=$epoch
changelog_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "debian/changelog is at $changelog_version, CMakeLists.txt at $version"

first="$out/first/trackloom"
second="$out/second/elsewhere/trackloom-$version"
build_in "$first" 0022
build_in "$second" 0077

arch=$(dpkg --print-architecture)
deb="$out/first/trackloom_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$out/first")"

# Reproducible: every package of the second build has the bytes of the first's.
for package in "$out"/first/*.deb; do
    other="$out/second/elsewhere/$(basename "$package")"
    [ -f "$other" ] || fail "the second build made no $(basename "$package")"
    if ! cmp -s "$package" "$other"; then
        diff <(dpkg-deb -c "$package") <(dpkg-deb -c "$other") >&2 || true
        fail "$(basename "$package") differs between the two builds"
    fi
done
echo "both builds gave the same bytes"

programs=(trackloom trackloom-cli)
expected=(
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/doc/trackloom/copyright
    usr/share/doc/trackloom/changelog.gz
    usr/share/doc/trackloom/NEWS.gz
    usr/share/lintian/overrides/trackloom
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for program in "${programs[@]}"; do
    expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
done
while IFS= read -r sample; do
    expected+=("usr/share/trackloom/examples/$sample")
done < <(cd "$source_dir/examples/tracks" && find . -type f -printf '%P\n')

# Exactly these files, nothing else (no test or benchmark, nothing outside /usr).
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    fail "the package does not hold exactly the expected files"
fi

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
# The libraries the programs link, as dpkg-shlibdeps found them.
depends=$(field Depends)
for library in libacl1 libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\(^\|, \)$library (>= " <<<"$depends" || fail "Depends lacks $library: $depends"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"
# Every icon is the size its folder says.
for size in 16 24 32 48 64 128 256; do
    grep -q "PNG image data, $size x $size" <<<"$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" ||
        fail "the ${size}x${size} icon is not $size pixels square"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the installed metainfo is not valid"
desktop-file-validate "$root/usr/share/applications/$id.desktop" ||
    fail "the installed desktop entry is not valid"

# Debian's flags reached both programs. This toolchain's C start files carry no control-flow
# marking, so no program of Debian 12 can have it; everything else is required.
hardening-check --nocfprotection "${programs[@]/#/$root/usr/bin/}" ||
    fail "hardening-check"

# No error, warning, note or pedantic remark that is not overridden with its reason.
lintian -I --pedantic --fail-on error,warning,info,pedantic "$out/first/trackloom_${version}_${arch}.changes" ||
    fail "lintian"
echo "package $(basename "$deb") is reproducible, hardened, lintian-clean and holds what it should"
