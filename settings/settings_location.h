// Where the INI file lives: beside the program for portable use, otherwise in
// the user's roaming application data. The decision runs on facts and probes
// handed in, so it is the same code natively and on Windows.
#pragma once

#include <string>

struct LocationServices {
  std::u16string modulePath;                         // the running program's full file path
  std::u16string tempFolder;                         // the system's temporary-files folder
  bool (*isFile)(const std::u16string& path);        // exists and is not a folder
  std::u16string (*appDataFolder)();                 // the roaming application-data folder
  void (*createFolder)(const std::u16string& path);  // an existing folder is fine
};

// True when the program's file name marks it for portable use.
bool IsNamedPortable(const std::u16string& fileName);
// Sets IniPath and leaves "eeee" in Program/TestIni of the file chosen.
void LocateSettingsFile(const LocationServices& services);
