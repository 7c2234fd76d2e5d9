/*
 * Stores an InstallRecord as text keys in one section of an ini file and reads it back, and names
 * the files that belong to an installation. Writing and reading go through the same Profile()
 * functions and must agree on key names and on flags being "1" or "0", since the uninstaller
 * depends on what the installer wrote.
 */
#include "installer/install_record.h"

#include "settings/decimal_text.h"
#include "settings/path_text.h"
#include "settings/profile_functions.h"

namespace {

constexpr size_t kValueChars = 1024;

std::u16string Flag(bool on) { return on ? u"1" : u"0"; }

// Empty text is the default for an absent key, so a missing flag reads as false.
std::u16string Read(const std::u16string& path, const char16_t* key) {
  return Profile().readString(path, kRecordSection, key, u"", kValueChars);
}

}  // namespace

bool WriteInstallRecord(const std::u16string& path, const InstallRecord& record) {
  // Each key here has its counterpart in ReadInstallRecord; renaming one side alone would lose the
  // value, and records already written keep the old name.
  const std::pair<const char16_t*, std::u16string> keys[] = {
      {u"install_dir", record.installDir},
      {u"desktop_shortcut", record.desktopShortcut},
      {u"start_shortcut", record.startShortcut},
      {u"uninstall_shortcut", record.uninstallShortcut},
      {u"admin_install", Flag(record.adminInstall)},
      {u"for_all_install", Flag(record.forAllInstall)},
      {u"portable_install", Flag(record.portableInstall)},
      {u"lng", DecimalText(record.language)},
      {u"Install_Time", record.installTime},
  };
  bool written = true;
  // The write stands left of &&, so it runs even after an earlier failure. If the third key fails,
  // the remaining six are still tried and the result is false; with the operands swapped they
  // would be skipped.
  for (const auto& [key, value] : keys) written = Profile().writeString(path, kRecordSection, key, value) && written;
  return written;
}

InstallRecord ReadInstallRecord(const std::u16string& path) {
  InstallRecord record;
  record.installDir = Read(path, u"install_dir");
  record.desktopShortcut = Read(path, u"desktop_shortcut");
  record.startShortcut = Read(path, u"start_shortcut");
  record.uninstallShortcut = Read(path, u"uninstall_shortcut");
  // Only the exact text "1" counts as set; "01" or "true" reads as false.
  record.adminInstall = Read(path, u"admin_install") == u"1";
  record.forAllInstall = Read(path, u"for_all_install") == u"1";
  record.portableInstall = Read(path, u"portable_install") == u"1";
  record.language = ReadLeadingInt(Read(path, u"lng"));
  record.installTime = Read(path, u"Install_Time");
  return record;
}

std::u16string InstalledExePath(const std::u16string& folder, const std::u16string& productName) {
  return JoinPath(folder, productName + u".exe");
}
std::u16string InstalledIniPath(const std::u16string& folder, const std::u16string& productName) {
  return JoinPath(folder, productName + u".ini");
}
// The suffix keeps the record apart from the ini file of InstalledIniPath in the same folder:
// product "Name" has Name.ini and Name_Uninstall.ini.
std::u16string RecordPath(const std::u16string& folder, const std::u16string& productName) {
  return JoinPath(folder, productName + u"_Uninstall.ini");
}
