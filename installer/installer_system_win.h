// The system services the installer runs on: folders, files, the registry,
// shortcut files, starting programs and the self-deleting batch file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "installer/folder_suggestions.h"
#include "platform/product_name.h"

std::u16string RunningExePath();
std::u16string SpecialFolderPath(int csidl);  // empty when the system has none
std::vector<Drive> SystemDrives();

// Replaces the file's content with bytes.
bool WriteWholeFile(const std::u16string& path, const std::string& bytes);
bool IsExistingFile(const std::u16string& path);
// An existing file that this process may replace (not held open by a running program).
bool CanOpenForWriting(const std::u16string& path);
// Creates the folder and the folders above it; an existing folder is fine.
bool CreateFolderPath(const std::u16string& folder);

// Creating and deleting a key under HKEY_CLASSES_ROOT both work (tested once).
bool HasAdminRights();

bool WriteRegistryString(HKEY root, const std::u16string& key, const std::u16string& name, const std::u16string& value);
bool WriteRegistryNumber(HKEY root, const std::u16string& key, const std::u16string& name, DWORD value);
std::u16string ReadRegistryString(HKEY root, const std::u16string& key, const std::u16string& name);
void DeleteRegistryValue(HKEY root, const std::u16string& key, const std::u16string& name);
void DeleteRegistryKey(HKEY root, const std::u16string& key);

// A .lnk file through the shell's link object.
bool CreateShortcutFile(const std::u16string& linkPath, const std::u16string& target, const std::u16string& arguments,
                        const std::u16string& workingFolder);

// Starts a program ("runas" when elevated); false when it did not start
// (a refused elevation included).
bool StartProgram(const std::u16string& program, const std::u16string& parameters, bool elevated);

// Sends the registered message "Pebblemark_X_34" to every top-level window, 5 s each.
void AskOtherCopiesToClose();

// name in the system's temporary folder; empty when the path would be too long.
std::u16string TemporaryFile(const std::u16string& name);

// Writes the self-deleting batch file to the temporary folder and starts it hidden.
bool StartSelfDestruct(const std::u16string& executable, const std::vector<std::u16string>& otherFiles);

// A message box of the installer: no caption, the program's modal flag set.
int InstallerMessage(HWND owner, const std::u16string& text, UINT flags);
int InstallerMessageWithCaption(const std::u16string& text, const std::u16string& caption, UINT flags);
