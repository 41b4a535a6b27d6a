// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "file_text_problems.h"
#include "memory_guard.h"
#include "output_text.h"
#include "paths.h"
#include "text_codec.h"

#include "track_folder.h"
#include "track_problems.h"
#include <cerrno>
#include <cstring>

namespace trackloom::cli {

namespace {

// One checked operand: track is the path as the user gave it, which every output line and JSON
// entry is keyed by, while trackName is the folder's own name, which messages and the file-name
// checks compare against.
struct TrackCheck {
    std::string track;
    std::string trackName;
    std::vector<TrackProblem> problems;
    // Why the track could not be checked in full; also reported on standard error.
    std::string error;
};

// Problems are gathered in a fixed order: those of the read outcome, then files carrying another
// name, then file names found by listing the folder, then the folder's own name. Only an
// unreadable folder returns early; the other read failures set error and still run the name
// checks.
TrackCheck checkTrack(FileSystem& fs, const std::string& given) {
    const TrackReading reading = readTrackFolder(fs, given);
    TrackCheck check{given, folderName(reading.folder), {}, {}};
    switch (reading.read.outcome) {
    case ReadOutcome::FolderUnreadable:
        check.error = readFailureMessage(reading);
        return check;
    case ReadOutcome::NoDescriptionFile: {
        // The problem names the description file the folder should hold; value carries the name of
        // another description file the read found, or stays empty when there is none.
        TrackProblem missing =
            fileProblem(ProblemKind::NoDescriptionFile, folderName(reading.infPath()));
        missing.value = reading.read.otherDescriptionFile.value_or(std::string());
        check.problems.push_back(std::move(missing));
        break;
    }
    case ReadOutcome::FileUnreadable:
    case ReadOutcome::NotEditableText:
    case ReadOutcome::OutOfMemory:
        check.error = readFailureMessage(reading);
        break;
    case ReadOutcome::Loaded: {
        // The text problems come first and the table problems are appended after them, so
        // line-level findings such as line ends precede label and range findings in the output.
        check.problems = fileTextProblems(reading.state.infLines, folderName(reading.infPath()));
        const auto table = tableProblems(reading.state);
        check.problems.insert(check.problems.end(), table.begin(), table.end());
        break;
    }
    }
    // Each leftover file of a rename stopped part-way becomes its own problem, with the other name
    // kept in value so the message and the JSON otherName can show it.
    for (const std::string& file : reading.read.filesOfAnotherName) {
        TrackProblem other = fileProblem(ProblemKind::FileOfAnotherName, file);
        other.value = reading.read.anotherName.value_or(std::string());
        check.problems.push_back(std::move(other));
    }
    // A folder that cannot be listed here adds no file-name problems and no error of its own.
    if (const auto entries = fs.listFolder(reading.folder)) {
        const auto names = fileNameProblems(*entries, check.trackName);
        check.problems.insert(check.problems.end(), names.begin(), names.end());
    }
    if (auto name = folderNameProblem(fs, reading.folder)) {
        check.problems.push_back(std::move(*name));
    }
    return check;
}

// These strings are the "kind" values of the JSON output. The empty string after the switch is
// reached only for a value outside the enumeration.
const char* kindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::NoDescriptionFile:
        return "no-description-file";
    case ProblemKind::NotANumber:
        return "not-a-number";
    case ProblemKind::OutOfRange:
        return "out-of-range";
    case ProblemKind::FogColour:
        return "fog-colour";
    case ProblemKind::RepeatedLabel:
        return "repeated-label";
    case ProblemKind::FileNameCase:
        return "file-name-case";
    case ProblemKind::LineEnds:
        return "line-ends";
    case ProblemKind::ByteOrderMark:
        return "byte-order-mark";
    case ProblemKind::NulBytes:
        return "nul-bytes";
    case ProblemKind::EmptyFile:
        return "empty-file";
    case ProblemKind::FolderName:
        return "folder-name";
    case ProblemKind::FileOfAnotherName:
        return "file-of-another-name";
    }
    return "";
}

