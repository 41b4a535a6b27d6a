#include "commands.h"
#include "json_text.h"
#include "track_folder.h"

namespace trackloom::cli {

namespace {

void printEntries(std::ostream& out, const std::vector<infEntry>& entries) {
    for (const infEntry& entry : entries) {
        out << entry.label << '\t' << entry.value;
        if (!entry.comment.empty()) {
            out << '\t' << entry.comment;
        }
        out << '\n';
    }
}

void printEntriesAsJson(std::ostream& out, const std::string& track, const TrackReading& read) {
    out << "{\"track\":" << jsonPath(track) << ",\"file\":" << jsonPath(read.infPath())
        << ",\"entries\":[";
    const char* separator = "";
    for (const infEntry& entry : read.state.infEntries) {
        out << separator << "{\"label\":" << jsonFileText(entry.label)
            << ",\"value\":" << jsonFileText(entry.value)
            << ",\"comment\":" << jsonFileText(entry.comment) << '}';
        separator = ",";
    }
    out << "]}\n";
}

} // namespace

ExitCode runShow(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    const std::string& track = arguments.operands.front();
    const TrackReading read = readTrackFolder(fs, track);
    if (!read.loaded()) {
        printReadFailure(console.err, read);
        return ExitCode::Failure;
    }
    if (arguments.json) {
        printEntriesAsJson(console.out, track, read);
    } else {
        printEntries(console.out, read.state.infEntries);
    }
    return ExitCode::Success;
}

} // namespace trackloom::cli
