// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace trackloom {

// Short and the same for every track, so that a track whose name is as long as the file system
// allows still has room for it; hidden, so that the folder browser never shows it. mkstemp fills
// in the six X.
inline constexpr std::string_view temporaryNamePattern = ".tl-XXXXXX";

// Makes the temporary file a save writes into, in the folder, and marks it as in use for as
// long as the returned descriptor, or any duplicate of it, stays open. -1 with errno set when
// none could be made; the name goes into `temporary`.
int makeSaveTemporary(const std::string& folder, std::string& temporary);

// Removes what saves killed mid-way left in the folder: regular files named as our temporary
// files are, that no save is writing now.
void removeLeftoverTemporaries(const std::string& folder);

} // namespace trackloom
