#pragma once

// Installs the Win32 implementation of the window-system services.
void InstallWin32WindowSystem();
