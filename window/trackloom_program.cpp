#include "trackloom_program.h"

#include <QApplication>

namespace trackloom {

TrackloomProgram::TrackloomProgram(const QString& startFolder) {
    // The settings store finds its file by these names, so they come before the load step.
    QApplication::setOrganizationName(applicationTitle);
    QApplication::setApplicationName(applicationTitle);
    QApplication::setDesktopFileName(QStringLiteral("org.example.Trackloom"));
    window.loadStep(startFolder);
}

} // namespace trackloom
