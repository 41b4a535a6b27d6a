#!/usr/bin/env bash
# Builds the Debian package from a built tree into a temporary folder and checks it: its name,
# the files it holds (the stripped programs, desktop entry, metainfo, icons, manual pages,
# copyright and changelog), its control fields with the libraries found by dpkg-shlibdeps, and,
# when lintian is installed, that lintian reports no error.
# Usage: check_package.sh BUILD_DIR VERSION with-cli|without-cli
set -euo pipefail
build_dir=$1
version=$2
with_cli=$3
id=org.example.Trackloom

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# Under pipefail a reader that stops early (head, grep -q) can fail the writer with SIGPIPE when
# the machine is busy, so every text is read whole before it is searched.
first_line() {
    printf '%s\n' "${1%%$'\n'*}"
}

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
arch=$(dpkg --print-architecture)
deb="$work/out/trackloom_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

programs=(trackloom)
[ "$with_cli" = with-cli ] && programs+=(trackloom-cli)
expected=(
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/icons/hicolor/48x48/apps/$id.png
    usr/share/doc/trackloom/copyright
    usr/share/doc/trackloom/changelog.gz
)
for program in "${programs[@]}"; do
    expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
done

# Exactly these files, nothing else (no test or benchmark, nothing outside /usr).
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    fail "the package does not hold exactly the expected files"
fi
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }')
grep -qvx root/root <<<"$owners" && fail "a file not owned by root"

dpkg-deb -x "$deb" "$work/root"
for program in "${programs[@]}"; do
    [ -x "$work/root/usr/bin/$program" ] || fail "$program is not executable"
    grep -q ', stripped' <<<"$(file "$work/root/usr/bin/$program")" || fail "$program is not stripped"
    gzip -t "$work/root/usr/share/man/man1/$program.1.gz" || fail "$program.1.gz is not gzip"
done
first_line "$(cat "$work/root/usr/share/doc/trackloom/copyright")" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
first_line "$(zcat "$work/root/usr/share/doc/trackloom/changelog.gz")" |
    grep -q "^trackloom ($version) " || fail "the changelog's last entry is not $version"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = trackloom ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = editors ] || fail "Section: $(field Section)"
grep -q '^[^<]\+ <[^@>]\+@[^>]\+>$' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
first_line "$(field Description)" | grep -q . || fail "no Description"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long Description"
# The libraries the program links, as dpkg-shlibdeps found them.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\(^\|, \)$library (>= " <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done

if command -v lintian >/dev/null; then
    # Errors fail the check; warnings and notes are shown.
    lintian --fail-on error "$deb" ||
        fail "lintian reports errors"
else
    echo "lintian is not installed: its check was skipped"
fi
echo "package $(basename "$deb") holds what it should"
