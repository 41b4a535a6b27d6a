// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"

namespace trackloom {

// Implements the interface with Linux system calls and keeps no state between calls; for listing,
// syncing and name limits, an empty folder text stands for the current folder.
class PosixFileSystem : public FileSystem {
  public:
    FolderListing listFolder(const std::string& folder) override;
    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override;
    FsStatus readFileStart(const std::string& path, std::size_t limit, FileBytes& bytes) override;
    FsStatus identify(const std::string& path, FileIdentity& identity) override;
    // Writes a locked temporary beside the target, gives it the target's owner, mode and access
    // list, syncs it and renames it over the target; through a link, the file it points at is
    // replaced.
    FsStatus replaceFile(const std::string& path, std::string_view bytes) override;
    FsStatus renameNoReplace(const std::string& from, const std::string& to) override;
    // True when a sticky parent keeps out a caller other than root who owns neither the entry nor
    // the folder.
    bool keptForItsOwner(const std::string& path) override;
    void syncFolder(const std::string& folder) override;
    std::optional<std::string> linkTarget(const std::string& path) override;
    std::optional<std::string> linkDestination(const std::string& path) override;
    FsStatus retargetLink(const std::string& path, const std::string& target) override;
    std::optional<std::string> folderRenameHindrance(const std::string& folder) override;
    std::size_t maxNameLength(const std::string& folder) override;
    std::size_t maxPathLength(const std::string& folder) override;

  protected:
    // renameat2 with RENAME_NOREPLACE: 0, or -1 with errno set. A test puts a file system that
    // does not know the flag in its place.
    virtual int renameExclusively(const char* from, const char* to);
};

} // namespace trackloom
