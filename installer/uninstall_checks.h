// What the uninstaller may remove. Its folder arrives on a command line, and
// the shortcut paths come from a file in that folder: both are checked before
// anything is deleted.
#pragma once

#include <string>
#include <vector>

#include "installer/install_record.h"

// True when folder is an absolute, clean path that holds both the program and
// the installation record (isFile tells whether a file exists).
bool IsUninstallFolder(const std::u16string& folder, const std::u16string& productName,
                       bool (*isFile)(const std::u16string& path));

// A recorded shortcut is removed only when it is an absolute path of a ".lnk" file.
bool IsRemovableShortcut(const std::u16string& path);

// The files an uninstallation deletes from folder and the shortcuts the record
// names, in order; the record's own folder must be the one being removed, or its
// shortcut list is not trusted.
std::vector<std::u16string> FilesToRemove(const std::u16string& folder, const std::u16string& productName,
                                          const InstallRecord& record);

// A new installation over an earlier one in the same folder: shortcuts the
// earlier one made and this one did not make again stay in the record while
// they exist, so the uninstaller still removes them.
void KeepEarlierShortcuts(InstallRecord& fresh, const InstallRecord& earlier,
                          bool (*isFile)(const std::u16string& path));
