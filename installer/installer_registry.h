// The registry keys and values an installation writes and its uninstaller removes.
#pragma once

#include <string>

constexpr char16_t kRunKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char16_t kPublisher[] = u"The Quenlore developers";
constexpr char16_t kUninstallComments[] = u"Klondike patience for one player";

std::u16string UninstallEntryKey(const std::u16string& productName);
// The uninstall entry's command: the program in quotes (its folder may hold
// blanks), then " -?uninstall".
std::u16string UninstallCommand(const std::u16string& installedExe);
// The program an uninstall command starts, quoted or not; empty when none.
std::u16string ProgramOfCommand(const std::u16string& command);
