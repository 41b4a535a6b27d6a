// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trackloom {

// A rename that fails with EEXIST when the target exists: 0, or -1 with errno set.
// EINVAL means the file system does not know how to refuse (FUSE drivers such as ntfs-3g and
// exfat-fuse answer renameat2's RENAME_NOREPLACE so).
using ExclusiveRename = std::function<int(const char* from, const char* to)>;

// Renames a file or folder without ever replacing anything but a reservation of our own: where
// the file system cannot refuse an existing target, a file gets the target's name as a hard link
// and drops its old one, or the target's name is first taken exclusively (an empty folder, or a
// file holding reservationMark) and the source renamed onto it. What a stopped rename left, a
// marked file or the file under both names, is taken over. A change of letter case
// alone on a drive that ignores case goes through a short temporary name in two steps.
// Returns 0, or the errno of the step that failed.
int renameWithoutReplacing(const std::string& from, const std::string& to,
                           const ExclusiveRename& exclusive);

// What a file reserved for a rename holds until the rename lands on it. A rename stopped in
// between leaves it, and the next rename to that name takes it over; an empty file would be
// anybody's.
inline constexpr std::string_view reservationMark = "; kept for a rename by Trackloom\r\n";

// The prefix of the temporary names a change of letter case passes through; not the prefix of
// the save's own temporary files, which are removed as leftovers.
inline constexpr const char* caseStepPrefix = ".tl~";

} // namespace trackloom
