// The install dialog (22193) and the uninstall dialog (22194).
#pragma once

#include <windows.h>

#include <string>

struct InstallChoice {
  std::u16string folder;
  bool desktopShortcut = false;
  bool startShortcut = false;
  bool startWithWindows = false;
  bool portable = false;
  bool forAll = false;
  int language = 0;
};

struct InstallDialogSetup {
  bool portable = false;  // opened for a portable installation
  bool silent = false;    // button 1 is pressed as soon as the dialog opens
  bool forAll = false;    // asked for on the command line
};

// Runs the install dialog until it installs, is cancelled or restarts elevated.
void ShowInstallDialog(const InstallDialogSetup& setup);
// Runs the uninstall dialog for the installation in folder.
void ShowUninstallDialog(const std::u16string& folder);

// Carried out by button 1; false keeps the dialog open (the user was told why).
bool RunInstallation(HWND dialog, const InstallChoice& choice, bool silent);
bool RunUninstallation(HWND dialog, const std::u16string& folder);

struct InstallerModes;
// Hands over to a temporary copy, or (given the folder) shows the uninstall dialog.
void RunUninstallMode(const InstallerModes& modes);
