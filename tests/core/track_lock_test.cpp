// SPDX-License-Identifier: GPL-3.0-or-later
#include "temp_folder.h"
#include "track_lock.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace trackloom {
namespace {

using testing::TempFolder;
using namespace std::chrono_literals;

// Whether another writer could lock the folder now, without waiting.
bool lockableNow(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(TrackLockTest, OneWriterAtATimeAndTheNextOnceItIsDone) {
    const TempFolder temp;
    {
        const TrackLock first = TrackLock::acquire(temp.path());
        ASSERT_EQ(first.state(), TrackLock::State::Held);
        // The description file is replaced under the lock; the lock is on the folder.
        testing::writeBytes(temp / "Track.inf", "A 1\r\n");
        ASSERT_EQ(std::rename((temp / "Track.inf").c_str(), (temp / "Other.inf").c_str()), 0);
        const TrackLock second = TrackLock::acquire(temp.path(), 30ms);
        EXPECT_TRUE(second.busy());
    }
    EXPECT_EQ(TrackLock::acquire(temp.path(), 0ms).state(), TrackLock::State::Held);
}

TEST(TrackLockTest, AWriterWaitsForTheOneBeforeIt) {
    const TempFolder temp;
    auto first = TrackLock::acquire(temp.path());
    ASSERT_EQ(first.state(), TrackLock::State::Held);
    std::thread finish([&first] {
        std::this_thread::sleep_for(50ms);
        first = TrackLock::acquire("", 0ms);
    });
    const TrackLock second = TrackLock::acquire(temp.path(), 10s);
    finish.join();
    EXPECT_EQ(second.state(), TrackLock::State::Held);
}

// A writer that renamed the track folder and made a new one under its name while the next
// waited: the next one locks the folder it is going to read, not the one that went away.
TEST(TrackLockTest, AFolderReplacedWhileWaitingIsLockedUnderItsName) {
    const TempFolder temp;
    const std::string track = temp / "Track";
    testing::makeFolder(track);
    auto first = TrackLock::acquire(track);
    ASSERT_EQ(first.state(), TrackLock::State::Held);
    std::thread replace([&] {
        std::this_thread::sleep_for(50ms);
        ASSERT_EQ(std::rename(track.c_str(), (temp / "Old").c_str()), 0);
        testing::makeFolder(track);
        first = TrackLock::acquire("", 0ms);
    });
    const TrackLock second = TrackLock::acquire(track, 10s);
    replace.join();
    EXPECT_EQ(second.state(), TrackLock::State::Held);
    EXPECT_FALSE(lockableNow(track));
    EXPECT_TRUE(lockableNow(temp / "Old"));
}

TEST(TrackLockTest, AFolderThatCannotBeOpenedIsLeftToTheRead) {
    const TempFolder temp;
    EXPECT_EQ(TrackLock::acquire(temp / "missing").state(), TrackLock::State::NotTaken);
    testing::writeBytes(temp / "file", "");
    EXPECT_EQ(TrackLock::acquire(temp / "file").state(), TrackLock::State::NotTaken);
}

} // namespace
} // namespace trackloom
