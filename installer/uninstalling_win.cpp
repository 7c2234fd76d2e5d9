#include <windows.h>

#include "i18n/text_lookup.h"
#include "installer/dialog_texts.h"
#include "installer/install_dialog_win.h"
#include "installer/install_record.h"
#include "installer/installer_args.h"
#include "installer/installer_registry.h"
#include "installer/installer_system_win.h"
#include "installer/installer_win.h"
#include "installer/uninstall_checks.h"
#include "platform/shell_open.h"
#include "platform/win32/wide_text_win.h"
#include "settings/lower_case.h"
#include "settings/path_text.h"
#include "shell/site_root.h"

namespace {

constexpr DWORD kPageOpenPauseMs = 100;
constexpr int kHandOverWaits = 30;
constexpr DWORD kHandOverWaitMs = 100;

std::u16string UninstallPageAddress() { return FreewarePageAddress() + u"/Uninstall"; }

std::u16string InternetShortcutPath() { return TemporaryFile(std::u16string(kProductName16) + u"_uninstall_page.url"); }

std::string Ascii(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) bytes += c < 0x80 ? static_cast<char>(c) : '?';
  return bytes;
}

// An elevated process hands the page to the user's own shell through an
// Internet shortcut, so the browser does not run with the elevated rights.
// Returns the shortcut file to delete afterwards (empty when none was made).
std::u16string OpenUninstallPage(bool elevated) {
  const std::u16string address = UninstallPageAddress();
  if (!elevated) {
    ShellOpen(address);
    return {};
  }
  const std::u16string shortcut = InternetShortcutPath();
  if (shortcut.empty() || !WriteWholeFile(shortcut, "[InternetShortcut]\r\nURL=" + Ascii(address) + "\r\n")) return {};
  ShellOpen(u"explorer.exe", u"\"" + shortcut + u"\"");
  return shortcut;
}

// Deletes a registry value or entry only when it still names this installation.
void RemoveRegistration(HKEY root, const std::u16string& exe) {
  const std::u16string runValue = ReadRegistryString(root, kRunKey, kProductName16);
  if (LowerCase(runValue) == LowerCase(StartupCommand(exe))) DeleteRegistryValue(root, kRunKey, kProductName16);
  const std::u16string entry = UninstallEntryKey(kProductName16);
  const std::u16string program = ProgramOfCommand(ReadRegistryString(root, entry, u"UninstallString"));
  if (!program.empty() && LowerCase(program) == LowerCase(exe)) DeleteRegistryKey(root, entry);
}

// The installed program that started this copy may still be on its way out.
bool BecomesWritable(const std::u16string& exe) {
  for (int i = 0; i < kHandOverWaits; ++i) {
    Sleep(kHandOverWaitMs);
    if (CanOpenForWriting(exe)) return true;
  }
  return false;
}

std::u16string ShortPathOf(const std::u16string& path) {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetShortPathNameW(Wide(path), buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? FromWide(buffer, length) : std::u16string();
}

std::u16string LongPathOf(const std::u16string& path) {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetLongPathNameW(Wide(path), buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? FromWide(buffer, length) : path;
}

// Without a folder: the program copies itself to the temporary folder and the
// copy, which holds no file of the installation open, does the work.
void HandOverToTemporaryCopy() {
  const std::u16string self = RunningExePath();
  const std::u16string folder = FolderOf(self);
  const std::u16string record = RecordPath(folder, kProductName16);
  const bool adminRecord = IsExistingFile(record) && ReadInstallRecord(record).adminInstall;
  const std::u16string name =
      std::u16string(kProductName16) + (adminRecord || HasAdminRights() ? u"_Uninstall.exe" : u"_away_with_it.exe");
  const std::u16string copy = TemporaryFile(name);
  // A deep folder goes in its short form, or the copy would not look at its line
  // and start the game instead.
  std::u16string arguments = UninstallCopyArguments(folder);
  if (arguments.empty()) arguments = UninstallCopyArguments(ShortPathOf(folder));
  if (arguments.empty()) {
    InstallerMessage(nullptr, TextOf(100222) + u": " + folder, MB_OK | MB_ICONWARNING);
    return;
  }
  if (copy.empty() || LowerCase(copy) == LowerCase(self) || !CopyFileW(Wide(self), Wide(copy), FALSE)) {
    InstallerMessage(nullptr, TextOf(100215) + u"\n" + copy, MB_OK | MB_ICONWARNING);
    return;
  }
  StartProgram(copy, arguments, adminRecord);
}

}  // namespace

bool RunUninstallation(HWND dialog, const std::u16string& folder) {
  const std::u16string exe = InstalledExePath(folder, kProductName16);
  if (!IsUninstallFolder(folder, kProductName16, IsExistingFile)) {
    InstallerMessage(dialog, TextOf(100222) + u": " + exe, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (!CanOpenForWriting(exe) && !BecomesWritable(exe)) {
    InstallerMessage(dialog, CloseProgramMessage(TextOf(100222), exe, TextOf(100221)), MB_OK | MB_ICONWARNING);
    AskOtherCopiesToClose();
    return false;
  }
  const InstallRecord record = ReadInstallRecord(RecordPath(folder, kProductName16));
  for (const std::u16string& file : FilesToRemove(folder, kProductName16, record)) DeleteFileW(Wide(file));
  RemoveDirectoryW(Wide(folder));  // stays when the user keeps files of their own in it
  RemoveRegistration(record.forAllInstall ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, exe);

  std::vector<std::u16string> leftOver;
  const std::u16string pageShortcut = OpenUninstallPage(HasAdminRights());
  if (!pageShortcut.empty()) leftOver.push_back(pageShortcut);
  StartSelfDestruct(RunningExePath(), leftOver);
  return true;
}

void RunUninstallMode(const InstallerModes& modes) {
  if (modes.uninstallPath.empty())
    HandOverToTemporaryCopy();
  else
    ShowUninstallDialog(LongPathOf(modes.uninstallPath));  // the record names the long form
}

bool UninstallFromMenu() {
  const std::u16string self = RunningExePath();
  if (IsExistingFile(RecordPath(FolderOf(self), kProductName16))) {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      const std::u16string program =
          ProgramOfCommand(ReadRegistryString(root, UninstallEntryKey(kProductName16), u"UninstallString"));
      if (program.empty()) continue;
      // The entry is the installation's own: it starts this program's installed copy only.
      if (!IsAbsoluteCleanPath(program) || !EndsWithNoCase(program, std::u16string(kProductName16) + u".exe")) continue;
      return StartProgram(program, u"-?uninstall", root == HKEY_LOCAL_MACHINE);
    }
  }
  const int answer =
      InstallerMessageWithCaption(TextOf(15002), TextOf(15001), MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST);
  if (answer != IDYES) return false;
  StartSelfDestruct(self, {});
  ShellOpen(UninstallPageAddress());
  Sleep(kPageOpenPauseMs);
  return true;
}
