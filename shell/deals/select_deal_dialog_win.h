// The deal-number dialog (template 5100) and the status bar's note.
#pragma once

#include <windows.h>

#include <cstdint>

// Modal on owner, the field showing `current`; true with the number typed.
bool RunSelectDealDialog(HWND owner, uint32_t current, uint32_t* chosen);
// Installs the dialog on the main window and the note on the status bar.
void ConnectDealCommands(HWND mainWindow);
