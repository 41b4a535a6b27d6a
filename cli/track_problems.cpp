// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_problems.h"

#include "fog_colour.h"
#include "inf_entry.h"
#include "numeric_text.h"
#include "page_fields.h"
#include "rename_plan.h"
#include "text_case.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace trackloom::cli {

namespace {

// The line each entry of the table was read from: the table holds one entry for every line
// that has a label, in order.
std::vector<std::size_t> entryLines(const TrackState& state) {
    // Position counts every line visited, labelled or not. Only labelled lines are recorded, so
    // index i here matches entry i of the table.
    std::vector<std::size_t> lines;
    std::size_t position = 0;
    state.infLines.forEachLine([&](std::string_view line) {
        if (!splitLine(line).label.empty()) {
            lines.push_back(position);
        }
        ++position;
    });
    return lines;
}

// A problem with the value of the entry a page shows, if it has one.
std::optional<TrackProblem> valueProblem(const infEntry& entry, std::size_t line) {
    // The checks run in order. A slider's value must be a number and then within the slider's
    // range. A number box accepts an empty value. The fog colour label is matched in any letter
    // case.
    const std::string value = entry.value;
    if (const SliderField* slider = sliderFieldFor(entry.label)) {
        if (!isNumeric(value)) {
            return entryProblem(ProblemKind::NotANumber, line, entry.label, value);
        }
        if (!isWithinSlider(value, *slider)) {
            // The slider's bounds are copied so that the message can name the range.
            TrackProblem problem = entryProblem(ProblemKind::OutOfRange, line, entry.label, value);
            problem.minimum = slider->minimum;
            problem.maximum = slider->maximum;
            return problem;
        }
        return std::nullopt;
    }
    // An empty number box shows an empty value as it is stored.
    if (isNumberBoxLabel(entry.label) && !value.empty() && !isNumeric(value)) {
        return entryProblem(ProblemKind::NotANumber, line, entry.label, value);
    }
    if (equalsIgnoreCase(entry.label, fogColourTag) && !isFogColourValue(value)) {
        return entryProblem(ProblemKind::FogColour, line, entry.label, value);
    }
    return std::nullopt;
}

// Built by appending: GCC 12 warns of a false overlap (-Wrestrict) in "\"" + std::string.
std::string quoted(std::string_view text) {
    std::string result;
    // Reserving the text plus two quotes lets the three appends share one allocation.
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

std::string lineEndsMessage(const LineEndCounts& ends) {
    // With neither CR LF nor CR counted, every counted line ended in LF alone.
    if (ends.crLf == 0 && ends.cr == 0) {
        return "ends its lines in LF alone; Save writes CR LF";
    }
    std::string counts;
    const std::pair<std::size_t, const char*> kinds[] = {
        {ends.crLf, "CR LF"}, {ends.lf, "LF"}, {ends.cr, "CR"}};
    // Only non-zero counts are named, in the order CR LF, LF, CR. For example, crLf 3 and lf 1
    // give "mixes line ends (3 CR LF, 1 LF); Save writes CR LF".
    for (const auto& [count, name] : kinds) {
        if (count != 0) {
            counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " + name;
        }
    }
    return "mixes line ends (" + counts + "); Save writes CR LF";
}

std::string nulBytesMessage(std::size_t count, std::size_t line) {
    if (count == 1) {
        return "holds a NUL byte, on line " + std::to_string(line);
    }
    return "holds " + std::to_string(count) + " NUL bytes, the first on line " +
           std::to_string(line);
}

} // namespace

TrackProblem fileProblem(ProblemKind kind, std::string file) {
    // Only the kind and file are set; the other fields keep their defaults, which problemMessage
    // ignores for file kinds.
    TrackProblem problem;
    problem.kind = kind;
    problem.file = std::move(file);
    return problem;
}

TrackProblem entryProblem(ProblemKind kind, std::size_t line, std::string label,
                          std::string value) {
    TrackProblem problem;
    problem.kind = kind;
    problem.line = line;
    problem.label = std::move(label);
    problem.value = std::move(value);
    return problem;
}

std::vector<TrackProblem> tableProblems(const TrackState& state) {
    std::vector<TrackProblem> problems;
    const std::vector<std::size_t> lines = entryLines(state);
    std::map<std::string, std::size_t> firstLineOf;
    for (std::size_t i = 0; i < state.infEntries.size(); ++i) {
        const infEntry& entry = state.infEntries[i];
        const std::size_t line = i < lines.size() ? lines[i] : 0;
        const auto [first, isFirst] = firstLineOf.emplace(toLowerAscii(entry.label), line);
        if (!isFirst) {
            TrackProblem repeated =
                entryProblem(ProblemKind::RepeatedLabel, line, entry.label, entry.value);
            repeated.firstLine = first->second;
            problems.push_back(repeated);
        } else if (auto problem = valueProblem(entry, line)) {
            problems.push_back(*problem);
        }
    }
    return problems;
}

std::vector<TrackProblem> fileNameProblems(const std::vector<FolderEntry>& entries,
                                           std::string_view trackName) {
    std::set<std::string> trackFiles;
    for (const std::string& suffix : trackFileSuffixes()) {
        // The expected names are stored lowercased so that a folder entry of any letter case can
        // be matched against them.
        trackFiles.insert(toLowerAscii(std::string(trackName) + suffix));
    }
    std::vector<TrackProblem> problems;
    for (const FolderEntry& entry : entries) {
        // A match in any case that does not begin with the track name in its exact case is
        // flagged. The suffix's case is not compared, so a difference there alone is not reported.
        if (entry.kind == EntryKind::File && trackFiles.count(toLowerAscii(entry.name)) != 0 &&
            !entry.name.starts_with(trackName)) {
            problems.push_back(fileProblem(ProblemKind::FileNameCase, entry.name));
        }
    }
    // Sorting by file name in byte order makes the result independent of the order in which the
    // folder was listed.
    std::sort(problems.begin(), problems.end(),
              [](const TrackProblem& a, const TrackProblem& b) { return a.file < b.file; });
    return problems;
}

std::string problemMessage(const TrackProblem& problem, std::string_view trackName,
                           const ProblemTexts& texts) {
    // Both prefixes are built for every kind, though only the entry kinds use them. File bytes go
    // through fromFile and names through fromName.
    const std::string line = "line " + std::to_string(problem.line) + ": ";
    const std::string entry =
        line + texts.fromFile(problem.label) + " " + quoted(texts.fromFile(problem.value));
    switch (problem.kind) {
    case ProblemKind::NoDescriptionFile:
        // A non-empty value names the other description file the folder holds.
        if (!problem.value.empty()) {
            return "no description file " + texts.fromName(problem.file) + ", but " +
                   texts.fromName(problem.value) +
                   " and track files of that name: was the folder copied or renamed?";
        }
        return "no description file " + texts.fromName(problem.file);
    case ProblemKind::NotANumber:
        return entry + " is not a number";
    case ProblemKind::OutOfRange:
        return entry + " is out of the range " + std::to_string(problem.minimum) + " to " +
               std::to_string(problem.maximum);
    case ProblemKind::FogColour:
        return entry + " is not three numbers of 0 to " + std::to_string(fogColourMaximum);
    case ProblemKind::RepeatedLabel:
        return line + texts.fromFile(problem.label) + " repeats the label of line " +
               std::to_string(problem.firstLine) + ", which is the one used";
    case ProblemKind::FileNameCase:
        return "file " + texts.fromName(problem.file) + " does not start with the folder's name " +
               texts.fromName(trackName) + " in the same letter case";
    case ProblemKind::FileOfAnotherName:
        return "file " + texts.fromName(problem.file) + " carries the name " +
               texts.fromName(problem.value) + ", not the folder's name " +
               texts.fromName(trackName) + ": renaming the track to " + texts.fromName(trackName) +
               " finishes the rename";
    case ProblemKind::LineEnds:
        return texts.fromName(problem.file) + " " + lineEndsMessage(problem.lineEnds);
    case ProblemKind::ByteOrderMark:
        return texts.fromName(problem.file) +
               " starts with a UTF-8 byte order mark; Save leaves it out";
    case ProblemKind::NulBytes:
        return texts.fromName(problem.file) + " " + nulBytesMessage(problem.count, problem.line);
    case ProblemKind::EmptyFile:
        return texts.fromName(problem.file) + " is empty";
    case ProblemKind::FolderName:
        return "rename would refuse the folder's name " + texts.fromName(trackName) + ": " +
               problem.reason;
    }
    // Reached only by a value outside the enumerators, which reads as an empty message.
    return {};
}

} // namespace trackloom::cli
