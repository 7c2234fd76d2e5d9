// The card table as screen readers see it: an accessible object (MSAA) with one
// child per pile, named from the text archive, the keyboard cursor's pile as the
// focused child, and events when the cursor moves or a pile changes.
#pragma once

#include <windows.h>

// Answers the table window's WM_GETOBJECT from now on and watches its paints for changed piles.
bool InstallTableAccessibility(HWND tableWindow);
// The accessible object of the table window, as WM_GETOBJECT hands it out (one reference).
struct IAccessible* CreateTableAccessible(HWND tableWindow);
// Raises the focus event for the pile at index pile of the table.
void NotifyCursorFocus(int pile);
