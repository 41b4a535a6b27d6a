// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace trackloom {

// The help texts of the Name, Light and Fog pages, word for word (typing slips and the
// trailing blank of the fog text included: users know them this way).
inline const QString nameHelpText = QStringLiteral(
    "'Name' and 'Author' are both stored under the 'NAME' tag. They are split into two fields if a "
    "' by ' is found, otherwise the whole 'NAME' tag is displayed under 'Name'. If you type in a "
    "'Name' and 'Author' they will be combined with a ' by ' inbetween them. If theres is no "
    "author, only the 'Name' will be used.");
inline const QString lightHelpText = QStringLiteral(
    "'World' is the over-all lighing of the world, but setting a low world light may not make the "
    "track seem dark unless the fog color is also dark. 'Model' is the light models recieve. "
    "Models include pickups, the cars, and anything you may have placed using the 'Objects' edit "
    "mode. 'Instance' is the light instances recieve. Instances are anything placed with the "
    "'Instance' edit mode.");
inline const QString fogHelpText =
    QStringLiteral("Distance is how far you can see objects. When in between 'vertical fog start' "
                   "& 'vertical fog end', the fog distance is 'fog start'. When above 'vertical "
                   "for end' or below 'vertical for start', the fog distance is 'distance'. ");

} // namespace trackloom
