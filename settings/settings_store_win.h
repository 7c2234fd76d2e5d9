#pragma once

// Installs the system's profile functions under the settings store.
void InstallWin32ProfileFunctions();
// Decides IniPath from the running program's path and the system's folders.
void LocateSettingsFileFromSystem();
