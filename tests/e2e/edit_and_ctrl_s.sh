#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user opens the program on a sample track, turns the World light up to its top on the Light
# page with the keyboard, saves with Ctrl+S, accepts the report and presses Exit. The description
# file holds the new level under the track's own name, nothing is renamed, and the track folder
# is the one remembered.
# Usage: edit_and_ctrl_s.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_on_harbour "$1"

e2e_click "optFrames(1)"
e2e_click "editSld(2)"
e2e_key End
e2e_key ctrl+s
e2e_accept_message_box

e2e_expect_listing "$tracks" Harbour Quarry Saltflat
e2e_expect_listing "$tracks/Harbour" Harbour.cam Harbour.fin Harbour.inf Harbour.w \
    Harboura.bmp Harbourb.bmq readme.txt
e2e_harbour_written 100 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Harbour/Harbour.inf" "$e2e_work/expected.inf"

e2e_click cmdExit
e2e_wait_exit

settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Harbour" "$settings" ||
    e2e_fail "the track folder is not remembered: $(cat "$settings")"
e2e_log "passed"
