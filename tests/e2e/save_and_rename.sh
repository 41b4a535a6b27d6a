#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user opens the program on a sample track, types a new folder name, presses "Save and
# Rename", accepts the report and presses Exit. Afterwards the track folder and its files carry
# the new name, the description file is in the program's own layout, and the renamed folder is
# the one remembered for the next start.
# Usage: save_and_rename.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_on_harbour "$1"

e2e_click txtFolder
e2e_key ctrl+a
e2e_type Bayside
e2e_click cmdSave
e2e_accept_message_box

e2e_expect_listing "$tracks" Bayside Quarry Saltflat
e2e_expect_listing "$tracks/Bayside" Bayside.cam Bayside.fin Bayside.inf Bayside.w \
    Baysidea.bmp Baysideb.bmq readme.txt
e2e_harbour_written 35 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Bayside/Bayside.inf" "$e2e_work/expected.inf"

e2e_click cmdExit
e2e_wait_exit

settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Bayside" "$settings" ||
    e2e_fail "the renamed folder is not remembered: $(cat "$settings")"
e2e_log "passed"
