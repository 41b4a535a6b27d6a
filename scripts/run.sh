#!/usr/bin/env bash
# Builds Trackloom and starts it. Without a remembered folder it opens on the sample tracks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
binary="$PWD/build/default/window/trackloom"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Trackloom needs a display: run this from a desktop session, or over 'ssh -X'."
    echo "To try it without one: xvfb-run -a scripts/run.sh"
    exit 2
fi
cd examples/tracks
exec "$binary" "$@"
