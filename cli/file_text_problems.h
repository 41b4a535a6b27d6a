// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "raw_lines.h"
#include "track_problems.h"

#include <optional>
#include <string>
#include <vector>

namespace trackloom::cli {

// What the description file's bytes hold beside its lines that the window reads in its own way
// or that Save changes: line ends other than CR LF or CR throughout, a byte order mark, NUL
// bytes, no text at all. `file` names the file in each problem.
std::vector<TrackProblem> fileTextProblems(const RawLines& lines, const std::string& file);

// The track folder's own name, when rename would refuse it as a new name.
std::optional<TrackProblem> folderNameProblem(FileSystem& fs, const std::string& folder);

} // namespace trackloom::cli
