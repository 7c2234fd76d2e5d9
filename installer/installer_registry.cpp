/*
 * Builds the uninstall entry's key and command, and takes the program's path back out of such a
 * command.
 */
#include "installer/installer_registry.h"

std::u16string UninstallEntryKey(const std::u16string& productName) {
  return u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + productName;
}

std::u16string UninstallCommand(const std::u16string& installedExe) { return u"\"" + installedExe + u"\" -?uninstall"; }

std::u16string ProgramOfCommand(const std::u16string& command) {
  // A quoted path ends at the next quotation mark; without one the result is empty.
  if (!command.empty() && command.front() == u'"') {
    const size_t close = command.find(u'"', 1);
    return close == std::u16string::npos ? std::u16string() : command.substr(1, close - 1);
  }
  // An unquoted path may hold blanks, so it is cut at the exact switch at the end, not at the
  // first blank.
  constexpr std::u16string_view kSwitch = u" -?uninstall";
  if (command.size() > kSwitch.size() && command.ends_with(kSwitch))
    return command.substr(0, command.size() - kSwitch.size());
  return command;
}
