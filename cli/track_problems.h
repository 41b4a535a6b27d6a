// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "track_state.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom::cli {

enum class ProblemKind {
    NoDescriptionFile,
    // A slider or number box shows a value that is not a number as 0 or empty.
    NotANumber,
    // A slider shows a value outside its range as 0.
    OutOfRange,
    // The swatch shows a FOGCOLOR that is not three numbers of 0 to 255 as another colour.
    FogColour,
    // Every lookup takes the first entry of a label in any letter case.
    RepeatedLabel,
    // A track file the game finds by the folder's name, but not in this letter case.
    FileNameCase,
    // A track file named after another track: a rename stopped part-way, or the folder renamed
    // in a file manager. The value is the other name.
    FileOfAnotherName,
    // Lines that end in LF alone, or in more than one kind of line end: each is read as a line
    // end, and Save writes CR LF throughout.
    LineEnds,
    // A UTF-8 byte order mark, which reading skips and Save leaves out.
    ByteOrderMark,
    // NUL bytes, which editors show in their own ways or not at all.
    NulBytes,
    EmptyFile,
    // A folder name that rename would refuse as a new one.
    FolderName,
};

// How many lines of a description file end in each kind of line end.
struct LineEndCounts {
    std::size_t crLf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;
};

// One thing a player or the window would trip over. Texts from the description file are its
// bytes; names are the file system's.
struct TrackProblem {
    ProblemKind kind = ProblemKind::NoDescriptionFile;
    std::string file;
    // The line of the description file, counted from 1 as the reader counts lines.
    std::size_t line = 0;
    std::string label;
    // The entry's value; without a description file, the other one the folder holds, if any.
    std::string value;
    int minimum = 0;
    int maximum = 0;
    // The line of the entry a repeated label gives way to.
    std::size_t firstLine = 0;
    LineEndCounts lineEnds;
    // How many NUL bytes the file holds; `line` is the first one's.
    std::size_t count = 0;
    // Why rename would refuse the folder's name.
    std::string reason;
};

TrackProblem fileProblem(ProblemKind kind, std::string file);
TrackProblem entryProblem(ProblemKind kind, std::size_t line, std::string label, std::string value);

// The problems of a track's table, in the order of its lines.
std::vector<TrackProblem> tableProblems(const TrackState& state);

// The files of the track folder named after the track in another letter case, in name order.
std::vector<TrackProblem> fileNameProblems(const std::vector<FolderEntry>& entries,
                                           std::string_view trackName);

// How a problem reads, each text shown through the given conversion: the file's bytes, or a
// name's.
struct ProblemTexts {
    std::string (*fromFile)(std::string_view bytes);
    std::string (*fromName)(std::string_view bytes);
};
std::string problemMessage(const TrackProblem& problem, std::string_view trackName,
                           const ProblemTexts& texts);

} // namespace trackloom::cli
