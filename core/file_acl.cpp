// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_acl.h"

#include <acl/libacl.h>
#include <cerrno>
#include <optional>
#include <sys/acl.h>

namespace trackloom {

namespace {

static_assert(ENOTSUP == EOPNOTSUPP, "one test covers both names of the error");

// The errno a failed call of the library left, never 0, which would read as success.
int lastError() {
    return errno != 0 ? errno : EIO;
}

class AccessList {
  public:
    explicit AccessList(acl_t acl) : acl_(acl) {}
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;
    ~AccessList() {
        if (acl_) {
            ::acl_free(acl_);
        }
    }
    acl_t& get() { return acl_; }

  private:
    acl_t acl_;
};

constexpr acl_perm_t everyRight[] = {ACL_READ, ACL_WRITE, ACL_EXECUTE};

unsigned rightsOf(acl_entry_t entry) {
    acl_permset_t permissions = nullptr;
    unsigned rights = 0;
    if (::acl_get_permset(entry, &permissions) == 0) {
        for (const acl_perm_t right : everyRight) {
            if (::acl_get_perm(permissions, right) == 1) {
                rights |= right;
            }
        }
    }
    return rights;
}

bool setRights(acl_entry_t entry, unsigned rights) {
    acl_permset_t permissions = nullptr;
    if (::acl_get_permset(entry, &permissions) != 0 || ::acl_clear_perms(permissions) != 0) {
        return false;
    }
    for (const acl_perm_t right : everyRight) {
        if ((rights & right) != 0 && ::acl_add_perm(permissions, right) != 0) {
            return false;
        }
    }
    return ::acl_set_permset(entry, permissions) == 0;
}

acl_tag_t tagOf(acl_entry_t entry) {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    ::acl_get_tag_type(entry, &tag);
    return tag;
}

bool isUser(acl_entry_t entry, uid_t user) {
    if (tagOf(entry) != ACL_USER) {
        return false;
    }
    auto* qualifier = static_cast<uid_t*>(::acl_get_qualifier(entry));
    const bool same = qualifier && *qualifier == user;
    ::acl_free(qualifier);
    return same;
}

// Names the previous owner in the list with the owner's rights. The mask that limits every
// named entry and the group grows by those rights only, and the entries it limits are first cut
// down to what the mask let them have, so they gain nothing.
bool nameOwner(acl_t& acl, uid_t owner) {
    unsigned ownerRights = 0;
    std::optional<unsigned> mask;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        if (tagOf(entry) == ACL_USER_OBJ) {
            ownerRights = rightsOf(entry);
        } else if (tagOf(entry) == ACL_MASK) {
            mask = rightsOf(entry);
        }
    }
    acl_entry_t ownerEntry = nullptr;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        const acl_tag_t tag = tagOf(entry);
        if (isUser(entry, owner)) {
            ownerEntry = entry;
        } else if (mask && (tag == ACL_USER || tag == ACL_GROUP_OBJ || tag == ACL_GROUP) &&
                   !setRights(entry, rightsOf(entry) & *mask)) {
            return false;
        }
    }
    if (!ownerEntry) {
        if (::acl_create_entry(&acl, &ownerEntry) != 0 ||
            ::acl_set_tag_type(ownerEntry, ACL_USER) != 0 ||
            ::acl_set_qualifier(ownerEntry, &owner) != 0) {
            return false;
        }
    }
    return setRights(ownerEntry, ownerRights) && ::acl_calc_mask(&acl) == 0;
}

} // namespace

int keepAccessList(const std::string& path, const struct stat& previous, int fd) {
    AccessList acl(::acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
    if (!acl.get()) {
        return errno == ENOTSUP ? 0 : lastError();
    }
    struct stat replacement {};
    if (::fstat(fd, &replacement) != 0) {
        return errno;
    }
    if (replacement.st_uid != previous.st_uid) {
        if (!nameOwner(acl.get(), previous.st_uid)) {
            return lastError();
        }
    } else if (::acl_equiv_mode(acl.get(), nullptr) == 0 && ::acl_extended_fd(fd) != 1) {
        // The mode, which the replacement has already taken, holds the whole list.
        return 0;
    }
    if (::acl_set_fd(fd, acl.get()) != 0) {
        return errno == ENOTSUP ? 0 : lastError();
    }
    return 0;
}

} // namespace trackloom
