#include "command_line.h"
#include "trackloom_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    const trackloom::CommandLine commandLine = trackloom::commandLineOf(argc, argv);
    trackloom::printCommandLineTexts(commandLine);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program(commandLine.startFolder);
    program.window.show();
    return QApplication::exec();
}
