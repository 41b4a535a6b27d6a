// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace trackloom {

// Where the settings store keeps the folder the browser showed at the last close; a start that
// finds nothing there is the program's first.
inline const QString rememberedSection = QStringLiteral("Current");
inline const QString rememberedKey = QStringLiteral("Folder");

} // namespace trackloom
