// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_track.h"

#include "folder_name_check.h"
#include "inf_writer.h"
#include "paths.h"
#include "track_files_rename.h"
#include "track_read.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace trackloom {

namespace {

// The file is formatted whole in memory before the first byte is written: without room for it
// the save fails like any other write, with the previous file as it was.
FsStatus writeDescriptionFile(const TrackState& state, FileSystem& fs, const std::string& path) {
    try {
        return writeInf(state.infEntries, fs, path);
    } catch (const std::bad_alloc&) {
        return FsStatus::failure(std::strerror(ENOMEM));
    }
}

std::string keptForTheirOwner(const std::string& folder, const std::vector<std::string>& files) {
    std::string names;
    for (const auto& file : files) {
        names += (names.empty() ? "" : ", ") + file;
    }
    return "These track files cannot be renamed: " + names + ". The folder " + folder +
           " is shared (its sticky bit is set, as on /tmp), and only the owner of a file or of "
           "the folder may rename the file. Ask their owner to rename the track, or copy the "
           "track into a folder of your own.";
}

SaveReport failed(SaveReport report, SaveStep step, std::string reason) {
    report.outcome = SaveOutcome::Failed;
    report.failedStep = step;
    report.reason = std::move(reason);
    return report;
}

} // namespace

SaveReport saveTrack(const TrackState& state, FileSystem& fs, SaveView& view,
                     const std::string& parentPath, const std::string& newName) {
    const std::string oldName = folderName(view.selectedTrackFolder());
    const bool renaming = newName != oldName;
    SaveReport report;
    report.oldFolder = parentPath + oldName;
    report.newFolder = parentPath + newName;
    report.descriptionFile = infPathOf(report.oldFolder);
    // Before the pages are filled again, so the Folder box still shows what was typed; and
    // before anything is written, so a rename the system would refuse leaves every file as it
    // was.
    if (renaming) {
        if (auto refusal = folderNameRefusal(fs, parentPath, oldName, newName)) {
            report.outcome = SaveOutcome::Refused;
            report.refusal = std::move(*refusal);
            return report;
        }
        if (auto hindrance = fs.folderRenameHindrance(report.oldFolder)) {
            return failed(std::move(report), SaveStep::CheckFolder, std::move(*hindrance));
        }
        if (const auto kept = trackFilesKeptForTheirOwner(fs, report.oldFolder, oldName, newName);
            !kept.empty()) {
            return failed(std::move(report), SaveStep::CheckFolder,
                          keptForTheirOwner(report.oldFolder, kept));
        }
    }

    view.fillFields();

    // The description file that was read is the one written, whatever its letter case. A folder
    // that cannot be listed might hold it in another case: writing the built name then would
    // leave a second description file beside it.
    const std::string infFolder = trackloom::parentPath(report.descriptionFile);
    const FolderListing infListing = fs.listFolder(infFolder);
    if (!infListing) {
        return failed(std::move(report), SaveStep::ListFolder, infListing.reason());
    }
    const std::string builtName = folderName(report.descriptionFile);
    const std::string writtenName =
        pickFileIgnoringCase(*infListing, builtName).value_or(builtName);
    report.descriptionFile = infFolder + writtenName;
    if (FsStatus written = writeDescriptionFile(state, fs, report.descriptionFile); !written.ok) {
        return failed(std::move(report), SaveStep::WriteFile, std::move(written.reason));
    }

    if (renaming) {
        // A track folder that is a link is renamed as a link: the game finds the track by the
        // link's name, so the files it leads to follow it, while the folder there, which other
        // names may reach too, keeps its own.
        if (FsStatus moved = fs.renameNoReplace(report.oldFolder, report.newFolder); !moved.ok) {
            return failed(std::move(report), SaveStep::RenameFolder, std::move(moved.reason));
        }
        fs.syncFolder(parentPath);
        report.folderRenamed = true;
        report.descriptionFile = report.newFolder + pathSeparator + writtenName;
        report.files = renameTrackFiles(fs, report.newFolder, oldName, newName);
        for (const auto& done : report.files.done) {
            if (done.from == writtenName) {
                report.descriptionFile = report.newFolder + pathSeparator + done.to;
            }
        }
    }

    view.refreshBrowser();
    view.setBrowserPath(report.newFolder);
    view.setSelectedTrackFolder(report.newFolder);
    view.setFolderText(newName);
    return report;
}

} // namespace trackloom
