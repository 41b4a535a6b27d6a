// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_report.h"

#include "paths.h"

namespace trackloom {

namespace {

// Leads a refusal's problem lines, since a refused name stops the save before anything is written.
const std::string notSaved = "The track folder was not renamed and nothing was saved.";

// Only RenameFolder puts a line in done, as it is the only step reached after the description file
// was written.
SaveMessage failureMessage(const SaveReport& report) {
    switch (report.failedStep) {
    case SaveStep::ListFolder:
        return {{},
                {"Could not save " + report.descriptionFile,
                 "The folder " + report.oldFolder + " cannot be listed."}};
    case SaveStep::CheckFolder:
        // The CheckFolder reason already says in plain words why the folder cannot be renamed, so
        // the headline only states that nothing was saved.
        return {{}, {"Nothing was saved.", report.reason}};
    case SaveStep::WriteFile:
        return {{}, {"Could not save " + report.descriptionFile, report.reason}};
    case SaveStep::RenameFolder:
        return {{"Saved " + report.descriptionFile},
                {"Could not rename the folder " + report.oldFolder + " to " + report.newFolder,
                 report.reason}};
    }
    // Reached only for a failedStep outside the named values, and gives an empty message.
    return {};
}

} // namespace

// Refused and Failed return at once; only Saved goes on to build the done lines.
SaveMessage saveMessage(const SaveReport& report) {
    switch (report.outcome) {
    case SaveOutcome::Refused:
        return {{}, {notSaved, report.refusal}};
    case SaveOutcome::Failed:
        return failureMessage(report);
    case SaveOutcome::Saved:
        break;
    }
    SaveMessage message{{"Saved " + report.descriptionFile}, {}};
    // When the folder was not renamed, the report is only the saved file, with no problems.
    if (!report.folderRenamed) {
        return message;
    }
    const std::string oldName = folderName(report.oldFolder);
    const std::string newName = folderName(report.newFolder);
    message.done.push_back("Renamed folder " + oldName + " to " + newName);
    message.done.push_back("Renamed files under " + newName);
    if (const auto& linked = report.files.linkedFolder) {
        message.done.push_back("The folder " + oldName + " is a link to " + *linked +
                               ": the link was renamed to " + newName +
                               ", and the track's files in " + *linked +
                               " took that name; that folder keeps its own.");
    }
    // File failures are named against the new folder, where the files stand after the rename; a
    // failed listing adds its own line here too.
    message.problems = renameFailureLines(report.files, report.newFolder);
    return message;
}

} // namespace trackloom
