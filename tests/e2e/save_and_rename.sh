#!/usr/bin/env bash
# A user opens the program on a sample track, types a new folder name, presses "Save and
# Rename", accepts the report and presses Exit. Afterwards the track folder and its files carry
# the new name, the description file is in the program's own layout, and the renamed folder is
# the one remembered for the next start.
# Usage: save_and_rename.sh PATH_TO_TRACKLOOM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_init "$1"
tracks="$(e2e_copy_tracks)"
e2e_remember_folder "$tracks/Harbour"
e2e_start_display
e2e_start_app
e2e_wait_main_window

# Centres of the controls, in twips: txtFolder on the Name page (the pages start at 2880,480),
# then the buttons along the bottom.
e2e_click_twips $((2880 + 1080 + 4935 / 2)) $((480 + 1560 + 315 / 2))
e2e_key ctrl+a
e2e_type Bayside
e2e_click_twips $((120 + 2175 / 2)) $((6240 + 375 / 2))
e2e_accept_message_box

e2e_expect_listing "$tracks" Bayside Quarry Saltflat
e2e_expect_listing "$tracks/Bayside" Bayside.cam Bayside.fin Bayside.inf Bayside.w \
    Baysidea.bmp Baysideb.bmq readme.txt
# Comment-only and blank lines are gone; each entry stands in the program's tab columns.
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
    $'WORLDRGBPER\t35' \
    $'MODELRGBPER\t60' \
    $'INSTANCERGBPER\t55' \
    $'STARTGRID\t4 2\t\t\t\t; rows and columns' \
    $'SKYBOX\t\tnightclouds' \
    $'CRANES\t\t3' >"$e2e_work/expected.inf"
e2e_expect_bytes "$tracks/Bayside/Bayside.inf" "$e2e_work/expected.inf"

e2e_click_twips $((8040 + 1215 / 2)) $((6240 + 375 / 2))
e2e_wait_exit

settings="$(e2e_settings_file)"
grep -qxF "Folder=$tracks/Bayside" "$settings" ||
    e2e_fail "the renamed folder is not remembered: $(cat "$settings")"
e2e_log "passed"
