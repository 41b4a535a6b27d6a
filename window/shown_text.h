// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace trackloom {

// The most characters of one text the window lays out. A text is laid out whole each time it
// is drawn or measured, which for a value of megabytes takes many seconds; no real name or
// value comes near this.
inline constexpr std::size_t longestShownText = 100000;

// The bytes in the description file's code page, cut after longestShownText characters with an
// ellipsis. Only for showing: what the table keeps is never cut.
QString shownText(std::string_view bytes);

inline bool isTooLongToShow(std::string_view bytes) {
    return bytes.size() > longestShownText;
}

} // namespace trackloom
