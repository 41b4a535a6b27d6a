#include "commands.h"
#include "locked_track.h"
#include "paths.h"
#include "report_lines.h"
#include "save_track.h"
#include "script_save_view.h"
#include "track_folder.h"

namespace trackloom::cli {

ExitCode runRename(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    const auto lock = lockForChange(arguments.operands[0], console.err);
    if (!lock) {
        return ExitCode::Failure;
    }
    const TrackReading track = readTrackFolder(fs, arguments.operands[0]);
    if (!track.loaded()) {
        printReadFailure(console.err, track);
        return ExitCode::Failure;
    }
    const std::string& newName = arguments.operands[1];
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
    // The report has three lines after a rename, one without; what follows them names the files
    // that kept their old names.
    const std::size_t reportSize = newName == folderName(track.folder) ? 1 : 3;
    const auto lines = reportLines(view.message());
    for (std::size_t i = 0; i < lines.size() && i < reportSize; ++i) {
        console.out << lines[i] << '\n';
    }
    if (lines.size() <= reportSize) {
        return ExitCode::Success;
    }
    for (std::size_t i = reportSize; i < lines.size(); ++i) {
        printError(console.err, lines[i]);
    }
    return ExitCode::Negative;
}

} // namespace trackloom::cli
