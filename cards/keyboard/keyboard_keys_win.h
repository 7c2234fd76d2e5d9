// The keys of keyboard play, from the key-down messages of the main window.
#pragma once

#include <windows.h>

#include "cards/keyboard/keyboard_cursor.h"

// The table key of a virtual key (Shift held or not); false for keys the table leaves alone.
bool CursorKeyOf(WPARAM virtualKey, bool shift, CursorKey* key);
// Runs a key-down on the table; false when the key is not one of the table's.
bool OnTableKeyDown(WPARAM virtualKey);
