/*
 * Connects the portable settings code to Win32. The functions here are handed over as pointers, in
 * the ProfileFunctions table and in LocationServices, and convert their texts with Wide and
 * FromWide. InstallWin32ProfileFunctions must run before LocateSettingsFileFromSystem, because the
 * location is decided by writing and reading through the installed functions.
 */
#include "settings/settings_store_win.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/win32/wide_text_win.h"
#include "settings/profile_functions.h"
#include "settings/settings_location.h"

namespace {

constexpr DWORD kModulePathChars = MAX_PATH;
constexpr DWORD kFolderChars = 1024;

std::u16string ReadString(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                          const std::u16string& defaultText, size_t maxChars) {
  std::vector<wchar_t> buffer(maxChars + 1);
  const DWORD length = GetPrivateProfileStringW(Wide(section), Wide(key), Wide(defaultText), buffer.data(),
                                                static_cast<DWORD>(maxChars), Wide(path));
  // The length returned by the system leaves out the closing NUL, so it is exactly the size of the
  // value.
  return FromWide(buffer.data(), length);
}

bool WriteString(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                 const std::u16string& value) {
  return WritePrivateProfileStringW(Wide(section), Wide(key), Wide(value), Wide(path)) != 0;
}

std::u16string ReadSection(const std::u16string& path, const std::u16string& section, size_t maxChars) {
  std::vector<wchar_t> buffer(maxChars + 2);
  const DWORD length =
      GetPrivateProfileSectionW(Wide(section), buffer.data(), static_cast<DWORD>(maxChars), Wide(path));
  // The length includes the NUL after each line but not the extra one that ends the list.
  // RewriteDroppedLines relies on this when it counts NULs as lines.
  return FromWide(buffer.data(), length);
}

// Some profile implementations (Wine's) drop the lines of a section that hold no
// "=", and an encoded section is exactly such a line. When lines went missing, each
// keyless line is written again as a key with an empty value: its text then ends in
// "=", which the readers of those lines ignore.
void RewriteDroppedLines(const std::u16string& path, const std::u16string& section, const std::u16string& lines) {
  std::vector<std::u16string> keyless;
  size_t written = 0;
  for (size_t start = 0; start < lines.size();) {
    // The last line may have no NUL; min then turns npos into the end of the text.
    const size_t end = std::min(lines.find(u'\0', start), lines.size());
    const std::u16string line = lines.substr(start, end - start);
    if (!line.empty()) ++written;
    if (!line.empty() && line.find(u'=') == std::u16string::npos) keyless.push_back(line);
    start = end + 1;
  }
  const std::u16string kept = ReadSection(path, section, 2 * lines.size() + 16);  // never cut short
  // Each line read back brings one NUL, so a count of at least written means that nothing was
  // dropped and the file can stay as it is.
  if (static_cast<size_t>(std::count(kept.begin(), kept.end(), u'\0')) >= written) return;
  // The line itself becomes the key, so "72,121," is stored as "72,121,=". The decoder ignores
  // what follows the last comma.
  for (const std::u16string& line : keyless) WriteString(path, section, line, u"");
}

bool WriteSection(const std::u16string& path, const std::u16string& section, const std::u16string& lines) {
  // A null key removes the section with all its keys before the new lines are written.
  WritePrivateProfileStringW(Wide(section), nullptr, nullptr, Wide(path));  // a missing section is fine
  if (lines.empty()) return true;
  std::u16string list = lines;
  list.append(2, u'\0');  // the list form: NUL after each line, one more at the end
  // Two NULs in a row end the list for the system, so an empty line inside the text would cut off
  // the lines behind it.
  if (!WritePrivateProfileSectionW(Wide(section), Wide(list), Wide(path))) return false;
  RewriteDroppedLines(path, section, lines);
  return true;
}

bool IsFile(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  // INVALID_FILE_ATTRIBUTES has all bits set and is no set of flags, so it is tested before the
  // directory bit.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::u16string AppDataFolder() {
  wchar_t folder[kFolderChars] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  return FromWide(folder);
}

// Creates one level only, so the parent folder must exist. An existing folder makes the call fail
// without changing anything.
void CreateFolder(const std::u16string& path) { CreateDirectoryW(Wide(path), nullptr); }

}  // namespace

void InstallWin32ProfileFunctions() {
  InstallProfileFunctions(
      {.readString = ReadString, .writeString = WriteString, .readSection = ReadSection, .writeSection = WriteSection});
}

LocationServices SystemLocationServices() {
  wchar_t modulePath[kModulePathChars] = {};
  const DWORD moduleLength = GetModuleFileNameW(nullptr, modulePath, kModulePathChars);
  wchar_t tempFolder[kFolderChars] = {};
  const DWORD tempLength = GetTempPathW(kFolderChars, tempFolder);
  // When a buffer is too small, GetModuleFileNameW returns the buffer's size and GetTempPathW the
  // size it needs. Both cases give an empty text instead of a partial path, and an empty temporary
  // folder switches off the inside-temp test in LocateSettingsFile.
  return {FromWide(modulePath, moduleLength < kModulePathChars ? moduleLength : 0),
          FromWide(tempFolder, tempLength < kFolderChars ? tempLength : 0), IsFile, AppDataFolder, CreateFolder};
}

void LocateSettingsFileFromSystem() { LocateSettingsFile(SystemLocationServices()); }
