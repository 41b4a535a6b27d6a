// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "output_text.h"
#include "track_folder.h"

namespace trackloom::cli {

namespace {

using TextForm = std::string (*)(std::string_view bytes);

// Raw output gives the file's bytes exactly, with no conversion or escaping.
std::string asBytes(std::string_view bytes) {
    return std::string(bytes);
}

// Entry by entry, from the table's own views: a copy of the whole table would double the memory
// a large file needs.
void printEntries(std::ostream& out, const EntryTable& entries, TextForm form) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LineParts parts = entries.parts(i);
        // Label and value are tab-separated, with a third column only for a non-empty comment.
        // plainFileText shows a tab inside a text as \x09, so the columns stay apart; raw output
        // does not escape it.
        out << form(parts.label) << '\t' << form(parts.value);
        if (!parts.comment.empty()) {
            out << '\t' << form(parts.comment);
        }
        out << '\n';
    }
}

void printEntriesAsJson(std::ostream& out, const std::string& track, const TrackReading& read) {
    // Names go through jsonName so every byte survives. Entry texts use jsonFileText, and
    // "comment" is always present, as "" when the line has none.
    out << "{\"track\":" << jsonName(track) << ",\"file\":" << jsonName(read.infPath())
        << ",\"entries\":[";
    const EntryTable& entries = read.state.infEntries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LineParts parts = entries.parts(i);
        // A comma comes before every entry but the first.
        out << (i == 0 ? "" : ",") << "{\"label\":" << jsonFileText(parts.label)
            << ",\"value\":" << jsonFileText(parts.value)
            << ",\"comment\":" << jsonFileText(parts.comment) << '}';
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
    // JSON output does not look at the raw flag. Otherwise, raw chooses between exact bytes and
    // escaped text.
    if (arguments.json) {
        printEntriesAsJson(console.out, track, read);
    } else {
        printEntries(console.out, read.state.infEntries, arguments.raw ? asBytes : plainFileText);
    }
    return ExitCode::Success;
}

} // namespace trackloom::cli
