#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session of a user, then the next one. The program opens on the remembered track
# Harbour. With the keyboard in the folder list the user goes up to the folder of tracks, opens
# it and walks down to Saltflat, which is read; turns its World light on the Light page with the
# keyboard; right-clicks the first row of the Attributes page, chooses "Edit Value" and types a
# new NAME in the input dialog; types a new folder name, presses "Save and Rename", accepts the
# report and presses Exit. The folder and its files carry the new name, the description file
# holds the edits in the program's layout, the other tracks are untouched and the renamed folder
# is remembered. The next run opens on the renamed track: saving it unchanged with Ctrl+S writes
# the very same bytes, so the track was read back exactly as it was saved.
# Usage: pick_edit_rename_restart.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# The ids of the program's shown windows. A pop-up menu carries the program's class but is not
# found by its title.
program_windows() {
    xdotool search --onlyvisible --classname '^trackloom$' 2>/dev/null || true
}

# Prints the id of a shown window of the program other than the given ones, once there is one.
wait_window_besides() {
    local deadline=$((SECONDS + e2e_patience)) id
    while true; do
        e2e_app_running || e2e_fail "the program ended while a window was awaited"
        id="$(program_windows | grep -vxF -f <(printf '%s\n' "$@") | head -n 1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no new window within $e2e_patience s"
        sleep 0.1
    done
}

wait_window_gone() {
    local deadline=$((SECONDS + e2e_patience))
    while program_windows | grep -qx "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "window $1 stayed open"
        sleep 0.1
    done
}

# A right click at a point of the main window's client area, in twips.
right_click_twips() {
    local x y
    x="$(e2e_twips_to_pixels "$1")"
    y="$(e2e_twips_to_pixels "$2")"
    timeout 10 xdotool mousemove --window "$e2e_window" "$x" "$y" click 3 ||
        e2e_fail "could not right-click at $x,$y"
}

# The bytes a save writes for Saltflat with the given NAME and World light.
saltflat_written() {
    printf '%s\r\n' \
        ';----------------------------' \
        '; Dustwing .INF file structure' \
        ';----------------------------' \
        '' \
        $'NAME\t\t'"$1" \
        $'FARCLIP\t\t20000' \
        $'FOGSTART\t15000' \
        $'FOGCOLOR\t250 250 240' \
        $'WORLDRGBPER\t'"$2" \
        $'MODELRGBPER\t100' \
        $'INSTANCERGBPER\t100' \
        $'VERTFOGSTART\t0' \
        $'VERTFOGEND\t50' \
        $'MIRAGE\t\ton\t\t\t\t; heat shimmer on the horizon'
}

e2e_start_on_harbour "$1"

# The folder list holds the folders from / down to Harbour, which is highlighted. A click on
# the list's empty part, under the entries, gives it the keyboard and picks nothing.
e2e_click_twips $((45 + 2775 / 2)) 5200
# Up picks the folder of tracks, which holds no track; Return opens it; each Down then picks
# the next track folder, in the order Harbour, Quarry, Saltflat.
e2e_key Up Return Down Down Down

e2e_click "optFrames(1)"
e2e_click "editSld(2)"
e2e_key End Left Left

# The first row of the list, NAME, sits under the column headers at the top of the list.
e2e_click "optFrames(3)"
right_click_twips $((2880 + 240 + 1050)) $((480 + 360 + 435))
menu="$(wait_window_besides "$e2e_window")"
e2e_log "pop-up menu $menu"
e2e_key Down Return
dialog="$(wait_window_besides "$e2e_window" "$menu")"
e2e_log "input dialog $dialog"
e2e_focus "$dialog"
e2e_key ctrl+a
e2e_type "'Salt Canyon by Ivo'"
e2e_key Return
wait_window_gone "$dialog"

e2e_click "optFrames(0)"
e2e_click txtFolder
e2e_key ctrl+a
e2e_type Canyon
e2e_click cmdSave
e2e_accept_message_box

e2e_expect_listing "$tracks" Canyon Harbour Quarry
e2e_expect_listing "$tracks/Canyon" Canyon.fan Canyon.inf Canyona.bmp
saltflat_written "'Salt Canyon by Ivo'" 98 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Canyon/Canyon.inf" "$e2e_work/expected.inf"
for untouched in Harbour Quarry; do
    diff -r "$e2e_repo/examples/tracks/$untouched" "$tracks/$untouched" >&2 ||
        e2e_fail "$untouched changed though it was only picked"
done

e2e_click cmdExit
e2e_wait_exit
settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Canyon" "$settings" ||
    e2e_fail "the renamed folder is not remembered: $(cat "$settings")"

# The next run: the save is enabled only when a track was read, and it writes the table it read.
e2e_window=""
e2e_start_app
e2e_wait_main_window
e2e_key ctrl+s
e2e_accept_message_box
e2e_click cmdExit
e2e_wait_exit

e2e_expect_listing "$tracks" Canyon Harbour Quarry
e2e_expect_listing "$tracks/Canyon" Canyon.fan Canyon.inf Canyona.bmp
e2e_expect_bytes "$tracks/Canyon/Canyon.inf" "$e2e_work/expected.inf"
grep -qxF "Folder=$tracks/Canyon" "$settings" ||
    e2e_fail "the second run did not remember the track: $(cat "$settings")"
e2e_log "passed"
