// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// The outcome of a file step: ok, or the system's reason it failed.
struct FsStatus {
    bool ok = true;
    std::string reason;

    static FsStatus success() { return {}; }
    static FsStatus failure(std::string why) { return {false, std::move(why)}; }
};

enum class EntryKind { File, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Other;
    bool hidden = false;
};

// The entries of a folder in no particular order, or the system's reason it cannot be listed.
class FolderListing {
  public:
    FolderListing(std::vector<FolderEntry> entries) : entries_(std::move(entries)) {}
    static FolderListing failure(std::string reason) {
        FolderListing listing({});
        listing.entries_.reset();
        listing.reason_ = std::move(reason);
        return listing;
    }

    explicit operator bool() const { return entries_.has_value(); }
    std::vector<FolderEntry>& operator*() { return *entries_; }
    const std::vector<FolderEntry>& operator*() const { return *entries_; }
    const std::vector<FolderEntry>* operator->() const { return &*entries_; }
    const std::string& reason() const { return reason_; }

  private:
    std::optional<std::vector<FolderEntry>> entries_;
    std::string reason_;
};

// Which file a read saw, so that a later step can tell whether it has been replaced or changed
// since.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    // Since the epoch.
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The most bytes the name of the temporary file that replaceFile makes may take.
inline constexpr std::size_t replaceTemporaryNameLength = 10;

// Every file step the program takes goes through here, so tests can make any of them fail.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual FolderListing listFolder(const std::string& folder) = 0;
    // The identity is that of the file whose bytes were read.
    virtual FsStatus readFile(const std::string& path, FileBytes& bytes,
                              FileIdentity& identity) = 0;
    // The first `limit` bytes of the file, or all of it when it is shorter: for a look at its
    // start that should not cost the reading of a large file.
    virtual FsStatus readFileStart(const std::string& path, std::size_t limit, FileBytes& bytes) {
        FileIdentity identity;
        const FsStatus status = readFile(path, bytes, identity);
        if (status.ok && bytes.size() > limit) {
            bytes.resize(limit);
        }
        return status;
    }
    // The identity of the file or folder a path names now, links followed.
    virtual FsStatus identify(const std::string& path, FileIdentity& identity) = 0;
    // Replaces the whole file at once: after a failure the previous file is as it was. The new
    // bytes go first into a temporary file beside it, whose name takes at most
    // replaceTemporaryNameLength bytes.
    virtual FsStatus replaceFile(const std::string& path, std::string_view bytes) = 0;
    // Fails when the target exists; never replaces anything.
    virtual FsStatus renameNoReplace(const std::string& from, const std::string& to) = 0;
    // What the symbolic link at path holds, or nothing when it is none.
    virtual std::optional<std::string> linkTarget(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // When path is a symbolic link: the full path of what it leads to, every link on the way
    // followed; nothing when it is no link or leads nowhere.
    virtual std::optional<std::string> linkDestination(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // Points the symbolic link at path to target, replacing the link alone.
    virtual FsStatus retargetLink(const std::string& path, const std::string& target) {
        (void)path;
        (void)target;
        return FsStatus::failure("links cannot be changed here");
    }
    // Whether the entry lies in a shared folder (its sticky bit set, as on /tmp) that lets only
    // the entry's owner and the folder's owner rename or replace it, and the user is neither.
    virtual bool keptForItsOwner(const std::string& path) {
        (void)path;
        return false;
    }
    // Makes the folder's entries as they are now last through a crash or a lost power supply.
    virtual void syncFolder(const std::string& folder) { (void)folder; }
    // Why the drive cannot rename the folder, in plain words, or nothing when it can.
    virtual std::optional<std::string> folderRenameHindrance(const std::string& folder) {
        (void)folder;
        return std::nullopt;
    }
    // The longest name, in bytes, that the folder's file system gives an entry.
    virtual std::size_t maxNameLength(const std::string& folder) {
        (void)folder;
        return 255;
    }
    // The longest path, in bytes and without its ending NUL, that the folder's file system takes.
    virtual std::size_t maxPathLength(const std::string& folder) {
        (void)folder;
        return 4095;
    }
};

} // namespace trackloom
