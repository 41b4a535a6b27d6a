// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace trackloom::testing {

// The access control list of a file or the default one of a folder, in the short text form
// with numeric ids ("user::rw-,user:65534:rw-,group::r--,mask::rw-,other::---").
std::string accessListOf(const std::string& path, bool folderDefault = false);

// Sets such a list from that text form; nothing, or why it could not (the drive keeps no
// access control lists), for the test to skip with.
std::optional<std::string> setAccessList(const std::string& path, const std::string& text,
                                         bool folderDefault = false);

} // namespace trackloom::testing
