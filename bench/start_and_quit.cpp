// Starts Trackloom exactly as its main() does (settings, load step with the remembered track,
// show) and quits once the window has been painted. Exits 1 when no track was loaded, so a
// start-up figure can never come from an empty window.
#include "quit_after_first_paint.h"
#include "trackloom_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    trackloom::TrackloomProgram program;
    const QuitAfterFirstPaint quit(&program.window);
    program.window.show();
    const int status = QApplication::exec();
    return status == 0 && !program.state.infEntries.empty() ? 0 : 1;
}
