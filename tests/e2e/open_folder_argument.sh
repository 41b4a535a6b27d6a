#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user starts the program with a track folder on the command line, given relative to the
# folder the program starts in, while another track is remembered. The given track is the one
# loaded: Ctrl+S rewrites its description file in the program's layout and leaves the
# remembered track alone. Exit then remembers the given folder.
# Usage: open_folder_argument.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_on_harbour "$1" tracks/Quarry

e2e_key ctrl+s
e2e_accept_message_box

# Comment-only and blank lines are gone; each entry keeps its label as written and stands in
# the program's tab columns after the header.
printf '%s\r\n' \
    ';----------------------------' \
    '; Dustwing .INF file structure' \
    ';----------------------------' \
    '' \
    $'name\t\t\'Quarry Drop\'' \
    $'farclip\t\t12000' \
    $'FogStart\t9000' \
    $'FOGCOLOR\t180  160   120' \
    $'WORLDRGBPER\t85\t\t\t\t; bright midday' \
    $'MODELRGBPER\t90' \
    $'instancergbper\t80' \
    $'GRAVITY\t\t1.0' \
    $'DUSTLEVEL\thigh\t\t\t\t; kicks up behind the cars' \
    >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Quarry/Quarry.inf" "$e2e_work/expected.inf"
e2e_expect_listing "$tracks/Quarry" Quarry.inf Quarry.pan Quarrya.bmp Quarryz.bmp quarry.cam
diff -r "$e2e_repo/examples/tracks/Harbour" "$tracks/Harbour" >&2 ||
    e2e_fail "the remembered track changed"

e2e_click cmdExit
e2e_wait_exit

settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Quarry" "$settings" ||
    e2e_fail "the given folder is not remembered: $(cat "$settings")"
e2e_log "passed"
