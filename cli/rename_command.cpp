// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "finish_rename.h"
#include "locked_track.h"
#include "output_text.h"
#include "paths.h"
#include "save_track.h"
#include "script_save_view.h"
#include "track_folder.h"

namespace trackloom::cli {

namespace {

// What was done on standard output; each file that kept its old name, and with it left the
// track, on standard error.
ExitCode printReport(const SaveMessage& message, Console& console) {
    // Done lines go to standard output through plainName. Problems go through printError, which
    // adds the program name. Any problem makes the result Negative.
    for (const std::string& line : message.done) {
        console.out << plainName(line) << '\n';
    }
    for (const std::string& line : message.problems) {
        printError(console.err, line);
    }
    return message.problems.empty() ? ExitCode::Success : ExitCode::Negative;
}

} // namespace

ExitCode runRename(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    // The lock comes before the read, so no other locking program can change the track between the
    // read and the save.
    const auto lock = lockForChange(arguments.operands[0], console.err);
    if (!lock) {
        return ExitCode::Failure;
    }
    TrackReading track = readTrackFolder(fs, arguments.operands[0]);
    const std::string& newName = arguments.operands[1];
    ExitCode finished = ExitCode::Success;
    // Renaming a track to its folder's own name finishes a rename that stopped part-way.
    if (track.read.anotherName && newName == folderName(track.folder)) {
        const std::string other = *track.read.anotherName;
        const TrackFilesRenamed files = finishRename(fs, track.folder, other);
        finished = printReport(finishReport(files, track.folder, other), console);
        track = readTrackFolder(fs, arguments.operands[0]);
    }
    // This test applies to the reread when the finishing step ran, and that reread can fail even
    // where the first read did not.
    if (!track.loaded()) {
        printReadFailure(console.err, track);
        return ExitCode::Failure;
    }
    if (!unchangedSinceRead(fs, track, console.err)) {
        return ExitCode::Failure;
    }
    ScriptSaveView view(track.folder);
    // The view only holds the folder path. saveTrack gets the parent folder and the new name and
    // reports what it did.
    const SaveReport report = saveTrack(track.state, fs, view, parentPath(track.folder), newName);
    const SaveMessage message = saveMessage(report);
    switch (report.outcome) {
    case SaveOutcome::Refused:
        printSaveMessage(console.err, message);
        return ExitCode::Negative;
    case SaveOutcome::Failed:
        printSaveMessage(console.err, message);
        return ExitCode::Failure;
    case SaveOutcome::Saved:
        break;
    }
    // The finishing step and the save each give a status and the worse is returned, so a file left
    // behind by the finishing step still yields 1.
    return worse(finished, printReport(message, console));
}

} // namespace trackloom::cli
