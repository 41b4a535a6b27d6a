// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Trackloom exactly as its main() does (command line, settings, load step with the
// remembered track, show) and quits once the window has been painted. Exits 1 when no track was
// loaded, so a start-up figure can never come from an empty window.
#include "command_line.h"
#include "quit_after_first_paint.h"
#include "trackloom_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    const trackloom::CommandLine commandLine = trackloom::commandLineOf(argc, argv);
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program(commandLine.startFolder);
    const QuitAfterFirstPaint quit(&program.window);
    program.window.show();
    const int status = QApplication::exec();
    return status == 0 && !program.state.infEntries.empty() ? 0 : 1;
}
