#include "save_track.h"

#include "folder_name_check.h"
#include "inf_writer.h"
#include "paths.h"
#include "track_files_rename.h"
#include "track_reader.h"

namespace trackloom {

namespace {

constexpr char reportLineEnd = '\r';

} // namespace

SaveOutcome saveTrack(const TrackState& state, FileSystem& fs, SaveView& view,
                      const std::string& parentPath, const std::string& newName) {
    const std::string oldName = folderName(view.selectedTrackFolder());
    const bool renaming = newName != oldName;
    // Before the pages are filled again, so the Folder box still shows what was typed.
    if (renaming) {
        if (const auto refusal = folderNameRefusal(fs, parentPath, oldName, newName)) {
            view.showRefusal(*refusal);
            return SaveOutcome::Refused;
        }
    }

    view.fillFields();

    // The description file that was read is the one written, whatever its letter case.
    const std::string oldFolder = parentPath + oldName;
    const std::string builtInfPath = infPathOf(oldFolder);
    const std::string infPath = findFileIgnoringCase(fs, builtInfPath).value_or(builtInfPath);
    if (const FsStatus written = writeInf(state.infEntries, fs, infPath); !written.ok) {
        view.showFailure("Could not save " + infPath + reportLineEnd + written.reason);
        return SaveOutcome::Failed;
    }

    std::string savedFile = infPath;
    std::string renameLines;
    if (renaming) {
        const std::string newFolder = parentPath + newName;
        if (const FsStatus moved = fs.renameNoReplace(oldFolder, newFolder); !moved.ok) {
            view.showFailure("Saved " + infPath + reportLineEnd + "Could not rename the folder " +
                             oldFolder + " to " + newFolder + reportLineEnd + moved.reason);
            return SaveOutcome::Failed;
        }
        const std::string writtenName = folderName(infPath);
        savedFile = newFolder + pathSeparator + writtenName;
        for (const auto& done : renameTrackFiles(fs, newFolder, oldName, newName)) {
            if (done.from == writtenName) {
                savedFile = newFolder + pathSeparator + done.to;
            }
        }
        renameLines = reportLineEnd + ("Renamed folder " + oldName + " to " + newName) +
                      reportLineEnd + "Renamed files under " + newName;
    }

    const std::string trackFolder = parentPath + newName;
    view.refreshBrowser();
    view.setBrowserPath(trackFolder);
    view.setSelectedTrackFolder(trackFolder);
    view.setFolderText(newName);
    view.showReport("Saved " + savedFile + renameLines);
    return SaveOutcome::Saved;
}

} // namespace trackloom
