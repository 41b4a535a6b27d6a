// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry_table.h"
#include "file_system.h"
#include "raw_lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

enum class ReadOutcome {
    Loaded,
    // The folder was listed and holds no description file in any letter case.
    NoDescriptionFile,
    FolderUnreadable,
    FileUnreadable,
    // The file is text in an encoding whose bytes cannot be edited as Windows-1252: UTF-16.
    NotEditableText,
    OutOfMemory,
};

// What reading a track folder found. The window and the command-line tool both act on it, so
// they judge a folder alike.
struct TrackRead {
    ReadOutcome outcome = ReadOutcome::Loaded;
    // The description file that was read, in the letter case it has, or the one looked for.
    std::string infPath;
    // The system's reason when the folder or the file could not be read.
    std::string reason;
    // The file whose bytes were read, when loaded.
    FileIdentity identity;
    // Without a description file: the one other description file of the folder, when other
    // track files carry its name too (a track copied or renamed in a file manager).
    std::optional<std::string> otherDescriptionFile;
    // The other name that track files of the folder carry, all of them or some (a rename
    // stopped part-way, or the folder renamed in a file manager), and those files, in byte order.
    std::optional<std::string> anotherName;
    std::vector<std::string> filesOfAnotherName;

    bool loaded() const { return outcome == ReadOutcome::Loaded; }
};

// The name of the ordinary, non-hidden file among the entries that equals `wanted` without
// regard to case: the exact name when present, else the first in byte order.
std::optional<std::string> pickFileIgnoringCase(const std::vector<FolderEntry>& entries,
                                                std::string_view wanted);

// The first half of a read: finds the folder's description file without regard to case. The
// outcome stays Loaded when it was found; nothing has been read yet.
TrackRead findDescriptionFile(FileSystem& fs, const std::string& folder);

// The second half: reads the file that was found and builds its table. Only a read that loads
// the file changes the lines and the entries, so a failure, memory running out included, leaves
// nothing half made.
void readDescriptionFile(FileSystem& fs, TrackRead& read, RawLines& lines, EntryTable& entries);

TrackRead readTrack(FileSystem& fs, const std::string& folder, RawLines& lines,
                    EntryTable& entries);

} // namespace trackloom
