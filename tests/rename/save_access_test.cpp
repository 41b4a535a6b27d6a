// SPDX-License-Identifier: GPL-3.0-or-later
// Who may change a track after a save: the description file's access control list stays as it
// was.
#include "access_lists.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trackloom::testing {
namespace {

struct AccessCase {
    const char* name;
    // The folder's default list, which a new file takes; empty for none.
    std::string folderDefault;
    // The file's list before the save, which it keeps.
    std::string fileList;
};

void PrintTo(const AccessCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SaveAccess : public SaveFixture, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(SaveAccess, TheDescriptionFileKeepsItsAccessControlList) {
    const std::string track = makeTrack("Lake", {{"Lake.inf", "previous"}});
    const std::string inf = track + "/Lake.inf";
    if (!GetParam().folderDefault.empty()) {
        if (const auto refused = setAccessList(track, GetParam().folderDefault, true)) {
            GTEST_SKIP() << *refused;
        }
    }
    if (const auto refused = setAccessList(inf, GetParam().fileList)) {
        GTEST_SKIP() << *refused;
    }
    ASSERT_EQ(accessListOf(inf), GetParam().fileList);

    RecordingSaveView view(track);
    ASSERT_EQ(saveTrack(state, fs, view, parent(), "Lake").outcome, SaveOutcome::Saved);

    EXPECT_EQ(readBytes(inf), written());
    EXPECT_EQ(accessListOf(inf), GetParam().fileList);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveAccess,
    ::testing::Values(
        AccessCase{"NamedUserAndGroup", "",
                   "user::rw-,user:65534:rw-,group::r--,group:65534:r--,mask::rw-,other::---"},
        AccessCase{"NarrowMask", "", "user::rw-,user:65534:rwx,group::rw-,mask::r--,other::r--"},
        // The folder's default would have given the saved file rights it never had.
        AccessCase{"NoneInAFolderWithADefault",
                   "user::rwx,user:65534:rwx,group::r-x,mask::rwx,other::r-x",
                   "user::rw-,group::r--,other::r--"}),
    [](const ::testing::TestParamInfo<AccessCase>& param) { return param.param.name; });

} // namespace
} // namespace trackloom::testing
