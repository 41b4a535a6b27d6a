// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "save_report.h"
#include "track_files_rename.h"

#include <string>

namespace trackloom {

// Gives the track files of the folder that carry another name the folder's own name, as the
// rename that stopped part-way, or the file manager that renamed the folder, would have. Nothing
// is replaced: a file whose new name is taken keeps its old one and is named in the report.
TrackFilesRenamed finishRename(FileSystem& fs, const std::string& folder,
                               const std::string& anotherName);

// What finishRename did, line by line, as a save's report reads: "Renamed files of Harbour under
// Pier", then a line for each file that kept its old name.
SaveMessage finishReport(const TrackFilesRenamed& files, const std::string& folder,
                         const std::string& anotherName);

} // namespace trackloom
