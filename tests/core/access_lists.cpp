// SPDX-License-Identifier: GPL-3.0-or-later
#include "access_lists.h"

#include <acl/libacl.h>
#include <cerrno>
#include <cstring>
#include <sys/acl.h>

namespace trackloom::testing {

// Reads the access list of the file itself, or with folderDefault the default list a folder gives
// new entries; a failed read comes back as text beginning "cannot read: " rather than as an error,
// so a test comparing lists sees why.
std::string accessListOf(const std::string& path, bool folderDefault) {
    const acl_t acl =
        ::acl_get_file(path.c_str(), folderDefault ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS);
    if (!acl) {
        return std::string("cannot read: ") + std::strerror(errno);
    }
    // The comma separator and TEXT_NUMERIC_IDS give the one-line form with numeric ids that the
    // header shows; both the text and the list are released with acl_free.
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string result = text ? text : "cannot write as text";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

// Gives nothing when the list was set, and otherwise the reason as text.
std::optional<std::string> setAccessList(const std::string& path, const std::string& text,
                                         bool folderDefault) {
    const acl_t acl = ::acl_from_text(text.c_str());
    if (!acl) {
        return "not an access control list: " + text;
    }
    const int set =
        ::acl_set_file(path.c_str(), folderDefault ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS, acl);
    // errno is kept before acl_free, because that call could change it before strerror reads it.
    const int error = errno;
    ::acl_free(acl);
    if (set != 0) {
        return std::string("the drive of ") + path +
               " refused an access control list: " + std::strerror(error);
    }
    return std::nullopt;
}

} // namespace trackloom::testing
