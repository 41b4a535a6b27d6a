// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out while a track is read or saved is a failure the user is told about, never
// the end of the program: once with a real limit on the address space of a child process, once
// with an allocation failure injected where the bytes come in and go out.
#include "inf_writer.h"
#include "paths.h"
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_reader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TRACKLOOM_SANITIZED_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRACKLOOM_SANITIZED_ADDRESSES 1
#endif
#endif

namespace trackloom {
namespace {

using testing::makeFolder;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

const std::string outOfMemory = std::strerror(ENOMEM);

class QuietView : public TrackView {
  public:
    std::string failure;
    void enableEditing(bool) override {}
    void fillFields() override {}
    void clearFields() override {}
    void readFailed(const TrackRead& read) override { failure = read.infPath + ": " + read.reason; }
};

std::size_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// `line` over and over, to at least `size` bytes.
std::string repeated(const std::string& line, std::size_t size) {
    std::string bytes = line;
    while (bytes.size() < size) {
        bytes += bytes;
    }
    return bytes;
}

// As the program itself would: an exception that escapes ends the process.
int runToTheEnd(const std::function<int()>& work) noexcept {
    return work();
}

// Runs `work` in a child process whose address space may grow by `headroom` bytes at most from
// the moment the work starts. Gives the work's result (0 when all went as it should), or 128
// plus the signal that ended the child.
int runWithHeadroom(std::size_t headroom, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{addressSpaceInUse() + headroom, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        ::_exit(runToTheEnd(work));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class MemoryLimitTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef TRACKLOOM_SANITIZED_ADDRESSES
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space for itself, "
                        "so a limit on the address space cannot work under it";
#endif
    }

    std::string trackOf(const std::string& name, const std::string& bytes) {
        const std::string folder = temp / name;
        makeFolder(folder);
        writeBytes(infPathOf(folder), bytes);
        return folder;
    }

    static constexpr std::size_t megabyte = 1 << 20;
    TempFolder temp;
    PosixFileSystem fs;
};

// Lines that hold no entry cost nothing beside the file's bytes.
TEST_F(MemoryLimitTest, BlankLinesLoadWithRoomForTwiceTheirSize) {
    const std::string track = trackOf("Blank", repeated("\r\n", 8 * megabyte));
    EXPECT_EQ(runWithHeadroom(
                  2 * 8 * megabyte,
                  [&] {
                      TrackState state;
                      QuietView view;
                      const ReadOutcome outcome = loadTrack(state, fs, view, track).outcome;
                      return outcome == ReadOutcome::Loaded && state.infEntries.empty() ? 0 : 1;
                  }),
              0);
}

// The file fits, its table does not: the read fails with the system's reason, nothing of it
// stays, and the next track reads as usual.
TEST_F(MemoryLimitTest, ATableThatDoesNotFitIsAReadFailure) {
    const std::string big = trackOf("Big", repeated("L12 3\r\n", 8 * megabyte));
    const std::string small = trackOf("Small", "NAME 'Small'\r\n");
    EXPECT_EQ(runWithHeadroom(
                  12 * megabyte,
                  [&] {
                      TrackState state;
                      QuietView view;
                      if (loadTrack(state, fs, view, small).outcome != ReadOutcome::Loaded) {
                          return 1;
                      }
                      if (loadTrack(state, fs, view, big).outcome != ReadOutcome::OutOfMemory) {
                          return 2;
                      }
                      if (view.failure != infPathOf(big) + ": " + outOfMemory ||
                          !state.infEntries.empty() || state.loading) {
                          return 3;
                      }
                      if (loadTrack(state, fs, view, small).outcome != ReadOutcome::Loaded) {
                          return 4;
                      }
                      return state.getValue("name") == "'Small'" ? 0 : 5;
                  }),
              0);
}

// The table fits, the file written from it does not: the save fails with the system's reason,
// and the file and the table stay as they were. The value is larger than any block the memory
// allocator keeps for reuse once freed, so the written file needs new address space.
TEST_F(MemoryLimitTest, AFileThatDoesNotFitIsASaveFailure) {
    const std::string lines = "NAME " + std::string(40 * megabyte, 'v');
    const std::string track = trackOf("Big", lines);
    EXPECT_EQ(
        runWithHeadroom(1024 * megabyte,
                        [&] {
                            TrackState state;
                            QuietView view;
                            if (loadTrack(state, fs, view, track).outcome != ReadOutcome::Loaded) {
                                return 1;
                            }
                            const std::size_t entries = state.infEntries.size();
                            const rlimit limit{addressSpaceInUse() + 10 * megabyte, RLIM_INFINITY};
                            ::setrlimit(RLIMIT_AS, &limit);
                            const FsStatus saved = writeInf(state.infEntries, fs, infPathOf(track));
                            if (saved.ok || saved.reason != outOfMemory) {
                                return 2;
                            }
                            return state.infEntries.size() == entries ? 0 : 3;
                        }),
        0);
    EXPECT_TRUE(readBytes(infPathOf(track)) == lines);
}

// Throws where a file's bytes are held: the copy of a file read, and the file a save writes.
class ExhaustedFileSystem : public PosixFileSystem {
  public:
    FsStatus readFile(const std::string&, FileBytes&, FileIdentity&) override {
        throw std::bad_alloc();
    }
    FsStatus replaceFile(const std::string&, std::string_view) override { throw std::bad_alloc(); }
};

TEST(AllocationFailureTest, ReadAndSaveReportThatMemoryRanOut) {
    TempFolder temp;
    const std::string track = temp / "Dune";
    makeFolder(track);
    writeBytes(infPathOf(track), "NAME 'Dune'\r\n");
    ExhaustedFileSystem fs;
    TrackState state;
    state.infEntries = {{"OLD", "1", ""}};
    QuietView view;
    EXPECT_EQ(loadTrack(state, fs, view, track).outcome, ReadOutcome::OutOfMemory);
    EXPECT_EQ(view.failure, infPathOf(track) + ": " + outOfMemory);
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_FALSE(state.loading);

    state.infEntries = {{"NAME", "'Dune'", ""}};
    const FsStatus saved = writeInf(state.infEntries, fs, infPathOf(track));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, outOfMemory);
    EXPECT_EQ(readBytes(infPathOf(track)), "NAME 'Dune'\r\n");
}

} // namespace
} // namespace trackloom
