// The installation record beside the installed program (section "Program"):
// what the uninstaller may remove, and how the program was installed.
#pragma once

#include <string>

struct InstallRecord {
  std::u16string installDir;
  std::u16string desktopShortcut = u"-";  // a shortcut's path, or "-" for none
  std::u16string startShortcut = u"-";
  std::u16string uninstallShortcut = u"-";
  bool adminInstall = false;
  bool forAllInstall = false;
  bool portableInstall = false;
  int language = 0;  // the language slot chosen in the dialog
  std::u16string installTime;
};

constexpr char16_t kRecordSection[] = u"Program";
constexpr char16_t kNoShortcut[] = u"-";

// Through the settings store's profile functions, on the record file at path.
bool WriteInstallRecord(const std::u16string& path, const InstallRecord& record);
InstallRecord ReadInstallRecord(const std::u16string& path);

// The installation's files in folder, for the product name.
std::u16string InstalledExePath(const std::u16string& folder, const std::u16string& productName);
std::u16string InstalledIniPath(const std::u16string& folder, const std::u16string& productName);
std::u16string RecordPath(const std::u16string& folder, const std::u16string& productName);
