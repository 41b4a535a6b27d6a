// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_text.h"

#include "code_page.h"

namespace trackloom {

QString shownText(std::string_view bytes) {
    if (!isTooLongToShow(bytes)) {
        return decodeCodePage(bytes);
    }
    // Keeps the first longestShownText bytes and appends U+2026, the ellipsis.
    return decodeCodePage(bytes.substr(0, longestShownText)) + QChar(0x2026);
}

} // namespace trackloom
