// The installer's entry points: start-up hands it the command line, and the
// Game menu's Uninstall command runs UninstallFromMenu.
#pragma once

#include <string>

// True when the file name or the command line asks for an installation, a
// portable installation or an uninstallation (decided before anything is loaded).
bool InstallerModeRequested(const std::u16string& commandLine);
// True when one of those was asked for and it ran: the program then ends.
bool RunInstallerModes(const std::u16string& commandLine);
// True when the game should quit because an uninstallation was started.
bool UninstallFromMenu();
