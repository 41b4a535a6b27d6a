#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user opens the program on a sample track, turns the World light up to its top with the
# keyboard and presses Exit. The program asks whether to save the changes; Escape cancels: the
# program goes on with the edit, which Ctrl+S then writes. The user turns the light down a little
# and presses Exit again; Return answers Save, the default: the edit is written, the report is
# accepted and the program ends, remembering the track's folder.
# Usage: unsaved_edits_question.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_on_harbour "$1"

e2e_click "optFrames(1)"
e2e_click "editSld(2)"
e2e_key End
e2e_click cmdExit
e2e_answer_message_box Escape

e2e_app_running || e2e_fail "the program ended though the question was cancelled"
e2e_focus "$e2e_window"
e2e_expect_bytes "$tracks/Harbour/Harbour.inf" "$e2e_repo/examples/tracks/Harbour/Harbour.inf"
e2e_key ctrl+s
e2e_accept_message_box
e2e_harbour_written 100 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Harbour/Harbour.inf" "$e2e_work/expected.inf"

e2e_click "editSld(2)"
e2e_key Left Left
e2e_click cmdExit
e2e_answer_message_box Return
# The save the answer asked for reports like any other; the program ends once it is read.
e2e_accept_message_box
e2e_wait_exit

e2e_expect_listing "$tracks" Harbour Quarry Saltflat
e2e_harbour_written 98 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Harbour/Harbour.inf" "$e2e_work/expected.inf"
settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Harbour" "$settings" ||
    e2e_fail "the track folder is not remembered: $(cat "$settings")"
e2e_log "passed"
