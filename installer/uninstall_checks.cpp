/*
 * Decides which folder counts as an installation and which files an uninstallation may delete, and
 * carries earlier shortcuts into a new record. Paths from a record are used only if they pass
 * IsRemovableShortcut and the record names the same folder.
 */
#include "installer/uninstall_checks.h"

#include "settings/path_text.h"

bool IsUninstallFolder(const std::u16string& folder, const std::u16string& productName,
                       bool (*isFile)(const std::u16string& path)) {
  if (!IsAbsoluteCleanPath(folder)) return false;
  // Both the program and its record must be there; either one alone is not enough.
  return isFile(InstalledExePath(folder, productName)) && isFile(RecordPath(folder, productName));
}

bool IsRemovableShortcut(const std::u16string& path) {
  // ".lnk" has 4 characters, so a longer file name means there is something before the ending.
  return path != kNoShortcut && EndsWithNoCase(path, u".lnk") && IsAbsoluteCleanPath(path) &&
         FileNameOf(path).size() > 4;
}

std::vector<std::u16string> FilesToRemove(const std::u16string& folder, const std::u16string& productName,
                                          const InstallRecord& record) {
  std::vector<std::u16string> files;
  // A record that names another folder, as after a move or copy, contributes no shortcuts.
  if (SameFolder(record.installDir, folder)) {
    for (const std::u16string* shortcut : {&record.desktopShortcut, &record.startShortcut, &record.uninstallShortcut})
      if (IsRemovableShortcut(*shortcut)) files.push_back(*shortcut);
  }
  // Listed without checking that they exist, so the caller must expect missing files.
  files.push_back(InstalledExePath(folder, productName));
  files.push_back(InstalledIniPath(folder, productName));
  files.push_back(RecordPath(folder, productName));
  return files;
}

void KeepEarlierShortcuts(InstallRecord& fresh, const InstallRecord& earlier,
                          bool (*isFile)(const std::u16string& path)) {
  if (!SameFolder(fresh.installDir, earlier.installDir)) return;
  const std::pair<std::u16string*, const std::u16string*> pairs[] = {
      {&fresh.desktopShortcut, &earlier.desktopShortcut},
      {&fresh.startShortcut, &earlier.startShortcut},
      {&fresh.uninstallShortcut, &earlier.uninstallShortcut},
  };
  // Fills gaps only: a shortcut made by this installation is kept, and an earlier one is taken
  // over only while its file still exists.
  for (const auto& [now, before] : pairs)
    if (*now == kNoShortcut && IsRemovableShortcut(*before) && isFile(*before)) *now = *before;
}
