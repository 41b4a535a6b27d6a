// SPDX-License-Identifier: GPL-3.0-or-later
// trackloom-cli rename killed with SIGKILL at random moments, then run again as the user would:
// every file of the track is there once, under the new name, with its bytes.
#include "cli_fixture.h"
#include "track_file_names.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace trackloom::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the program and kills it `delay` after it started, or after `landmark` appeared when
// one is given; true when it was killed before it ended.
bool runKilledAfter(const std::vector<std::string>& arguments, std::chrono::microseconds delay,
                    const std::string& landmark = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        execCli(arguments);
    }
    int status = 0;
    if (!landmark.empty()) {
        while (::access(landmark.c_str(), F_OK) != 0) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                return false;
            }
        }
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

class KilledRename : public CliTest {
  protected:
    void makeFullTrack() {
        const std::string folder = makeTrack("Harbour", "NAME Harbour Lights\r\nFARCLIP 6500\r\n");
        for (const std::string& suffix : trackFileSuffixes()) {
            if (suffix != ".inf") {
                writeBytes(folder + "/Harbour" + suffix, "bytes of" + suffix);
            }
        }
    }

    std::map<std::string, std::string> finished() const {
        std::map<std::string, std::string> files{{"Pier/", ""}};
        for (const std::string& suffix : trackFileSuffixes()) {
            files["Pier/Pier" + suffix] = "bytes of" + suffix;
        }
        files["Pier/Pier.inf"] = layoutHeader + "NAME\t\tHarbour Lights\r\nFARCLIP\t\t6500\r\n";
        return files;
    }

    std::string firstFileRenamed() const { return at("Pier/Pier.cam"); }

    // The rename again while the folder has its old name; after, a rename to the folder's own
    // name, which finishes it.
    void finishAsTheUserWould() {
        const bool folderRenamed = !std::filesystem::exists(at("Harbour"));
        const CliRun again = folderRenamed ? run({"rename", at("Pier"), "Pier"})
                                           : run({"rename", at("Harbour"), "Pier"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
    }
};

TEST_F(KilledRename, FinishingAfterASigkillAtAnyMomentLeavesEveryFileOnceWithItsBytes) {
    // How long a whole rename takes, and how long it goes on after its first file rename.
    makeFullTrack();
    const pid_t timing = ::fork();
    if (timing == 0) {
        ::execl(TRACKLOOM_CLI, TRACKLOOM_CLI, "rename", at("Harbour").c_str(), "Pier", nullptr);
        ::_exit(127);
    }
    const Clock::time_point start = Clock::now();
    while (::access(firstFileRenamed().c_str(), F_OK) != 0) {
    }
    const Clock::time_point firstFile = Clock::now();
    int status = 0;
    ::waitpid(timing, &status, 0);
    const Clock::time_point end = Clock::now();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(snapshot(), finished());
    std::filesystem::remove_all(at("Pier"));
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    const long whole = duration_cast<microseconds>(end - start).count();
    const long files = duration_cast<microseconds>(end - firstFile).count();

    // Seeded, so that a failure can be run again with the same moments. Half the kills land
    // anywhere in the run, half among the file renames, which take a small part of it.
    std::mt19937 random(21);
    int killedMidWay = 0;
    for (int round = 0; round < 60; ++round) {
        makeFullTrack();
        const bool amongFiles = round % 2 == 1;
        const microseconds delay(
            std::uniform_int_distribution<long>(0, amongFiles ? files : whole)(random));
        if (runKilledAfter({"rename", at("Harbour"), "Pier"}, delay,
                           amongFiles ? firstFileRenamed() : std::string())) {
            ++killedMidWay;
        }
        finishAsTheUserWould();
        ASSERT_EQ(snapshot(), finished()) << "killed " << delay.count() << " µs after "
                                          << (amongFiles ? "the first file rename" : "the start");
        std::filesystem::remove_all(at("Pier"));
    }
    // Kills must land while the program runs, or nothing was tried. A busy machine stretches the
    // run unevenly, so fewer than half may land; a sixth still tries every part of it.
    EXPECT_GE(killedMidWay, 10);
}

} // namespace
} // namespace trackloom::testing
