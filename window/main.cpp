#include "trackloom_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program;
    program.window.show();
    return QApplication::exec();
}
