// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "posix_file_system.h"

namespace trackloom {

// The real file system, except that reading a file fails while failReads is set, the way a
// read error on the disk would.
class SwitchableFileSystem : public PosixFileSystem {
  public:
    bool failReads = false;

    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override {
        if (failReads) {
            return FsStatus::failure("Input/output error");
        }
        return PosixFileSystem::readFile(path, bytes, identity);
    }
};

} // namespace trackloom
