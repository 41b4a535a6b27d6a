// SPDX-License-Identifier: GPL-3.0-or-later
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trackloom::testing {

TempFolder::TempFolder() {
    // path_ is set only after mkdtemp has replaced the XXXXXX and created the folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "trackloom-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload never throws, so a folder that cannot be removed is left behind
    // without an error from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Any existing file is truncated; a failed open or write throws with the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened yields an empty string, not an exception.
    content << in.rdbuf();
    return content.str();
}

void makeFolder(const std::string& path) {
    // Missing parent folders are made too, and an existing folder is no error.
    std::filesystem::create_directories(path);
}

} // namespace trackloom::testing
