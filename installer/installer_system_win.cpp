/*
 * Wraps the Windows calls an installation needs and reports failure through plain results: false,
 * an empty string or, for the deletions, nothing at all. Registry handles and COM pointers sit in
 * small owners that release them on each return path. Most functions stand alone;
 * StartSelfDestruct is the longest chain, as it builds a script, picks its encoding, writes it to
 * the temporary folder and starts it without waiting.
 */
#include "installer/installer_system_win.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "installer/selfdestruct_batch.h"
#include "platform/modal_ui.h"
#include "platform/temp_file_path.h"
#include "platform/win32/temp_folder_win.h"
#include "platform/win32/wide_text_win.h"
#include "settings/path_text.h"

namespace {

constexpr DWORD kPathChars = 32768;
constexpr UINT kCloseAnswerMs = 5000;

// Owns an open key. It must not be copied, since both copies would close the same handle.
struct RegistryKey {
  HKEY handle = nullptr;
  ~RegistryKey() {
    if (handle) RegCloseKey(handle);
  }
};

// Owns one reference to a COM object; a pointer still null after a failed call is left alone. As
// with RegistryKey, a copy would release twice.
template <typename Interface>
struct ComRef {
  Interface* pointer = nullptr;
  ~ComRef() {
    if (pointer) pointer->Release();
  }
};

DriveKind KindOf(UINT type) {
  switch (type) {
    case DRIVE_FIXED: return DriveKind::kFixed;
    case DRIVE_REMOTE: return DriveKind::kNetwork;
    case DRIVE_RAMDISK: return DriveKind::kRamDisk;
    case DRIVE_REMOVABLE: return DriveKind::kRemovable;
    // Optical drives, unknown types and roots that cannot be examined end up here.
    default: return DriveKind::kOther;
  }
}

// Returning TRUE keeps EnumWindows going whatever the window answered. The timeout and
// SMTO_ABORTIFHUNG keep a window that does not respond from blocking the installer for good.
BOOL CALLBACK SendCloseRequest(HWND window, LPARAM message) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, static_cast<UINT>(message), 0, 0, SMTO_ABORTIFHUNG, kCloseAnswerMs, &ignored);
  return TRUE;
}

// The batch processor reads its script in the console's code page; a path that
// page cannot hold makes the script switch to UTF-8 first.
std::string EncodeBatch(const std::u16string& text, UINT codePage) {
  // The first call only measures. The text's length is passed explicitly, so no closing NUL is
  // counted or written to the script.
  const int length =
      WideCharToMultiByte(codePage, 0, Wide(text), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0)
    WideCharToMultiByte(codePage, 0, Wide(text), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// Without WC_NO_BEST_FIT_CHARS a letter could be swapped for a similar one without usedDefault
// being set, and the script would then name a different file.
bool FitsCodePage(const std::u16string& text, UINT codePage) {
  BOOL usedDefault = FALSE;
  WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, Wide(text), static_cast<int>(text.size()), nullptr, 0, nullptr,
                      &usedDefault);
  return !usedDefault;
}

}  // namespace

std::u16string RunningExePath() {
  std::vector<wchar_t> buffer(kPathChars);
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), kPathChars);
  // A path that does not fit is cut and reported with the full buffer size, so that length counts
  // as failure too.
  return length > 0 && length < kPathChars ? FromWide(buffer.data(), length) : std::u16string();
}

std::u16string TemporaryFile(const std::u16string& name) { return TemporaryFilePath(TemporaryFolder(), name); }

