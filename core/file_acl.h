// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/stat.h>

namespace trackloom {

// Gives the replacement open at fd the access control list of the file at path, which it is to
// replace and whose status was previous. When the replacement could not be given to that file's
// owner, the list names the owner with the rights the owner had, so that a save by someone else
// does not lock the owner out; no one else gains a right. A drive without access control lists
// is passed over. Returns 0, or the errno of the failure.
int keepAccessList(const std::string& path, const struct stat& previous, int fd);

} // namespace trackloom
