// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "posix_file_system.h"

#include <functional>
#include <string>
#include <vector>

namespace trackloom::reliability {

// The real file system, counting every step that can fail. The step numbered failAt (from 1)
// fails as a disk error would; 0 lets every step through. `beforeStep` runs ahead of each step,
// so a test can change the disk at exactly that moment.
class FailingNthFileSystem : public PosixFileSystem {
  public:
    int failAt = 0;
    // Every step taken, in order: "list <folder>", "read <path>", "replace <path>" or
    // "rename <from> -> <to>".
    std::vector<std::string> steps;
    std::function<void(const std::string& step)> beforeStep;

    static constexpr const char* injectedReason = "Injected failure";

    void restart(int failingStep) {
        failAt = failingStep;
        steps.clear();
    }
    // Whether the step numbered failAt was reached (and so failed).
    bool failed() const { return failAt > 0 && static_cast<int>(steps.size()) >= failAt; }
    std::string failedStep() const {
        return failed() ? steps[static_cast<std::size_t>(failAt - 1)] : std::string();
    }

    FolderListing listFolder(const std::string& folder) override {
        if (take("list " + folder)) {
            return FolderListing::failure(injectedReason);
        }
        return PosixFileSystem::listFolder(folder);
    }
    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override {
        if (take("read " + path)) {
            return FsStatus::failure(injectedReason);
        }
        return PosixFileSystem::readFile(path, bytes, identity);
    }
    FsStatus replaceFile(const std::string& path, std::string_view bytes) override {
        if (take("replace " + path)) {
            return FsStatus::failure(injectedReason);
        }
        return PosixFileSystem::replaceFile(path, bytes);
    }
    FsStatus renameNoReplace(const std::string& from, const std::string& to) override {
        if (take("rename " + from + " -> " + to)) {
            return FsStatus::failure(injectedReason);
        }
        return PosixFileSystem::renameNoReplace(from, to);
    }

  private:
    // Records the step; true when it is the one to fail.
    bool take(const std::string& step) {
        if (beforeStep) {
            beforeStep(step);
        }
        steps.push_back(step);
        return static_cast<int>(steps.size()) == failAt;
    }
};

} // namespace trackloom::reliability
