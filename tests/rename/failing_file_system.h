// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "posix_file_system.h"

#include <string>

namespace trackloom::testing {

// The real file system, except that renaming one chosen source fails.
class FailingFileSystem : public PosixFileSystem {
  public:
    explicit FailingFileSystem(std::string failingSource)
        : failingSource_(std::move(failingSource)) {}

    FsStatus renameNoReplace(const std::string& from, const std::string& to) override {
        if (from == failingSource_) {
            return FsStatus::failure("Injected failure");
        }
        return PosixFileSystem::renameNoReplace(from, to);
    }

  private:
    std::string failingSource_;
};

} // namespace trackloom::testing
