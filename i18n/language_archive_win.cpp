#include <windows.h>

#include <cstdint>
#include <vector>

#include "i18n/archive_loader.h"
#include "i18n/language_hooks.h"
#include "i18n/localization_win.h"
#include "i18n/win32_file_win.h"

namespace {

bool ReadOwnExecutable(std::vector<uint8_t>& bytes) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  ScopedFile file = OpenFileForReading(path);
  LARGE_INTEGER size = {};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return false;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t got = 0;
  while (got < bytes.size()) {
    const size_t chunk = ReadFileChunk(file, bytes.data() + got, bytes.size() - got);
    if (chunk == 0) return false;
    got += chunk;
  }
  return true;
}

}  // namespace

bool LoadLanguageArchive() {
  std::vector<uint8_t> image;
  const bool loaded = ReadOwnExecutable(image) && LoadArchiveFromFile(image, TheArchive());
  if (!loaded) {
    TheArchive() = LanguageArchive();
    WhileModal([] { return MessageBoxW(nullptr, L"Error! Loading language file string archive", L"Error!", MB_OK); });
    PostQuitMessage(0);
  }
  return loaded;
}
