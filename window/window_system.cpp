// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <cstdlib>

namespace trackloom {

bool windowSystemNamed(const std::vector<std::string>& arguments,
                       const std::function<std::string(const char*)>& variable) {
    // Any one of these variables set to a non-empty value is taken as a window system.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!variable(name).empty()) {
            return true;
        }
    }
    // Qt reads its own options with one dash or two, each followed by its value.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        // Starting at 1 skips the program's name, and stopping one short keeps room for each
        // option's value.
        std::string_view option = arguments[i];
        // "--platform" becomes "-platform", so both spellings match.
        if (option.starts_with("--")) {
            option.remove_prefix(1);
        }
        // An option whose value is empty names nothing.
        if ((option == "-platform" || option == "-display") && !arguments[i + 1].empty()) {
            return true;
        }
    }
    return false;
}

bool windowSystemNamed(int argc, char** argv) {
    // An unset variable reads as empty, just like an empty one.
    return windowSystemNamed(std::vector<std::string>(argv, argv + argc), [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    });
}

} // namespace trackloom
