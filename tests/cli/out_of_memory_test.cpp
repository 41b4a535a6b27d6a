// SPDX-License-Identifier: GPL-3.0-or-later
// A description file too large for the memory the program may take: every command says so,
// naming the file, exits with 3 and leaves the track as it was; it never aborts.
#include "cli_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
#define TRACKLOOM_SANITIZED_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRACKLOOM_SANITIZED_ADDRESSES 1
#endif
#endif

namespace trackloom::testing {
namespace {

// As `ulimit -v 250000` sets it.
constexpr rlim_t addressSpaceLimit = 250000 * rlim_t(1024);

class OutOfMemoryTest : public CliTest {
  protected:
    void SetUp() override {
#ifdef TRACKLOOM_SANITIZED_ADDRESSES
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space for itself, "
                        "so no address-space limit can be set";
#endif
        track_ = at("Big");
        makeFolder(track_);
        // 120 MB of ordinary lines: a table fits the limit, a second copy of the file does not.
        std::string block;
        while (block.size() < 1'000'000) {
            block += "LABEL12345\t\t12345678901234567890\t; comment here\r\n";
        }
        std::ofstream file(track_ + "/Big.inf", std::ios::binary);
        for (int i = 0; i < 120; ++i) {
            file << block;
        }
        ASSERT_TRUE(file.flush());
        lastLine_ = "LABEL12345\t12345678901234567890\t; comment here\n";
    }

    CliRun runLimited(const std::vector<std::string>& arguments) {
        return run(arguments, {.fileSizeLimit = {},
                               .outputFile = {},
                               .workingFolder = {},
                               .addressSpaceLimit = addressSpaceLimit});
    }

    std::string track_;
    std::string lastLine_;
};

TEST_F(OutOfMemoryTest, EveryCommandThatRunsOutSaysSoNamingTheFileAndChangesNothing) {
    const std::string inf = track_ + "/Big.inf";
    const std::string before = readBytes(inf);
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"set", track_, "FARCLIP", "1"},
                                               {"format", track_},
                                               {"rename", track_, "Bigger"},
                                               {"check", track_},
                                               {"check", "--json", track_}}) {
        const CliRun limited = runLimited(arguments);
        EXPECT_EQ(limited.exitCode, 3) << arguments.front() << ": " << limited.err;
        EXPECT_NE(limited.err.find("Big.inf"), std::string::npos) << limited.err;
        EXPECT_NE(limited.err.find("Cannot allocate memory"), std::string::npos) << limited.err;
    }
    EXPECT_TRUE(readBytes(inf) == before);
    // Nothing renamed and no temporary file left: the folder and its file alone.
    const std::filesystem::recursive_directory_iterator tree(at(""));
    EXPECT_EQ(std::distance(begin(tree), end(tree)), 2);
}

// show writes entry by entry from the table, so the file fits where a copy of the table would
// not.
TEST_F(OutOfMemoryTest, ShowStreamsTheEntries) {
    const CliRun shown = runLimited({"show", track_});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(shown.out.ends_with(lastLine_));
}

} // namespace
} // namespace trackloom::testing
