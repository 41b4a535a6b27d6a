#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package that build_debian_package.sh made with apt-get on this machine,
# runs both installed programs' --version, then purges the package and checks that nothing of
# it is left. Needs root and a machine where the package is not installed already (a user's own
# copy is never touched); otherwise it is skipped with the reason (exit status 77).
# Usage: install_debian_package.sh OUT_DIR VERSION
set -euo pipefail
out=$(realpath "$1")
version=$2
skipped=77

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
skip() {
    echo "SKIPPED: $*" >&2
    exit "$skipped"
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "no apt-get on this machine"
deb="$out/first/trackloom_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package at $deb: build it first (the debian_package test)"

# The same lock as every other package change of the project's scripts, and a wait for dpkg's.
exec 9>/tmp/trackloom-apt.lock
flock 9
status() {
    dpkg-query -W -f='${db:Status-Abbrev}' trackloom 2>/dev/null || true
}
case "$(status)" in
"" | "un "* | "pn "*) ;;
*) skip "trackloom is already installed here ($(status)); it is left alone" ;;
esac

apt=(apt-get -y -qq -o DPkg::Lock::Timeout=300 --no-install-recommends)
installed=0
cleanup() {
    [ "$installed" -eq 1 ] && DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge trackloom >/dev/null 2>&1
    true
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$deb" >"$out/install.log" 2>&1 ||
    { cat "$out/install.log" >&2; fail "apt-get install"; }
installed=1
[ "$(status)" = "ii " ] || fail "not installed after apt-get install: $(status)"

for program in trackloom trackloom-cli; do
    first_line=$(env -u DISPLAY -u WAYLAND_DISPLAY "/usr/bin/$program" --version)
    first_line=${first_line%%$'\n'*}
    [ "$first_line" = "$program $version" ] || fail "$program --version says '$first_line'"
done
[ -f /usr/share/trackloom/examples/Harbour/Harbour.inf ] || fail "the sample tracks are missing"

mapfile -t files < <(dpkg -L trackloom)
DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge trackloom >"$out/purge.log" 2>&1 ||
    { cat "$out/purge.log" >&2; fail "apt-get purge"; }
installed=0

# Nothing left: no file of the package, no folder of its own, no record in dpkg's database.
left=()
for file in "${files[@]}"; do
    if [ -e "$file" ] && [ ! -d "$file" ]; then
        left+=("$file")
    fi
done
for folder in /usr/share/trackloom /usr/share/doc/trackloom; do
    [ -e "$folder" ] && left+=("$folder")
done
# The caches that the install's triggers rebuilt no longer name the program.
for cache in /usr/share/icons/hicolor/icon-theme.cache /usr/share/applications/mimeinfo.cache; do
    if [ -f "$cache" ] && grep -qaF org.example.Trackloom "$cache"; then
        left+=("org.example.Trackloom in $cache")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "left after purge: ${left[*]}"
[ -z "$(status)" ] || fail "dpkg still records trackloom: $(status)"
[ ! -e /var/lib/dpkg/info/trackloom.list ] || fail "dpkg's file list of trackloom is left"
echo "installed, ran --version, purged without a trace"
