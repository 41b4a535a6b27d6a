// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_arguments.h"

#include "storable_text.h"
#include "text_codec.h"

namespace trackloom::cli {

namespace {

using Rule = std::optional<std::string> (*)(std::string_view);

// Converts the UTF-8 argument to Windows-1252 first, then applies the label or value rule to those
// bytes. The result holds either the bytes or a refusal that quotes the argument as given.
ArgumentText argumentText(std::string_view utf8, std::string_view what, Rule rule) {
    const std::string heading =
        "the " + std::string(what) + " \"" + std::string(utf8) + "\" cannot be stored: ";
    const auto bytes = windows1252FromUtf8(utf8);
    if (!bytes) {
        // Invalid UTF-8 and characters Windows-1252 lacks are refused alike, before the rule runs.
        return {{}, heading + "it is not UTF-8 text of characters that Windows-1252 holds"};
    }
    if (auto refusal = rule(*bytes)) {
        return {{}, heading + *refusal};
    }
    return {*bytes, std::nullopt};
}

} // namespace

ArgumentText labelArgument(std::string_view utf8) {
    return argumentText(utf8, "label", labelRefusal);
}

ArgumentText valueArgument(std::string_view utf8) {
    return argumentText(utf8, "value", valueRefusal);
}

} // namespace trackloom::cli
