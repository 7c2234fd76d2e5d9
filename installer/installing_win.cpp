/*
 * Carries out one installation from the choices it is given: create the folder, copy the running
 * program into it, then write settings, shortcuts, registry entries and the installation record,
 * and start the installed copy. RunInstallation drives the helpers above it and gathers what they
 * achieved in one InstallRecord. Its early returns leave the steps already done in place. An
 * earlier record in the folder has to be read before the new one replaces it.
 */
#include <shlobj.h>

#include "i18n/text_lookup.h"
#include "installer/dialog_texts.h"
#include "installer/install_dialog_win.h"
#include "installer/install_record.h"
#include "installer/installer_args.h"
#include "installer/installer_registry.h"
#include "installer/installer_system_win.h"
#include "installer/uninstall_checks.h"
#include "platform/win32/wide_text_win.h"
#include "settings/decimal_text.h"
#include "settings/lower_case.h"
#include "settings/path_text.h"
#include "settings/profile_functions.h"
#include "shell/site_root.h"

namespace {

constexpr char16_t kIniSection[] = u"Quenlore";

// The detail, usually a path, goes on a line of its own; without one no empty line is added.
std::u16string Message(TextId id, const std::u16string& detail) {
  std::u16string text = TextOf(id);
  if (!detail.empty()) text += u"\n" + detail;
  return text;
}

// Tells the user that the installed program is in use, and asks its copies to close.
void ReportFileInUse(HWND owner, const std::u16string& path) {
  InstallerMessage(owner, CloseProgramMessage(TextOf(100222), path, TextOf(100221)), MB_OK | MB_ICONWARNING);
  AskOtherCopiesToClose();
}

std::u16string LocalTimeText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // The finished text has 19 characters, such as "2001-02-03 04:05:06", so 32 leave room to spare.
  wchar_t text[32];
  wsprintfW(text, L"%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
            now.wSecond);
  return FromWide(text);
}

DWORD SizeInKilobytes(const std::u16string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data)) return 0;
  const ULONGLONG bytes = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  // Rounds up: 1 byte and 1024 bytes both give 1, and 1025 bytes give 2.
  return static_cast<DWORD>((bytes + 1023) / 1024);
}

// Returns the link's path only if the file was really created. Not wanted, no folder and a failed
// save all give kNoShortcut, so the record does not list a link that this run failed to make.
std::u16string MakeShortcut(bool wanted, int csidl, const std::u16string& name, const std::u16string& exe,
                            const std::u16string& arguments) {
  if (!wanted) return kNoShortcut;
  const std::u16string folder = SpecialFolderPath(csidl);
  if (folder.empty()) return kNoShortcut;
  const std::u16string link = JoinPath(folder, name + u".lnk");
  return CreateShortcutFile(link, exe, arguments, FolderOf(exe)) ? link : std::u16string(kNoShortcut);
}

void WriteUninstallEntry(HKEY root, const std::u16string& exe) {
  const std::u16string key = UninstallEntryKey(kProductName16);
  WriteRegistryString(root, key, u"DisplayName", kProductName16);
  WriteRegistryString(root, key, u"UninstallString", UninstallCommand(exe));
  WriteRegistryNumber(root, key, u"EstimatedSize", SizeInKilobytes(exe));
  WriteRegistryString(root, key, u"DisplayIcon", exe + u",0");
  WriteRegistryString(root, key, u"URLInfoAbout", FreewarePageAddress());
  WriteRegistryString(root, key, u"URLUpdateInfo", HistoryPageAddress());
  WriteRegistryString(root, key, u"Comments", kUninstallComments);
  WriteRegistryString(root, key, u"Publisher", kPublisher);
}

}  // namespace

// Returns true once the record is written. The dialog window only serves as owner of the messages;
// silent leaves out the overwrite question, while failures are still shown.
bool RunInstallation(HWND dialog, const InstallChoice& choice, bool silent) {
  const std::u16string& folder = choice.folder;
  if (!IsAbsoluteCleanPath(folder) || !CreateFolderPath(folder)) {
    InstallerMessage(dialog, Message(100213, folder), MB_OK | MB_ICONWARNING);
    return false;
  }
  const std::u16string exe = InstalledExePath(folder, kProductName16);
  const std::u16string self = RunningExePath();
  // Compared without case, as Windows file names are. When the installed program itself runs the
  // installation, there is nothing to ask or copy, and its own file could not be opened for
  // writing.
  const bool sameFile = LowerCase(exe) == LowerCase(self);
  if (IsExistingFile(exe) && !sameFile) {
    if (!silent) {
      const std::u16string question = OverwriteQuestion(TextOf(100217), exe, TextOf(100219));
      if (InstallerMessage(dialog, question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return false;
    }
    // Tested before copying, so that a program in use gets its own message and a request to close
    // instead of the general copy error.
    if (!CanOpenForWriting(exe)) {
      ReportFileInUse(dialog, exe);
      return false;
    }
  }
  // FALSE lets the copy replace an existing file, which has been agreed to or is silent by now.
  if (!sameFile && !CopyFileW(Wide(self), Wide(exe), FALSE)) {
    InstallerMessage(dialog, Message(100215, exe), MB_OK | MB_ICONWARNING);
    return false;
  }

  // The player's settings survive a new installation over an old one.
  const std::u16string ini = InstalledIniPath(folder, kProductName16);
  if (!IsExistingFile(ini)) Profile().writeString(ini, kIniSection, u"m_lang_id", DecimalText(choice.language));

  const bool admin = HasAdminRights();
  const bool forAll = choice.forAll && admin;  // the shared folders and keys need the rights
  InstallRecord record;
  record.installDir = folder;
  record.desktopShortcut =
      MakeShortcut(choice.desktopShortcut, forAll ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_DESKTOPDIRECTORY,
                   kProductName16, exe, u"");
  record.startShortcut =
      MakeShortcut(choice.startShortcut, forAll ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS, kProductName16, exe, u"");
  const std::u16string uninstallLink = JoinPath(folder, std::u16string(kProductName16) + u"_Uninstall.lnk");
  // On failure the field keeps the value it started with.
  if (CreateShortcutFile(uninstallLink, exe, u"-?uninstall", folder)) record.uninstallShortcut = uninstallLink;
  record.adminInstall = admin;
  record.forAllInstall = forAll;
  record.portableInstall = choice.portable;
  record.language = choice.language;
  record.installTime = LocalTimeText();

  const std::u16string recordPath = RecordPath(folder, kProductName16);
  // Must come before WriteInstallRecord, which writes to the same path. Shortcuts from the earlier
  // installation thus stay known to the uninstaller even if this run did not make them.
  if (IsExistingFile(recordPath)) KeepEarlierShortcuts(record, ReadInstallRecord(recordPath), IsExistingFile);

  // Follows forAll, not the user's wish alone: choosing "for all" without the rights ends up under
  // the current user.
  HKEY root = forAll ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  if (!choice.portable) WriteUninstallEntry(root, exe);
  if (!WriteInstallRecord(recordPath, record)) {
    InstallerMessage(dialog, Message(100216, recordPath), MB_OK | MB_ICONWARNING);
    return false;
  }
  // A portable installation gets neither this value nor the uninstall entry.
  if (choice.startWithWindows && !choice.portable)
    WriteRegistryString(root, kRunKey, kProductName16, StartupCommand(exe));
  // The result is not used: the installation is complete even if the program does not start.
  StartProgram(exe, u"", false);
  return true;
}
