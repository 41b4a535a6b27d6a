# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the end-to-end tests: a private X server, a private home with its settings,
# a copy of the sample tracks, the real program, and input sent the way a user's would arrive.
# Every wait is bounded; everything started here is stopped again when the test script exits.
# Source it from a test script that runs with `set -euo pipefail`.

e2e_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
e2e_work=""
e2e_xvfb_pid=""
e2e_app_pid=""
e2e_window=""
# Under the sanitizers the program starts and draws several times slower; waits allow for it.
e2e_patience="${TRACKLOOM_E2E_PATIENCE:-60}"

e2e_log() {
    printf '[e2e %s] %s\n' "$(date +%T)" "$*" >&2
}

e2e_fail() {
    e2e_log "FAILED: $*"
    if [ -n "$e2e_work" ] && [ -s "$e2e_work/app.log" ]; then
        e2e_log "program output:"
        tail -n 40 "$e2e_work/app.log" >&2
    fi
    exit 1
}

e2e_cleanup() {
    if [ -n "$e2e_app_pid" ]; then
        kill "$e2e_app_pid" 2>/dev/null || true
        wait "$e2e_app_pid" 2>/dev/null || true
    fi
    if [ -n "$e2e_xvfb_pid" ]; then
        kill "$e2e_xvfb_pid" 2>/dev/null || true
        wait "$e2e_xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "$e2e_work" ]; then
        rm -rf "$e2e_work"
    fi
}

# e2e_init BINARY: a fresh work folder holding the home, the settings and the tracks.
e2e_init() {
    e2e_binary="$(realpath "$1")"
    [ -x "$e2e_binary" ] || e2e_fail "no program at $1"
    e2e_work="$(mktemp -d "${TMPDIR:-/tmp}/trackloom-e2e.XXXXXX")"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    export HOME="$e2e_work/home"
    export XDG_CONFIG_HOME="$e2e_work/config"
    export XDG_RUNTIME_DIR="$e2e_work/runtime"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# Prints the folder of a fresh copy of the sample tracks.
e2e_copy_tracks() {
    cp -r "$e2e_repo/examples/tracks" "$e2e_work/tracks"
    echo "$e2e_work/tracks"
}

e2e_settings_file() {
    echo "$XDG_CONFIG_HOME/Trackloom/Trackloom.conf"
}

# e2e_remember_folder PATH: the folder the program opens on, as a previous run left it.
e2e_remember_folder() {
    mkdir -p "$XDG_CONFIG_HOME/Trackloom"
    printf '[Current]\nFolder=%s\n' "$1" >"$(e2e_settings_file)"
}

# A private X server on a display number it picks itself; under xvfb-run the given display.
e2e_start_display() {
    if command -v Xvfb >/dev/null; then
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
            3>"$e2e_work/display" 2>"$e2e_work/xvfb.log" &
        e2e_xvfb_pid=$!
        local deadline=$((SECONDS + 20))
        until [ -s "$e2e_work/display" ]; do
            kill -0 "$e2e_xvfb_pid" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
            [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Xvfb gave no display number"
            sleep 0.1
        done
        DISPLAY=":$(tr -d '[:space:]' <"$e2e_work/display")"
        export DISPLAY
    elif [ -z "${DISPLAY:-}" ]; then
        e2e_fail "neither Xvfb nor a display (run under xvfb-run -a)"
    fi
    timeout 20 xdotool getdisplaygeometry >/dev/null || e2e_fail "display $DISPLAY does not answer"
    e2e_log "display $DISPLAY"
}

# e2e_start_app [ARGUMENT...]: starts the program from the work folder with the given
# arguments; its output goes to app.log.
e2e_start_app() {
    (cd "$e2e_work" && exec env QT_QPA_PLATFORM=xcb "$e2e_binary" "$@") >"$e2e_work/app.log" 2>&1 &
    e2e_app_pid=$!
    e2e_log "program started, process $e2e_app_pid"
}

e2e_app_running() {
    kill -0 "$e2e_app_pid" 2>/dev/null
}

# The ids of the program's shown windows: the main window and any message box, all titled alike.
e2e_shown_windows() {
    xdotool search --onlyvisible --name '^Trackloom$' 2>/dev/null || true
}

# Waits for the main window, then gives it the keyboard (there is no window manager to do it).
e2e_wait_main_window() {
    local deadline=$((SECONDS + e2e_patience))
    until [ -n "$e2e_window" ]; do
        e2e_app_running || e2e_fail "the program ended before its window showed"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no window within $e2e_patience s"
        e2e_window="$(timeout 2 xdotool search --sync --onlyvisible --name '^Trackloom$' \
            2>/dev/null | head -n 1 || true)"
    done
    e2e_focus "$e2e_window"
    e2e_log "main window $e2e_window"
}

# e2e_start_on_harbour BINARY [ARGUMENT...]: the start every scenario makes: a fresh copy of the
# sample tracks in $tracks, Harbour remembered by a previous run, the program started with the
# given arguments on a display of its own, and its main window shown.
e2e_start_on_harbour() {
    e2e_init "$1"
    shift
    tracks="$(e2e_copy_tracks)"
    e2e_remember_folder "$tracks/Harbour"
    e2e_start_display
    e2e_start_app "$@"
    e2e_wait_main_window
}

e2e_focus() {
    timeout 10 xdotool windowfocus --sync "$1" || e2e_fail "window $1 took no focus"
}

e2e_twips_to_pixels() {
    echo $((($1 + 7) / 15))
}

# Centres of the controls the tests press, in twips inside the client area; the pages start
# at 2880,480.
e2e_centre() {
    case "$1" in
    txtFolder) echo $((2880 + 1080 + 4935 / 2)) $((480 + 1560 + 315 / 2)) ;;
    "editSld(2)") echo $((2880 + 960 + 5175 / 2)) $((480 + 330 + 375 / 2)) ;;
    "optFrames(0)") echo $((2880 + 975 / 2)) $((60 + 375 / 2)) ;;
    "optFrames(1)") echo $((3960 + 975 / 2)) $((60 + 375 / 2)) ;;
    "optFrames(3)") echo $((6120 + 975 / 2)) $((60 + 375 / 2)) ;;
    cmdSave) echo $((120 + 2175 / 2)) $((6240 + 375 / 2)) ;;
    cmdExit) echo $((8040 + 1215 / 2)) $((6240 + 375 / 2)) ;;
    *) e2e_fail "no place known for $1" ;;
    esac
}