std::u16string SpecialFolderPath(int csidl) {
  wchar_t buffer[MAX_PATH];
  // CSIDL_FLAG_CREATE makes the folder if it does not exist yet, so a caller can write into it
  // directly.
  if (FAILED(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
  return FromWide(buffer);
}

std::vector<Drive> SystemDrives() {
  std::vector<Drive> drives;
  const DWORD present = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    // Bit 0 stands for A, so drive C is present when bit 2 (value 4) is set.
    if (!(present & (1u << i))) continue;
    const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', 0};
    drives.push_back({static_cast<char16_t>(u'A' + i), KindOf(GetDriveTypeW(root))});
  }
  return drives;
}

bool WriteWholeFile(const std::u16string& path, const std::string& bytes) {
  // CREATE_ALWAYS empties an existing file at once, so its old content is gone even if the write
  // then fails.
  HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A write that stores fewer bytes than asked, as on a full disk, counts as failure.
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

bool IsExistingFile(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CanOpenForWriting(const std::u16string& path) {
  // OPEN_EXISTING neither creates nor empties the file, so the test leaves it as it was. Sharing
  // mode 0 also makes it fail while another program has the file open.
  HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool CreateFolderPath(const std::u16string& folder) {
  const int result = SHCreateDirectoryExW(nullptr, Wide(folder), nullptr);
  if (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS || result == ERROR_FILE_EXISTS) {
    // The "exists" results may also mean a file of that name, so the attributes decide whether it
    // is really a folder.
    const DWORD attributes = GetFileAttributesW(Wide(folder));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  return false;
}

bool HasAdminRights() {
  // The static local runs the test on the first call and keeps the answer for the life of the
  // process.
  static const bool admin = [] {
    RegistryKey key;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L"MC-Admin-Test", 0, nullptr, 0, KEY_WRITE, nullptr, &key.handle, nullptr) !=
        ERROR_SUCCESS)
      return false;
    // The key is closed before it is deleted, and the handle is cleared so that the destructor
    // does not close it a second time.
    RegCloseKey(key.handle);
    key.handle = nullptr;
    return RegDeleteKeyW(HKEY_CLASSES_ROOT, L"MC-Admin-Test") == ERROR_SUCCESS;
  }();
  return admin;
}

bool WriteRegistryString(HKEY root, const std::u16string& key, const std::u16string& name,
                         const std::u16string& value) {
  RegistryKey opened;
  // Opens the key if it exists and creates it otherwise, so callers need not prepare it.
  if (RegCreateKeyExW(root, Wide(key), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened.handle, nullptr) != ERROR_SUCCESS)
    return false;
  // The size is in bytes and includes the closing NUL, as REG_SZ data should: "abc" gives 8.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(opened.handle, Wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(Wide(value)), bytes) ==
         ERROR_SUCCESS;
}

bool WriteRegistryNumber(HKEY root, const std::u16string& key, const std::u16string& name, DWORD value) {
  RegistryKey opened;
  if (RegCreateKeyExW(root, Wide(key), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened.handle, nullptr) != ERROR_SUCCESS)
    return false;
  return RegSetValueExW(opened.handle, Wide(name), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof(value)) == ERROR_SUCCESS;
}

std::u16string ReadRegistryString(HKEY root, const std::u16string& key, const std::u16string& name) {
  RegistryKey opened;
  if (RegOpenKeyExW(root, Wide(key), 0, KEY_QUERY_VALUE, &opened.handle) != ERROR_SUCCESS) return {};
  DWORD type = 0;
  DWORD bytes = 0;
  // This first query only asks for type and size. Text that needs expanding (REG_EXPAND_SZ) is
  // refused like any other type, and so is anything above 65536 bytes.
  if (RegQueryValueExW(opened.handle, Wide(name), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ ||
      bytes == 0 || bytes > kPathChars * sizeof(wchar_t))
    return {};
  // The extra element stays zero, and it also covers an odd byte count: 7 bytes give 3 + 1
  // elements, which is room for 8.
  std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
  // If the value has grown since it was measured, this call fails and the result is empty.
  if (RegQueryValueExW(opened.handle, Wide(name), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes) !=
      ERROR_SUCCESS)
    return {};
  return FromWide(buffer.data());  // the stored text need not end in NUL; the buffer does
}

void DeleteRegistryValue(HKEY root, const std::u16string& key, const std::u16string& name) {
  RegistryKey opened;
  if (RegOpenKeyExW(root, Wide(key), 0, KEY_SET_VALUE, &opened.handle) == ERROR_SUCCESS)
    RegDeleteValueW(opened.handle, Wide(name));
}

// RegDeleteKeyW refuses a key that still has subkeys; as the result is dropped, the caller does
// not learn of it.
void DeleteRegistryKey(HKEY root, const std::u16string& key) { RegDeleteKeyW(root, Wide(key)); }

bool CreateShortcutFile(const std::u16string& linkPath, const std::u16string& target, const std::u16string& arguments,
                        const std::u16string& workingFolder) {
  // COM must already be initialized on the calling thread, or the link object cannot be created
  // and the result is false.
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link.pointer))))
    return false;
  link.pointer->SetPath(Wide(target));
  link.pointer->SetArguments(Wide(arguments));
  link.pointer->SetWorkingDirectory(Wide(workingFolder));
  link.pointer->SetIconLocation(Wide(target), 0);
  ComRef<IPersistFile> file;
  // The same object is asked for its file interface, which does the saving; the file appears only
  // with Save.
  if (FAILED(link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer)))) return false;
  return SUCCEEDED(file.pointer->Save(Wide(linkPath), TRUE));
}

