// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storable_text_validator.h"

class QLineEdit;

namespace trackloom {

// Lets `box` take only text whose stored value a description file can hold, and tells at the box
// why anything else typed or pasted there is refused. The box keeps its text when it refuses.
void acceptOnlyStorableText(QLineEdit& box, StorableTextValidator::StoredValue storedValue);
// The same for a box that holds a number, or the start of one while it is typed.
void acceptOnlyNumberText(QLineEdit& box);

} // namespace trackloom
