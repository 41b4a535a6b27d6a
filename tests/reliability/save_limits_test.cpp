// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace trackloom::reliability {
namespace {

using trackloom::testing::ChildOutcome;
using trackloom::testing::RecordingSaveView;
using trackloom::testing::runInChild;
using trackloom::testing::SaveFixture;
using trackloom::testing::saveShown;
using trackloom::testing::snapshotTree;

class SaveUnderFileSizeLimit : public SaveFixture {};

// Without care the kernel's SIGXFSZ ends the program mid-write and leaves the temporary file.
TEST_F(SaveUnderFileSizeLimit, FailsNamingTheFileAndLeavesNoTemporaryFile) {
    const std::string folder = makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}});
    // A 65536-byte entry makes the saved description file far larger than the 4096-byte limit set
    // in the child, so writing it must run into the limit.
    state.infEntries.push_back({"LONG", std::string(65536, 'v'), ""});
    const auto before = snapshotTree(parent());

    const ChildOutcome outcome = runInChild([&] {
        // Soft and hard limits are both 4096 bytes, and they are set only inside the child, so the
        // test process itself can still write freely.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        RecordingSaveView view(folder);
        const SaveOutcome saved = saveShown(state, fs, view, parent(), "new");
        // This string becomes the child's output, checked below.
        return (saved == SaveOutcome::Failed ? "failed " : "not failed ") + view.calls().back();
    });

    // The child must have exited normally rather than been ended by SIGXFSZ.
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.status;
    EXPECT_EQ(outcome.output,
              "failed failure Could not save " + folder + "/old.inf\r" + std::strerror(EFBIG));
    // Comparing the whole tree with its earlier snapshot shows the old files are unchanged and no
    // temporary file is left.
    EXPECT_EQ(snapshotTree(parent()), before);
}

} // namespace
} // namespace trackloom::reliability
