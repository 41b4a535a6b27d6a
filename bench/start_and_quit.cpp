// Starts Trackloom exactly as its main() does (settings, load step with the remembered track,
// show) and quits once the window has been painted. Exits 1 when no track was loaded, so a
// start-up figure can never come from an empty window.
#include "frm_main.h"
#include "posix_file_system.h"
#include "qt_dialogs.h"
#include "quit_after_first_paint.h"
#include "settings_store.h"
#include "track_state.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trackloom"));
    QApplication::setApplicationName(QStringLiteral("Trackloom"));

    trackloom::TrackState state;
    trackloom::PosixFileSystem fileSystem;
    trackloom::QtDialogs dialogs;
    trackloom::QtSettingsStore settings;
    trackloom::frmMain window(state, fileSystem, dialogs, settings);
    window.loadStep();
    const QuitAfterFirstPaint quit(&window);
    window.show();
    const int status = QApplication::exec();
    return status == 0 && !state.infEntries.empty() ? 0 : 1;
}
