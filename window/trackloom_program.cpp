// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackloom_program.h"

#include "remembered_folder.h"
#include "sample_tracks.h"

#include <QApplication>

namespace trackloom {

TrackloomProgram::TrackloomProgram(const QString& startFolder) {
    // The settings store finds its file by these names, so they come before the load step.
    QApplication::setOrganizationName(applicationTitle);
    QApplication::setApplicationName(applicationTitle);
    QApplication::setDesktopFileName(QStringLiteral("org.example.Trackloom"));
    QString folder = startFolder;
    if (folder.isEmpty() && settings.read(rememberedSection, rememberedKey).isEmpty()) {
        folder = offerSampleTracks(dialogs, nullptr, installedSampleTracks(), userSampleTracks());
    }
    window.loadStep(folder);
}

} // namespace trackloom
