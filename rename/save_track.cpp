#include "save_track.h"

#include "folder_name_check.h"
#include "inf_writer.h"
#include "paths.h"
#include "track_files_rename.h"
#include "track_reader.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace trackloom {

namespace {

constexpr char reportLineEnd = '\r';

// The file is formatted whole in memory before the first byte is written: without room for it
// the save fails like any other write, with the previous file as it was.
FsStatus writeDescriptionFile(const TrackState& state, FileSystem& fs, const std::string& path) {
    try {
        return writeInf(state.infEntries, fs, path);
    } catch (const std::bad_alloc&) {
        return FsStatus::failure(std::strerror(ENOMEM));
    }
}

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
        if (const auto hindrance = fs.folderRenameHindrance(parentPath + oldName)) {
            view.showFailure("Nothing was saved." + std::string(1, reportLineEnd) + *hindrance);
            return SaveOutcome::Failed;
        }
    }

    view.fillFields();

    // The description file that was read is the one written, whatever its letter case. A folder
    // that cannot be listed might hold it in another case: writing the built name then would
    // leave a second description file beside it.
    const std::string oldFolder = parentPath + oldName;
    const std::string builtInfPath = infPathOf(oldFolder);
    const std::string infFolder = trackloom::parentPath(builtInfPath);
    const auto infListing = fs.listFolder(infFolder);
    if (!infListing) {
        view.showFailure("Could not save " + builtInfPath + reportLineEnd + "The folder " +
                         oldFolder + " cannot be listed.");
        return SaveOutcome::Failed;
    }
    const std::string infPath =
        infFolder + pickFileIgnoringCase(*infListing, folderName(builtInfPath))
                        .value_or(folderName(builtInfPath));
    if (const FsStatus written = writeDescriptionFile(state, fs, infPath); !written.ok) {
        view.showFailure("Could not save " + infPath + reportLineEnd + written.reason);
        return SaveOutcome::Failed;
    }

    std::string savedFile = infPath;
    std::string renameLines;
    std::string failureLines;
    if (renaming) {
        const std::string newFolder = parentPath + newName;
        if (const FsStatus moved = fs.renameNoReplace(oldFolder, newFolder); !moved.ok) {
            view.showFailure("Saved " + infPath + reportLineEnd + "Could not rename the folder " +
                             oldFolder + " to " + newFolder + reportLineEnd + moved.reason);
            return SaveOutcome::Failed;
        }
        fs.syncFolder(parentPath);
        const std::string writtenName = folderName(infPath);
        savedFile = newFolder + pathSeparator + writtenName;
        const TrackFilesRenamed files = renameTrackFiles(fs, newFolder, oldName, newName);
        for (const auto& done : files.done) {
            if (done.from == writtenName) {
                savedFile = newFolder + pathSeparator + done.to;
            }
        }
        renameLines = reportLineEnd + ("Renamed folder " + oldName + " to " + newName) +
                      reportLineEnd + "Renamed files under " + newName;
        // A file left under its old name no longer belongs to the track: the user must know.
        failureLines = renameFailureLines(files, newFolder, reportLineEnd);
    }

    const std::string trackFolder = parentPath + newName;
    view.refreshBrowser();
    view.setBrowserPath(trackFolder);
    view.setSelectedTrackFolder(trackFolder);
    view.setFolderText(newName);
    const std::string report = "Saved " + savedFile + renameLines;
    if (failureLines.empty()) {
        view.showReport(report);
    } else {
        view.showFailure(report + failureLines);
    }
    return SaveOutcome::Saved;
}

} // namespace trackloom
