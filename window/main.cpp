#include "command_line.h"
#include "trackloom_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    const trackloom::CommandLine commandLine = trackloom::commandLineOf(argc, argv);
    // A script reading --help or --version from a full disk must not see success.
    if (!trackloom::printCommandLineTexts(commandLine)) {
        return commandLine.exitStatus.value_or(0) == 0 ? 1 : *commandLine.exitStatus;
    }
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program(commandLine.startFolder);
    program.window.show();
    return QApplication::exec();
}
