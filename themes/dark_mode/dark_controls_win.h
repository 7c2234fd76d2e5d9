// The dark look of the program's dialogs and message boxes: a creation hook
// for the user-interface thread that re-colours every dialog and replaces the
// painting of check boxes, group boxes, combo boxes and the frames of edit
// and static controls, for the windows created while modalUiActive is set.
#pragma once

#include <windows.h>

// Installs the hook for the calling thread once; it stays until the program ends.
void InstallDarkModeHook();
// Takes the hook away again (tests).
void RemoveDarkModeHook();
// How many windows currently run one of the replaced procedures; each gives
// its procedure back when it is destroyed.
int ReplacedProcedureCount();
