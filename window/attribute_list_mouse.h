#pragma once

namespace trackloom {

class frmMain;

// Gives the Attributes page's list its mouse handling: every press stores its button in the
// window's lastButton, a click on a row opens the pop-up menu when that button was the right
// one, and a double click anywhere in the list edits the selected row's value.
void watchAttributeListMouse(frmMain& window);

} // namespace trackloom
