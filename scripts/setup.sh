#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Trackloom needs to build, run and test; quick when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-dev clang-format
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libinih-dev
    xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core fonts-urw-base35
    dbus-daemon at-spi2-core python3-pyatspi
    desktop-file-utils appstream file librsvg2-bin
    git dpkg-dev debhelper devscripts lintian
    libacl1-dev acl
    fuse3 exfatprogs exfat-fuse ntfs-3g dosfstools fusefat
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}"
