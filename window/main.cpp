#include "command_line.h"
#include "trackloom_program.h"

#include <QApplication>

namespace {

// A QCoreApplication of its own reads the command line, so that answering --help or a wrong
// option needs no display.
trackloom::CommandLine commandLineOf(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    return trackloom::readCommandLine(trackloom::argumentsOf(argc, argv));
}

} // namespace

int main(int argc, char** argv) {
    const trackloom::CommandLine commandLine = commandLineOf(argc, argv);
    trackloom::printCommandLineTexts(commandLine);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program(commandLine.startFolder);
    program.window.show();
    return QApplication::exec();
}
