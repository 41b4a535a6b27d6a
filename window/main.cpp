#include "frm_main.h"
#include "posix_file_system.h"
#include "qt_dialogs.h"
#include "settings_store.h"
#include "track_state.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trackloom"));
    QApplication::setApplicationName(QStringLiteral("Trackloom"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Trackloom"));

    trackloom::TrackState state;
    trackloom::PosixFileSystem fileSystem;
    trackloom::QtDialogs dialogs;
    trackloom::QtSettingsStore settings;
    trackloom::frmMain window(state, fileSystem, dialogs, settings);
    window.loadStep();
    window.show();
    return QApplication::exec();
}
