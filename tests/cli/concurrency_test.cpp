// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that change one track at the same moment run one after the other, so no update is
// lost; one that cannot wait its turn says so and changes nothing.
#include "cli_fixture.h"
#include "track_lock.h"

namespace trackloom::testing {
namespace {

TEST_F(CliTest, ConcurrentSetsKeepBothUpdates) {
    const std::string track = makeTrack("Track", "A 0\r\nB 0\r\n");
    std::vector<std::string> lost;
    for (int round = 1; round <= 100; ++round) {
        const std::string value = std::to_string(round);
        CliProcess first({"set", track, "A", value});
        CliProcess second({"set", track, "B", value});
        const CliRun firstRun = first.wait();
        const CliRun secondRun = second.wait();
        ASSERT_EQ(firstRun, (CliRun{0, "", ""}));
        ASSERT_EQ(secondRun, (CliRun{0, "", ""}));
        const std::string saved = readBytes(track + "/Track.inf");
        if (saved != layoutHeader + "A\t\t" + value + "\r\nB\t\t" + value + "\r\n") {
            lost.push_back("round " + value + ":\n" + saved);
        }
    }
    EXPECT_TRUE(lost.empty()) << lost.size() << " rounds lost an update, the first "
                              << lost.front();
}

// format and rename change the file too, and rename with the folder's own name as well.
TEST_F(CliTest, ConcurrentChangesOfEveryKindKeepTheUpdate) {
    const std::string track = makeTrack("Track", "A 0\r\n");
    for (int round = 1; round <= 20; ++round) {
        const std::string value = std::to_string(round);
        CliProcess setting({"set", track, "A", value});
        CliProcess formatting({"format", track});
        CliProcess renaming({"rename", track, "Track"});
        EXPECT_EQ(setting.wait().exitCode, 0);
        EXPECT_EQ(formatting.wait().exitCode, 0);
        EXPECT_EQ(renaming.wait().exitCode, 0);
        ASSERT_EQ(readBytes(track + "/Track.inf"), layoutHeader + "A\t\t" + value + "\r\n")
            << "round " << round;
    }
}

TEST_F(CliTest, ATrackKeptBusyIsAnErrorAfterAFewSeconds) {
    const std::string track = makeTrack("Track", "A 0\r\n");
    const TrackLock held = TrackLock::acquire(track);
    ASSERT_EQ(held.state(), TrackLock::State::Held);
    const auto before = snapshot();
    const CliRun run = runCli({"set", track, "A", "1"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "trackloom-cli: cannot change " + track +
                           ": Another program kept the track locked for 5 seconds\n");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
} // namespace trackloom::testing
