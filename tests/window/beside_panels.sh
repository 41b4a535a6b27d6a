#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# beside_panels.sh PROGRAM [ARGUMENT...]: runs a widget test program on a private X server whose
# desktop keeps strips at the right and the bottom for panels, as a desktop says in its work area,
# so that the screen's free area is smaller than the screen. Skips (77) without the X tools.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
e2e_init "$1"
shift
e2e_start_display
read -r width height < <(xdotool getdisplaygeometry)
# The free area stops 100 pixels before the right edge and 60 before the bottom one.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $((width - 100)), $((height - 60))"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
QT_QPA_PLATFORM=xcb TRACKLOOM_EXPECT_PANELS=1 "$e2e_binary" "$@"
