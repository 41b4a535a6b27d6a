// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inf_writer.h"
#include "posix_file_system.h"
#include "temp_tree.h"
#include "track_reader.h"
#include "track_state.h"

#include <gtest/gtest.h>
#include <string>

namespace trackloom::reliability {

// The window's part in a read, counted.
class CountingView : public TrackView {
  public:
    int fills = 0;
    int failures = 0;
    bool editing = false;

    void enableEditing(bool enabled) override { editing = enabled; }
    void fillFields() override { ++fills; }
    void clearFields() override {}
    void readFailed(const TrackRead&) override { ++failures; }
};

// Reads the bytes as the description file of a track, then writes the table and reads that
// back: whatever was read must survive a save unchanged.
class BadInputCore : public ::testing::Test {
  protected:
    void load(const std::string& bytes) {
        const std::string folder = tree.path() + "Track";
        testing::makeFolder(folder);
        testing::writeBytes(folder + "/Track.inf", bytes);
        ASSERT_EQ(loadTrack(state, fs, view, folder).outcome, ReadOutcome::Loaded);
        EXPECT_EQ(view.fills, 1);
        EXPECT_EQ(view.failures, 0);
        EXPECT_TRUE(view.editing);
        EXPECT_FALSE(state.loading);
    }

    void expectSaveReadsBackTheSame() {
        TrackState again;
        again.infLines = RawLines::fromBytes(formatInf(state.infEntries));
        again.buildEntries();
        EXPECT_EQ(again.infEntries.size(), state.infEntries.size());
        EXPECT_TRUE(again.infEntries == state.infEntries);
    }

    testing::TempTree tree;
    PosixFileSystem fs;
    TrackState state;
    CountingView view;
};

} // namespace trackloom::reliability
