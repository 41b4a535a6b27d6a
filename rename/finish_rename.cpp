// SPDX-License-Identifier: GPL-3.0-or-later
#include "finish_rename.h"

#include "paths.h"

namespace trackloom {

TrackFilesRenamed finishRename(FileSystem& fs, const std::string& folder,
                               const std::string& anotherName) {
    return renameTrackFiles(fs, folder, anotherName, folderName(folder));
}

SaveMessage finishReport(const TrackFilesRenamed& files, const std::string& folder,
                         const std::string& anotherName) {
    return {{"Renamed files of " + anotherName + " under " + folderName(folder)},
            renameFailureLines(files, folder)};
}

} // namespace trackloom
