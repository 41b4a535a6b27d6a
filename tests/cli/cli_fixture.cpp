// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_fixture.h"

#include <filesystem>

namespace trackloom::testing {

// An empty infName means "<name>.inf", so makeTrack("Good", ...) writes Good/Good.inf.
std::string CliTest::makeTrack(const std::string& name, const std::string& inf,
                               const std::string& infName) {
    const std::string folder = at(name);
    makeFolder(folder);
    writeBytes(folder + "/" + (infName.empty() ? name + ".inf" : infName), inf);
    return folder;
}

// The sample is copied recursively into the temporary tree, so a test works on its own copy and
// the one in the source tree is left unchanged.
std::string CliTest::copySample(const std::string& name) {
    const std::string folder = at(name);
    std::filesystem::copy(std::string(TRACKLOOM_SOURCE_DIR) + "/examples/tracks/" + name, folder,
                          std::filesystem::copy_options::recursive);
    return folder;
}

} // namespace trackloom::testing
