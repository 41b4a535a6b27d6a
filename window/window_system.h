// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trackloom {

// What the program says, and the status it ends with, when it has no window system to show its
// window on; Qt itself would abort with a core dump and advice to reinstall.
inline constexpr const char* noDisplayMessage =
    "trackloom: no display: set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run\n";
inline constexpr int noDisplayStatus = 1;

// Whether Qt has a window system to open: a display named in DISPLAY or WAYLAND_DISPLAY, or a
// platform chosen with -platform (offscreen, vnc, ...), QT_QPA_PLATFORM, or an X display given
// with -display. `variable` gives an environment variable's value, empty when it is unset.
bool windowSystemNamed(const std::vector<std::string>& arguments,
                       const std::function<std::string(const char*)>& variable);

// The same for main()'s arguments and this process's environment.
bool windowSystemNamed(int argc, char** argv);

} // namespace trackloom