# e2e_click NAME: a left click at the centre of a control of the main window.
e2e_click() {
    local centre
    centre="$(e2e_centre "$1")"
    # shellcheck disable=SC2086 # the centre is two numbers
    e2e_click_twips $centre
}

# e2e_click_twips X Y: a left click at a point of the main window's client area, in twips.
e2e_click_twips() {
    local x y
    x="$(e2e_twips_to_pixels "$1")"
    y="$(e2e_twips_to_pixels "$2")"
    # No --sync: it waits for the pointer to move and hangs when the pointer is there already
    # (the same control clicked twice, or in two runs). The server applies the move before the
    # press in any case, as it handles one client's requests in order.
    timeout 10 xdotool mousemove --window "$e2e_window" "$x" "$y" click 1 ||
        e2e_fail "could not click at $x,$y"
}

# Real key events through the X server: Qt ignores the synthetic ones of `type --window`.
e2e_key() {
    timeout 10 xdotool key --delay 20 "$@" || e2e_fail "could not press $*"
}

e2e_type() {
    timeout 30 xdotool type --delay 30 "$1" || e2e_fail "could not type $1"
}

# Waits for a message box over the main window and prints its id.
e2e_wait_message_box() {
    local deadline=$((SECONDS + e2e_patience)) id
    while true; do
        e2e_app_running || e2e_fail "the program ended while a message box was awaited"
        id="$(e2e_shown_windows | grep -vx "$e2e_window" | head -n 1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no message box within $e2e_patience s"
        sleep 0.1
    done
}

# e2e_answer_message_box KEY: answers the message box that is shown with a key, and waits until
# it is gone.
e2e_answer_message_box() {
    local box deadline
    box="$(e2e_wait_message_box)"
    e2e_log "message box $box, answered with $1"
    e2e_focus "$box"
    e2e_key "$1"
    deadline=$((SECONDS + e2e_patience))
    while e2e_shown_windows | grep -qx "$box"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the message box stayed open after $1"
        sleep 0.1
    done
}

# Closes the message box that is shown with its default button.
e2e_accept_message_box() {
    e2e_answer_message_box Return
}

# Waits for the program to end by itself and fails unless it ended with status 0.
e2e_wait_exit() {
    local deadline=$((SECONDS + e2e_patience)) status=0
    while e2e_app_running; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the program did not end within $e2e_patience s"
        sleep 0.1
    done
    wait "$e2e_app_pid" || status=$?
    e2e_app_pid=""
    [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
    e2e_log "program ended"
}

# e2e_expect_bytes FILE EXPECTED_FILE: the file holds exactly the expected bytes.
e2e_expect_bytes() {
    [ -f "$1" ] || e2e_fail "missing file $1"
    if ! cmp -s "$1" "$2"; then
        diff <(od -c "$2") <(od -c "$1") >&2 || true
        e2e_fail "$1 differs from what was expected"
    fi
}

# e2e_expect_listing FOLDER NAME...: the folder holds exactly these names.
e2e_expect_listing() {
    local folder="$1"
    shift
    local actual expected
    actual="$(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)" ||
        e2e_fail "cannot list $folder"
    expected="$(printf '%s\n' "$@" | LC_ALL=C sort)"
    if [ "$actual" != "$expected" ]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        e2e_fail "$folder does not hold the expected names"
    fi
}

# e2e_harbour_written WORLD: the bytes a save writes for the sample track Harbour with its World
# light at the given level. Comment-only and blank lines are gone; each entry stands in the
# program's tab columns after the header, every line ended by CR LF.
e2e_harbour_written() {
    printf '%s\r\n' \
        ';----------------------------' \
        '; Dustwing .INF file structure' \
        ';----------------------------' \
        '' \
        $'NAME\t\t\'Harbour Lights by Mira Olsen\'' \
        $'FARCLIP\t\t6500\t\t\t\t; how far the docks show' \
        $'FOGSTART\t3200' \
        $'FOGCOLOR\t12 18 40' \
        $'VERTFOGSTART\t-20.5' \
        $'VERTFOGEND\t140' \
        $'WORLDRGBPER\t'"$1" \
        $'MODELRGBPER\t60' \
        $'INSTANCERGBPER\t55' \
        $'STARTGRID\t4 2\t\t\t\t; rows and columns' \
        $'SKYBOX\t\tnightclouds' \
        $'CRANES\t\t3'
}
