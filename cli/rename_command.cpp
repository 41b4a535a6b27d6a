#include "commands.h"
#include "finish_rename.h"
#include "locked_track.h"
#include "paths.h"
#include "report_lines.h"
#include "save_track.h"
#include "script_save_view.h"
#include "track_folder.h"

namespace trackloom::cli {

namespace {

// Prints the report's first `shown` lines; the lines after them name files that kept their old
// names, on standard error.
ExitCode printReport(const std::string& report, std::size_t shown, Console& console) {
    const auto lines = reportLines(report);
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i) {
        console.out << lines[i] << '\n';
    }
    for (std::size_t i = shown; i < lines.size(); ++i) {
        printError(console.err, lines[i]);
    }
    return lines.size() <= shown ? ExitCode::Success : ExitCode::Negative;
}

} // namespace

ExitCode runRename(const CommandArguments& arguments, FileSystem& fs, Console& console) {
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
        finished = printReport(finishReport(files, track.folder, other), 1, console);
        track = readTrackFolder(fs, arguments.operands[0]);
    }
    if (!track.loaded()) {
        printReadFailure(console.err, track);
        return ExitCode::Failure;
    }
    ScriptSaveView view(track.folder);
    const SaveOutcome outcome = saveTrack(track.state, fs, view, parentPath(track.folder), newName);
    if (outcome == SaveOutcome::Refused) {
        printSaveMessage(console.err, view.message());
        return ExitCode::Negative;
    }
    if (outcome == SaveOutcome::Failed) {
        printSaveMessage(console.err, view.message());
        return ExitCode::Failure;
    }
    // The report has three lines after a rename, one without.
    const std::size_t reportSize = newName == folderName(track.folder) ? 1 : 3;
    return worse(finished, printReport(view.message(), reportSize, console));
}

} // namespace trackloom::cli
