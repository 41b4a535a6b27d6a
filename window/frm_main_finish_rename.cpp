// SPDX-License-Identifier: GPL-3.0-or-later
// A track folder whose files carry another track's name, because a rename stopped part-way or a
// file manager renamed the folder alone: the window offers to give them the folder's name.
#include "finish_rename.h"
#include "finish_rename_question.h"
#include "frm_main.h"
#include "path_text.h"
#include "paths.h"
#include "track_lock.h"

namespace trackloom {

void frmMain::offerToFinishRename(const QString& folder, const TrackRead& read) {
    const std::string path = pathToBytes(folder);
    const std::string other = *read.anotherName;
    if (!dialogs_.askYesNo(this,
                           finishRenameQuestion(folderName(path), other, read.filesOfAnotherName),
                           Dialogs::DefaultAnswer::No)) {
        return;
    }
    TrackFilesRenamed files;
    {
        // The lock a save and the command-line tool take: no writer renames under another. It
        // is let go before anything is shown.
        const TrackLock lock = TrackLock::acquire(path);
        if (lock.busy()) {
            dialogs_.message(
                this,
                shownNameText("Could not rename the files of " + other + " in " + path) +
                    QLatin1Char('\r') + QString::fromStdString(busyTrackReason()),
                Dialogs::Icon::Critical);
            return;
        }
        files = finishRename(fileSystem_, path, other);
    }
    loadTrack(folder);
    showReport(finishReport(files, path, other), files.listed && files.failed.empty()
                                                     ? Dialogs::Icon::Information
                                                     : Dialogs::Icon::Critical);
}

} // namespace trackloom