bool StartProgram(const std::u16string& program, const std::u16string& parameters, bool elevated) {
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof(info);
  // Makes the call finish its work before it returns, which matters when the calling thread or
  // process ends soon afterwards.
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = elevated ? L"runas" : L"open";
  info.lpFile = Wide(program);
  info.lpParameters = parameters.empty() ? nullptr : Wide(parameters);
  // A named variable, because info keeps only a pointer to the text and it must live until
  // ShellExecuteExW returns.
  const std::u16string folder = FolderOf(program);
  info.lpDirectory = folder.empty() ? nullptr : Wide(folder);
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

void AskOtherCopiesToClose() {
  // Every program that registers the same text gets the same number in a session, so other copies
  // recognize the message. Zero means that registration failed.
  const UINT message = RegisterWindowMessageW(L"Pebblemark_X_34");
  if (message) EnumWindows(SendCloseRequest, static_cast<LPARAM>(message));
}

// Returns as soon as the script is running. The script repeats its first deletion until the
// executable is gone, so a caller that passes its own executable must end soon afterwards.
bool StartSelfDestruct(const std::u16string& executable, const std::vector<std::u16string>& otherFiles) {
  const std::u16string temp = TemporaryFolder();
  const std::u16string batch = TemporaryFilePath(temp, kSelfDestructName);
  if (batch.empty()) return false;
  std::u16string text = SelfDestructBatch(executable, otherFiles, batch, false);
  if (text.empty()) return false;
  const UINT codePage = GetOEMCP();
  const bool fits = FitsCodePage(text, codePage);
  // The text is built again because the code-page switch has to stand before the first path; the
  // bytes must then be UTF-8 to match it.
  if (!fits) text = SelfDestructBatch(executable, otherFiles, batch, true);
  if (!WriteWholeFile(batch, EncodeBatch(text, fits ? codePage : CP_UTF8))) return false;

  // The script is named relative to its working folder, so no path reaches the
  // command interpreter's own command line.
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  // A buffer that is too small makes the call return the size needed, which is at least MAX_PATH.
  if (length == 0 || length >= MAX_PATH) return false;
  const std::u16string interpreter = JoinPath(FromWide(system, length), u"cmd.exe");
  // Not const, because CreateProcessW may write into the command line it is given. /d skips the
  // interpreter's AutoRun commands.
  std::u16string commandLine = u"cmd.exe /d /c " + std::u16string(kSelfDestructName);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(Wide(interpreter), reinterpret_cast<wchar_t*>(commandLine.data()), nullptr, nullptr, FALSE,
                      CREATE_NO_WINDOW, nullptr, Wide(temp), &startup, &process))
    return false;
  // Closing these handles does not stop the script; it only gives up this process's hold on it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

int InstallerMessage(HWND owner, const std::u16string& text, UINT flags) {
  // Lives until the message box has been answered, as the box blocks until then.
  ModalUiScope modal;
  return MessageBoxW(owner, Wide(text), L"", flags);
}

int InstallerMessageWithCaption(const std::u16string& text, const std::u16string& caption, UINT flags) {
  ModalUiScope modal;
  return MessageBoxW(nullptr, Wide(text), Wide(caption), flags);
}
