// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trackloom::cli {

// A label or value from the command line, which arrives as UTF-8, as the description file's
// bytes; or why the file cannot hold it.
struct ArgumentText {
    std::string bytes;
    std::optional<std::string> refusal;
};

ArgumentText labelArgument(std::string_view utf8);
ArgumentText valueArgument(std::string_view utf8);

} // namespace trackloom::cli
