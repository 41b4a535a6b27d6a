#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trackloom alone (not the tests and benchmarks) and starts it with the given arguments.
# Without a remembered folder it opens on a copy of the sample tracks in build/samples, made
# again when missing, so that trying things out never changes the checkout's own samples.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
bash scripts/build.sh default trackloom
binary="$PWD/build/default/window/trackloom"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Trackloom needs a display: run this from a desktop session, or over 'ssh -X'."
    echo "To try it without one: xvfb-run -a scripts/run.sh"
    exit 2
fi
samples="$PWD/build/samples"
if [ ! -d "$samples" ]; then
    rm -rf "$samples.new"
    cp -r examples/tracks "$samples.new"
    mv "$samples.new" "$samples"
fi
# The program starts in the samples' folder; a folder given counts from where this was called.
arguments=()
for argument in "$@"; do
    case "$argument" in
    -* | /*) arguments+=("$argument") ;;
    *) arguments+=("$caller/$argument") ;;
    esac
done
cd "$samples"
exec "$binary" ${arguments[@]+"${arguments[@]}"}
