// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rename_plan.h"
#include "track_files_rename.h"

#include <string>
#include <vector>

namespace trackloom {

enum class SaveOutcome {
    Saved,
    // The new name was refused; nothing was written or renamed.
    Refused,
    // A step failed; the save stopped there.
    Failed,
};

// The step a failed save stopped at.
enum class SaveStep {
    // The track folder could not be listed to find the description file; nothing was written.
    ListFolder,
    // The track folder cannot be renamed (its parent is not writable, it is the root of a mounted
    // drive, it or its parent is marked immutable or append-only, the drive cannot rename it, or
    // it or a track file in it lies in a shared folder that lets only its owner rename it);
    // nothing was written.
    CheckFolder,
    // The description file could not be written; the previous one is as it was.
    WriteFile,
    // The description file was written; the folder kept its name and no file was renamed.
    RenameFolder,
};

// What a save did. The window's message box and the command-line tool's lines and exit status
// are both made from it.
struct SaveReport {
    SaveOutcome outcome = SaveOutcome::Saved;
    // The track folder before the save, and the one it was to be renamed to (the same when the
    // name did not change).
    std::string oldFolder;
    std::string newFolder;
    // The description file, where it stands after the save; on a failure, the one it was about.
    std::string descriptionFile;
    bool folderRenamed = false;
    // After the folder was renamed: each file that took the new name, and each that kept its
    // old one with the reason. When the track folder is a symbolic link, the link took the new
    // name and the folder it leads to keeps its own.
    TrackFilesRenamed files;
    // Refused: why the name was refused.
    std::string refusal;
    // Failed: the step it stopped at and the system's reason; for CheckFolder, why the folder
    // cannot be renamed, in plain words.
    SaveStep failedStep = SaveStep::WriteFile;
    std::string reason;

    // Saved, and every track file found carries the new name.
    bool complete() const {
        return outcome == SaveOutcome::Saved && files.listed && files.failed.empty();
    }
};

// How a save's report reads, line by line.
struct SaveMessage {
    // What was done: the file saved and, after a rename, the folder and its files.
    std::vector<std::string> done;
    // The refusal, the failure, or each file that kept its old name.
    std::vector<std::string> problems;
};

SaveMessage saveMessage(const SaveReport& report);

} // namespace trackloom
