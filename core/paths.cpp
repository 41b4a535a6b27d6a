// SPDX-License-Identifier: GPL-3.0-or-later
#include "paths.h"

namespace trackloom {

std::string folderName(std::string_view path) {
    const auto last = path.rfind(pathSeparator);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

// The separator is kept so a name can be appended directly: "tracks/alpine" gives "tracks/", and
// "/alpine" gives "/".
std::string parentPath(std::string_view path) {
    const auto last = path.rfind(pathSeparator);
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

// "tracks/alpine" gives "tracks/alpine/alpine.inf". Given "tracks/alpine/", the name part is empty
// and the result is "tracks/alpine//.inf".
std::string infPathOf(std::string_view folder) {
    return std::string(folder) + pathSeparator + folderName(folder) + ".inf";
}

} // namespace trackloom
