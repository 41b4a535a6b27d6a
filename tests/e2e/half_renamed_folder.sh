#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user renamed the sample track's folder Harbour to Harbour2 in a file manager, its files not,
# and starts the program on it. The program asks whether to rename the files after the folder:
# Return (No is the default) and Escape leave every file as it was; Alt+Y renames each of them
# once, with its bytes, after which the track is shown and Ctrl+S saves it under its new name.
# Usage: half_renamed_folder.sh PATH_TO_TRACKLOOM
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_init "$1"
tracks="$(e2e_copy_tracks)"
mv "$tracks/Harbour" "$tracks/Harbour2"
e2e_start_display

start_on_harbour2() {
    e2e_window=""
    e2e_start_app tracks/Harbour2
    e2e_wait_main_window
}

for answer in Return Escape; do
    start_on_harbour2
    e2e_answer_message_box "$answer"
    diff -r "$e2e_repo/examples/tracks/Harbour" "$tracks/Harbour2" >&2 ||
        e2e_fail "the files changed though the question was answered with $answer"
    e2e_focus "$e2e_window"
    e2e_click cmdExit
    e2e_wait_exit
done

start_on_harbour2
e2e_answer_message_box alt+y
# The report of the rename.
e2e_accept_message_box
e2e_expect_listing "$tracks/Harbour2" Harbour2.cam Harbour2.fin Harbour2.inf Harbour2.w \
    Harbour2a.bmp Harbour2b.bmq readme.txt
for file in Harbour.cam Harbour.fin Harbour.inf Harbour.w Harboura.bmp Harbourb.bmq; do
    e2e_expect_bytes "$tracks/Harbour2/Harbour2${file#Harbour}" \
        "$e2e_repo/examples/tracks/Harbour/$file"
done

e2e_focus "$e2e_window"
e2e_key ctrl+s
e2e_accept_message_box
e2e_harbour_written 35 >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Harbour2/Harbour2.inf" "$e2e_work/expected.inf"
e2e_click cmdExit
e2e_wait_exit
e2e_log "passed"
