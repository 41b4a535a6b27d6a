#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's answers to --help, --version and a wrong command line, with no display at all:
# each prints where it should and exits with its status, and no window is tried (without a
# display that would abort the program). A start that needs a window says that it has none.
# Usage: command_line_without_display.sh PATH_TO_TRACKLOOM VERSION
set -euo pipefail
binary=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    for stream in out err; do
        [ -s "$work/$stream" ] && { echo "std$stream:" >&2; cat "$work/$stream" >&2; }
    done
    exit 1
}

# run EXPECTED_STATUS ARGUMENT...: runs the program without a display in a private home.
run() {
    local expected=$1 status=0
    shift
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" timeout 30 "$binary" "$@") >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -eq "$expected" ] || fail "trackloom $*: status $status, not $expected"
}

holds() {
    grep -qF -- "$2" "$work/$1" || fail "std$1 lacks '$2'"
}

empty() {
    [ ! -s "$work/$1" ] || fail "std$1 is not empty"
}

for help in --help -h; do
    run 0 "$help"
    holds out "Usage: $binary [options] [FOLDER]"
    holds out "--version"
    empty err
done

for option in --version -v; do
    run 0 "$option"
    [ "$(head -n 1 "$work/out")" = "trackloom $version" ] || fail "first line of $option"
    holds out "GNU GPL version 3 or later"
    empty err
done

# Output that cannot be written is a failure a script sees, not a silent success.
for option in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" timeout 30 "$binary" "$option" >/dev/full \
        2>"$work/err" || status=$?
    [ "$status" -ne 0 ] || fail "trackloom $option >/dev/full: status 0"
    holds err "trackloom: cannot write the output: No space left on device"
done

run 2 --bogus
empty out
holds err "trackloom: Unknown option 'bogus'."
holds err "Usage: $binary [options] [FOLDER]"

run 2 "$work" "$work"
empty out
holds err "only one folder"

# Asked for its window without a display, it says so plainly instead of aborting; a folder
# that does not exist is still said first.
run 1
empty out
holds err "trackloom: no display: set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run"
run 1 "$work/missing"
holds err "missing: no such folder"
holds err "no display:"

# Nothing ran far enough to remember a folder.
[ ! -e "$work/config/Trackloom" ] || fail "a settings file was written"

# A platform of Qt's that needs no display starts the program as usual: it is still running
# when stopped.
status=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" timeout 5 "$binary") >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || fail "with QT_QPA_PLATFORM=offscreen it ended with status $status"
echo "command line answered without a display"
