// SPDX-License-Identifier: GPL-3.0-or-later
// Every Windows device name is refused, alone or before a dot, in any letter case; names that
// only look like one pass.
#include "folder_name_check.h"
#include "posix_file_system.h"
#include "temp_tree.h"
#include "text_case.h"

#include <gtest/gtest.h>

namespace trackloom::testing {
namespace {

TEST(DeviceNameTest, EveryDeviceNameIsRefusedInEveryForm) {
    const TempTree tree;
    PosixFileSystem fs;
    for (const std::string device :
         {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
          "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"}) {
        const std::string mixedCase = device.substr(0, 1) + toLowerAscii(device.substr(1));
        for (const std::string& name : {device, toLowerAscii(device), mixedCase + ".Track",
                                        device + ".track", toLowerAscii(device) + ".a.b"}) {
            const auto refusal = unsuitableFolderName(fs, tree.path(), name);
            ASSERT_TRUE(refusal) << name;
            EXPECT_NE(refusal->find("The name " + device + " is taken by a device"),
                      std::string::npos)
                << *refusal;
        }
        EXPECT_FALSE(unsuitableFolderName(fs, tree.path(), device + "x")) << device;
    }
}

} // namespace
} // namespace trackloom::testing
