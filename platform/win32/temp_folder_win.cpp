#include "platform/win32/temp_folder_win.h"

#include <windows.h>

#include "platform/win32/wide_text_win.h"

std::u16string TemporaryFolder() {
  // Asked twice at most: the first answer may be the size the folder needs.
  std::wstring folder(MAX_PATH + 1, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0) return {};
    if (length < folder.size()) return FromWide(folder.data(), length);
    folder.assign(length + 1, L'\0');
  }
  return {};
}
