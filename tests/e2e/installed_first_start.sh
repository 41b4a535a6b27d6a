#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as installed (`cmake --install` into a private prefix), started by a newcomer with
# nothing remembered: it offers the sample tracks it ships; Return takes the offer, which copies
# them into the user's data folder and opens the browser there. The next start, given a folder
# that does not exist, offers nothing and says in a message box that the folder is not there.
# Usage: installed_first_start.sh BUILD_DIR
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
build_dir=$1

prefix=$(mktemp -d "${TMPDIR:-/tmp}/trackloom-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
# Naming the (only) component keeps the build folder's install_manifest.txt as the user left it.
cmake --install "$build_dir" --prefix "$prefix" --component Unspecified >/dev/null
e2e_init "$prefix/bin/trackloom"
# e2e_init sets its own clean-up; the prefix goes with it.
trap 'e2e_cleanup; rm -rf "$prefix"' EXIT
export XDG_DATA_HOME="$e2e_work/data"
copy="$XDG_DATA_HOME/trackloom/tracks"

e2e_start_display
e2e_start_app
# The offer comes before the window: the first window shown is its box.
e2e_wait_main_window
offer=$e2e_window
e2e_key Return
deadline=$((SECONDS + e2e_patience))
while e2e_shown_windows | grep -qx "$offer"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the offer stayed open after Return"
    sleep 0.1
done
e2e_window=""
e2e_wait_main_window

diff -r "$prefix/share/trackloom/examples" "$copy" >&2 ||
    e2e_fail "the copy in the data folder differs from the installed samples"
diff -r "$e2e_repo/examples/tracks" "$copy" >&2 ||
    e2e_fail "the installed samples differ from the repository's"
e2e_click cmdExit
e2e_wait_exit
settings="$(e2e_settings_file)"
grep -qxF "Folder=$copy" "$settings" ||
    e2e_fail "the browser was not on the copy: $(cat "$settings")"

e2e_window=""
e2e_start_app missing
e2e_wait_main_window
e2e_accept_message_box
grep -qF "trackloom: missing: no such folder" "$e2e_work/app.log" ||
    e2e_fail "standard error does not say the folder is missing"
e2e_click cmdExit
e2e_wait_exit
e2e_log "passed"
