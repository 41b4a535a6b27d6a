#pragma once

#include "file_system.h"
#include "inf_entry.h"

#include <string>
#include <vector>

namespace trackloom {

// The whole description file in the program's layout: the header, then one line per entry,
// every line ended by CR LF.
std::string formatInf(const std::vector<infEntry>& entries);

FsStatus writeInf(const std::vector<infEntry>& entries, FileSystem& fs, const std::string& path);

} // namespace trackloom
