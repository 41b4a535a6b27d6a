// SPDX-License-Identifier: GPL-3.0-or-later
#include "finish_rename.h"

#include "paths.h"

namespace trackloom {

// Renames from anotherName to the last component of folder, so files named after an older name are
// brought in line with the folder as it now stands.
TrackFilesRenamed finishRename(FileSystem& fs, const std::string& folder,
                               const std::string& anotherName) {
    return renameTrackFiles(fs, folder, anotherName, folderName(folder));
}

// The summary line goes in done; renameFailureLines supplies one problem line per failed file,
// plus one when the folder could not be listed.
SaveMessage finishReport(const TrackFilesRenamed& files, const std::string& folder,
                         const std::string& anotherName) {
    SaveMessage message{{"Renamed files of " + anotherName + " under " + folderName(folder)},
                        renameFailureLines(files, folder)};
    // Added only when the track folder is a symbolic link: its files were renamed through the
    // link, while the destination folder keeps its own name.
    if (files.linkedFolder) {
        message.done.push_back("The folder " + folderName(folder) + " is a link to " +
                               *files.linkedFolder + ": the track's files in " +
                               *files.linkedFolder + " took the name " + folderName(folder) +
                               "; that folder keeps its own.");
    }
    return message;
}

} // namespace trackloom
