// Connects the subsystems' hooks to each other: the game to the shell, the
// commands to their owners, the table to the pictures, the themes to the painters.
#pragma once

#include <windows.h>

#include "shell/command_hooks.h"

// The menu commands' owners, acting on mainWindow; InstallProgramHooks installs them.
CommandHooks ProgramCommandHooks();
// Before anything is loaded or any window exists.
void InstallProgramHooks();
// Once the main window exists.
void ConnectMainWindow(HWND window);
// Sets the menu bar freshly built in the current language on the main window.
void RebuildMenuBar();
