// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "start_notice.h"
#include "trackloom_program.h"
#include "window_system.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    const trackloom::CommandLine commandLine = trackloom::commandLineOf(argc, argv);
    // A script reading --help or --version from a full disk must not see success.
    if (!trackloom::printCommandLineTexts(commandLine)) {
        // A failed print turns a success status, or none, into 1 and keeps any nonzero status as
        // it is, so an error status is never masked.
        return commandLine.exitStatus.value_or(0) == 0 ? 1 : *commandLine.exitStatus;
    }
    // A command line that sets its own status ends here, after its texts are printed, without
    // opening a window.
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    // Checked before QApplication is built, so that a missing display ends with noDisplayMessage
    // on standard error and noDisplayStatus.
    if (!trackloom::windowSystemNamed(argc, argv)) {
        std::fputs(trackloom::noDisplayMessage, stderr);
        return trackloom::noDisplayStatus;
    }
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program(commandLine.startFolder);
    program.window.show();
    if (!commandLine.windowNotice.isEmpty()) {
        // Given after show(), so that the notice appears over the visible window.
        trackloom::noticeOnceShown(program.window, program.dialogs, commandLine.windowNotice);
    }
    return QApplication::exec();
}
