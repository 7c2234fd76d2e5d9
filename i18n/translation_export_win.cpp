#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <string>
#include <vector>

#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "i18n/translation_template.h"
#include "i18n/wide_text_win.h"
#include "i18n/win32_file_win.h"

void ExportTranslationTemplate() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return;
  const std::u16string path = Portable(folder) + TranslationTemplateFileName(TheArchive());
  DeleteFileW(Wide(path));
  const std::vector<uint8_t> bytes = TranslationTemplateBytes(TheArchive());
  // Truncating on open: a template that could not be deleted is still replaced whole.
  ScopedFile file = CreateFileForWriting(Wide(path));
  if (file) {
    DWORD written = 0;
    WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  file.reset();
  // Opened even when writing failed: the editor then says what is wrong.
  ShellExecuteW(nullptr, L"open", Wide(path), nullptr, nullptr, SW_SHOWNORMAL);
}
