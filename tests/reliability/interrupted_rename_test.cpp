// SPDX-License-Identifier: GPL-3.0-or-later
// A Save and Rename of a track with every one of its 84 files, stopped after each of its file
// steps in turn, as a crash or a pulled plug stops it, then finished as the user would.
#include "finish_rename.h"
#include "save_fixture.h"
#include "track_file_names.h"
#include "track_read.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trackloom::reliability {
namespace {

using trackloom::testing::RecordingSaveView;
using trackloom::testing::SaveFixture;
using trackloom::testing::snapshotTree;

// The real file system until `stopAfter` steps were taken; from then on nothing reaches the
// disk any more.
class StoppingFileSystem : public PosixFileSystem {
  public:
    explicit StoppingFileSystem(int stopAfter) : stopAfter_(stopAfter) {}
    int steps() const { return steps_; }

    FolderListing listFolder(const std::string& folder) override {
        return stopped() ? FolderListing::failure(lost) : PosixFileSystem::listFolder(folder);
    }
    FsStatus replaceFile(const std::string& path, std::string_view bytes) override {
        return stopped() ? FsStatus::failure(lost) : PosixFileSystem::replaceFile(path, bytes);
    }
    FsStatus renameNoReplace(const std::string& from, const std::string& to) override {
        return stopped() ? FsStatus::failure(lost) : PosixFileSystem::renameNoReplace(from, to);
    }

  private:
    static constexpr const char* lost = "stopped";
    bool stopped() { return ++steps_ > stopAfter_; }

    int stopAfter_;
    int steps_ = 0;
};

class InterruptedRename : public SaveFixture {
  protected:
    // Harbour with every file a track can have, each with bytes of its own.
    void makeFullTrack() {
        std::map<std::string, std::string> files;
        for (const std::string& suffix : trackFileSuffixes()) {
            files["Harbour" + suffix] = "bytes of" + suffix;
        }
        files["Harbour.inf"] = "NAME old";
        files["readme.txt"] = "not a track file";
        makeTrack("Harbour", files);
    }

    // What the user does next: the rename again, or, once the folder has its new name, a
    // rename to that name, which finishes what is left.
    void finishAsTheUserWould() {
        if (std::filesystem::exists(parent() + "Harbour")) {
            RecordingSaveView view(parent() + "Harbour");
            ASSERT_EQ(saveTrack(state, fs, view, parent(), "Pier").outcome, SaveOutcome::Saved);
            return;
        }
        RawLines lines;
        EntryTable entries;
        const TrackRead read = readTrack(fs, parent() + "Pier", lines, entries);
        if (read.anotherName) {
            const TrackFilesRenamed files = finishRename(fs, parent() + "Pier", *read.anotherName);
            EXPECT_TRUE(files.failed.empty());
        }
        RecordingSaveView view(parent() + "Pier");
        ASSERT_EQ(saveTrack(state, fs, view, parent(), "Pier").outcome, SaveOutcome::Saved);
    }

    std::map<std::string, std::string> finished() const {
        std::map<std::string, std::string> files{{"Pier/", ""},
                                                 {"Pier/readme.txt", "not a track file"}};
        for (const std::string& suffix : trackFileSuffixes()) {
            files["Pier/Pier" + suffix] = "bytes of" + suffix;
        }
        files["Pier/Pier.inf"] = written();
        return files;
    }
};

TEST_F(InterruptedRename, EveryFileIsThereOnceUnderTheNewNameWithItsBytesWhereverItStopped) {
    int stopAfter = 0;
    for (;; ++stopAfter) {
        makeFullTrack();
        StoppingFileSystem stopping(stopAfter);
        RecordingSaveView view(parent() + "Harbour");
        const SaveOutcome outcome = saveTrack(state, stopping, view, parent(), "Pier").outcome;

        finishAsTheUserWould();

        ASSERT_EQ(snapshotTree(parent()), finished()) << "stopped after " << stopAfter << " steps";
        std::filesystem::remove_all(parent() + "Pier");
        if (outcome == SaveOutcome::Saved && stopping.steps() <= stopAfter) {
            break;
        }
    }
    // The name check, the write, the folder and every one of the 84 files were stopped after.
    EXPECT_GE(stopAfter, 84 + 3);
}

} // namespace
} // namespace trackloom::reliability
