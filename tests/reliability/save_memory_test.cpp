// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_allocation_failure.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace trackloom::reliability {
namespace {

using trackloom::testing::RecordingSaveView;
using trackloom::testing::SaveFixture;
using trackloom::testing::saveShown;
using trackloom::testing::snapshotTree;

class SaveWithoutMemory : public SaveFixture {};

// Formatting needs a second copy of the file; without room for it the save fails with its
// message, before the file or its folder is touched.
TEST_F(SaveWithoutMemory, FailsWithTheSaveMessageAndLeavesEverythingAsItWas) {
    const std::string folder = makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}});
    constexpr std::size_t fileSize = 4 << 20;
    state.infEntries.push_back({"LONG", std::string(fileSize, 'v'), ""});
    const auto before = snapshotTree(parent());
    RecordingSaveView view(folder);

    SaveOutcome outcome = SaveOutcome::Saved;
    {
        const LargeAllocationFailure noRoom(fileSize / 2);
        outcome = saveShown(state, fs, view, parent(), "new");
    }

    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(snapshotTree(parent()), before);
    EXPECT_EQ(view.calls().back(),
              "failure Could not save " + folder + "/old.inf\r" + std::strerror(ENOMEM));
}

} // namespace
} // namespace trackloom::reliability
