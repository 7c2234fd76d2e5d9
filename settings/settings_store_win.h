#pragma once

// Installs the system's profile functions under the settings store.
void InstallWin32ProfileFunctions();
#include "settings/settings_location.h"

// The running program's path, the system's folders and the real file probes.
LocationServices SystemLocationServices();
// Decides IniPath from the running program's path and the system's folders
// (start-up, after the language and before any setting is read).
void LocateSettingsFileFromSystem();
