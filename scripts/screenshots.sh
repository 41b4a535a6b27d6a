#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of each page of the real window, with a sample track loaded, and of the find
# box with results, for the README.
# Builds nothing: give it a built binary (default build/default/window/trackloom).
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$repo/build/default/window/trackloom}")"
if [ ! -x "$binary" ]; then
    echo "No built program at $binary; build it first (scripts/build.sh)." >&2
    exit 2
fi

work="$(mktemp -d)"
# The browser shows the samples' path, so give them a short, fixed one.
samples=/tmp/trackloom-samples
xvfb_pid=""
app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work" "$samples"
}
trap cleanup EXIT

rm -rf "$samples"
mkdir -p "$samples"
cp -r "$repo/examples/tracks" "$samples/tracks"
mkdir -p "$work/config/Trackloom"
printf '[Current]\nFolder=%s\n' "$samples/tracks" >"$work/config/Trackloom/Trackloom.conf"

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$binary" &
app_pid=$!
window="$(timeout 30 xdotool search --sync --name '^Trackloom$' | head -n 1)"

# Pixel centres of the option buttons and of Exit, at 15 twips a pixel.
twips_to_pixels() { echo $(( $1 / 15 )); }
click() {
    xdotool mousemove --window "$window" "$(twips_to_pixels "$1")" "$(twips_to_pixels "$2")" click 1
    sleep 0.5
}

sleep 1
# A click on the empty part of the folder list gives it the keyboard; Down picks the first track.
click $(( 45 + 1387 )) $(( 480 + 5200 ))
xdotool key Down
sleep 0.5

pages=(name light fog attributes)
for i in 0 1 2 3; do
    click $(( 2880 + 1080 * i + 487 )) 247
    import -window "$window" "$repo/docs/${pages[$i]}.png"
    echo "docs/${pages[$i]}.png"
done

# The find box over the folder list, with the tracks whose folder, name or author holds "ar",
# beside the Name page.
click $(( 2880 + 487 )) 247
xdotool key --window "$window" ctrl+f
sleep 0.5
xdotool type --window "$window" --delay 100 ar
sleep 1
import -window "$window" "$repo/docs/find.png"
echo "docs/find.png"
xdotool key --window "$window" Escape
sleep 0.5

click $(( 8040 + 607 )) $(( 6240 + 187 ))
timeout 10 tail --pid="$app_pid" -f /dev/null
app_pid=""
