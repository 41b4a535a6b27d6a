// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inf_writer.h"
#include "posix_file_system.h"
#include "recording_save_view.h"
#include "save_track.h"
#include "temp_tree.h"
#include "track_state.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace trackloom::testing {

// A parent folder with track folders made on demand, and a loaded table to save.
class SaveFixture : public ::testing::Test {
  protected:
    SaveFixture() {
        state.infEntries = {{"NAME", "Dusty Loop", ""},
                            {"AUTHOR", "Someone", "; who made it"},
                            {"WORLDRGBPER", "80", ""}};
    }

    // Makes parent/name holding the given files (name to content).
    std::string makeTrack(const std::string& name,
                          const std::map<std::string, std::string>& files) const {
        const std::string folder = parent() + name;
        makeFolder(folder);
        for (const auto& [file, content] : files) {
            writeBytes(folder + "/" + file, content);
        }
        return folder;
    }

    const std::string& parent() const { return tree.path(); }
    std::string written() const { return formatInf(state.infEntries); }

    TempTree tree;
    PosixFileSystem fs;
    TrackState state;
};

} // namespace trackloom::testing
