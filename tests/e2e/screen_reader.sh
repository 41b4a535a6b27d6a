#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user opens the program on a sample track with a screen reader listening: every control
# is heard with its role, name and value, and every key of a Tab cycle through the four pages, a
# refused character, the list's pop-up menu and a prompt is followed by the focus events a
# screen reader speaks. The program runs on a private X server and a private session bus, whose
# accessibility bus (at-spi2-core) the client (pyatspi) reads. Skipped (status 77) where there is
# no such bus or client.
# Usage: screen_reader.sh PATH_TO_TRACKLOOM
set -euo pipefail

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

client_python=/usr/bin/python3
if [ -z "${TRACKLOOM_E2E_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || skip "no dbus-run-session to give the test a session bus"
    "$client_python" -c 'import pyatspi' 2>/dev/null ||
        skip "no AT-SPI client for Python (Debian package python3-pyatspi)"
    exec dbus-run-session -- env TRACKLOOM_E2E_SESSION_BUS=1 bash "$0" "$@"
fi

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# The session bus starts the accessibility bus (at-spi-bus-launcher) when it is first asked.
timeout 30 "$client_python" -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' \
    >/dev/null 2>&1 || skip "the accessibility bus does not start (at-spi2-core)"

# Qt joins the accessibility bus when it is asked to, as it does when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
e2e_start_on_harbour "$1"

status=0
timeout 600 "$client_python" "$(dirname "$0")/screen_reader_client.py" \
    "$e2e_app_pid" "$e2e_window" "$tracks" || status=$?
[ "$status" -eq 77 ] && skip "the accessibility bus does not answer"
[ "$status" -eq 0 ] || e2e_fail "a screen reader would not hear the program as it should"

e2e_click cmdExit
e2e_wait_exit
e2e_log "passed"
