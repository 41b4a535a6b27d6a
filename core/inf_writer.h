// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry_table.h"
#include "file_system.h"

#include <string>

namespace trackloom {

// The whole description file in the program's layout: the header, then one line per entry,
// every line ended by CR LF.
std::string formatInf(const EntryTable& entries);

// A file too large for the memory left fails like any other write: the file stays as it was.
FsStatus writeInf(const EntryTable& entries, FileSystem& fs, const std::string& path);

} // namespace trackloom