// The message is built with Windows-1252 text decoded to UTF-8 and names shown through shownName,
// matching what jsonString expects. After it, only the fields that this kind fills are written.
void printProblemAsJson(std::ostream& out, const TrackProblem& problem,
                        std::string_view trackName) {
    out << "{\"kind\":\"" << kindName(problem.kind) << "\",\"message\":"
        << jsonString(problemMessage(problem, trackName, {utf8FromWindows1252, shownName}));
    if (!problem.file.empty()) {
        out << ",\"file\":" << jsonName(problem.file);
    }
    const auto printLineAndLabel = [&] {
        out << ",\"line\":" << problem.line << ",\"label\":" << jsonFileText(problem.label);
    };
    // The four kinds that break here carry nothing beyond message and file.
    switch (problem.kind) {
    case ProblemKind::NoDescriptionFile:
    case ProblemKind::FileNameCase:
    case ProblemKind::ByteOrderMark:
    case ProblemKind::EmptyFile:
        break;
    case ProblemKind::NotANumber:
    case ProblemKind::FogColour:
        printLineAndLabel();
        out << ",\"value\":" << jsonFileText(problem.value);
        break;
    case ProblemKind::OutOfRange:
        printLineAndLabel();
        out << ",\"value\":" << jsonFileText(problem.value) << ",\"minimum\":" << problem.minimum
            << ",\"maximum\":" << problem.maximum;
        break;
    case ProblemKind::RepeatedLabel:
        printLineAndLabel();
        out << ",\"firstLine\":" << problem.firstLine;
        break;
    case ProblemKind::LineEnds:
        // The three counts are printed as bare JSON numbers, for example "crlf":12,"lf":3,"cr":0
        // for a mixed file.
        out << ",\"crlf\":" << problem.lineEnds.crLf << ",\"lf\":" << problem.lineEnds.lf
            << ",\"cr\":" << problem.lineEnds.cr;
        break;
    case ProblemKind::NulBytes:
        out << ",\"line\":" << problem.line << ",\"count\":" << problem.count;
        break;
    case ProblemKind::FolderName:
        out << ",\"reason\":" << jsonString(problem.reason);
        break;
    case ProblemKind::FileOfAnotherName:
        out << ",\"otherName\":" << jsonName(problem.value);
        break;
    }
    out << '}';
}

void printChecksAsJson(std::ostream& out, const std::vector<TrackCheck>& checks) {
    out << "{\"tracks\":[";
    // Each separator is empty before the first element and "," after it, so there is never a
    // leading or trailing comma.
    const char* trackSeparator = "";
    for (const TrackCheck& check : checks) {
        out << trackSeparator << "{\"track\":" << jsonName(check.track);
        if (!check.error.empty()) {
            out << ",\"error\":" << jsonName(check.error);
        }
        out << ",\"problems\":[";
        const char* separator = "";
        for (const TrackProblem& problem : check.problems) {
            out << separator;
            printProblemAsJson(out, problem, check.trackName);
            separator = ",";
        }
        out << "]}";
        trackSeparator = ",";
    }
    out << "]}\n";
}

} // namespace

// Every operand is checked even after earlier ones fail. The exit code is folded with worse() over
// all tracks, so one unreadable track and one with problems both leave their mark.
ExitCode runCheck(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    ExitCode exit = ExitCode::Success;
    std::vector<TrackCheck> checks;
    for (const std::string& given : arguments.operands) {
        TrackCheck check;
        // Guarding each track on its own lets a memory failure in one track end only that track's
        // check.
        const ExitCode guarded = guardMemory(given, console, [&] {
            check = checkTrack(fs, given);
            return ExitCode::Success;
        });
        if (guarded != ExitCode::Success) {
            exit = worse(exit, guarded);
            // The track still appears in the JSON output, with the error text for ENOMEM and no
            // problems.
            checks.push_back({given, {}, {}, std::strerror(ENOMEM)});
            continue;
        }
        // The error goes to standard error in both modes; in JSON mode it is also kept in the
        // track's entry.
        if (!check.error.empty()) {
            printError(console.err, check.error);
            exit = worse(exit, ExitCode::Failure);
        }
        if (!check.problems.empty()) {
            exit = worse(exit, ExitCode::Negative);
        }
        // Plain lines are written as each track is checked, while JSON is collected and printed as
        // one document after the last track.
        if (!arguments.json) {
            for (const TrackProblem& problem : check.problems) {
                console.out << plainName(given) << ": "
                            << problemMessage(problem, check.trackName, {plainFileText, plainName})
                            << '\n';
            }
        }
        checks.push_back(std::move(check));
    }
    if (arguments.json) {
        printChecksAsJson(console.out, checks);
    }
    return exit;
}

} // namespace trackloom::cli
