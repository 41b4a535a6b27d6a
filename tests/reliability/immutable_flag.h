// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace trackloom::reliability {

// Marks a file or folder immutable (what `chattr +i` does) for as long as it lives, so that not
// even root may change, rename or delete it or, for a folder, its entries. ok() is false when
// the file system or the kernel refused the flag.
class ImmutableFlag {
  public:
    explicit ImmutableFlag(std::string path);
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;
    ~ImmutableFlag();

    bool ok() const { return set_; }
    // Takes the flag off early, so the test can go on with a writable file.
    void clear();
    // The flagged file was given another name (renaming needs no change of the file itself).
    void movedTo(std::string path) { path_ = std::move(path); }

  private:
    std::string path_;
    bool set_ = false;
};

inline const char* const immutableRefused =
    "the file system refused the immutable flag (chattr +i), so nothing here can be made to "
    "refuse root";

} // namespace trackloom::reliability
