#include <windows.h>
// after windows.h

#include <string>
#include <vector>

#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "i18n/translation_files_win.h"
#include "i18n/translation_template.h"
#include "i18n/win32_file_win.h"
#include "platform/shell_open.h"
#include "platform/temp_file_path.h"
#include "platform/win32/temp_folder_win.h"
#include "platform/win32/wide_text_win.h"

std::u16string TranslationTemplatePath() {
  return TemporaryFilePath(TemporaryFolder(), TranslationTemplateFileName(TheArchive()));
}

bool WriteTranslationTemplate(const std::u16string& path) {
  DeleteFileW(Wide(path));
  const std::vector<uint8_t> bytes = TranslationTemplateBytes(TheArchive());
  // Truncating on open: a template that could not be deleted is still replaced whole.
  ScopedFile file = CreateFileForWriting(Wide(path));
  DWORD written = 0;
  return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

void ExportTranslationTemplate() {
  const std::u16string path = TranslationTemplatePath();
  if (path.empty()) return;
  // A failed write goes unreported: the editor opened next shows what is there.
  WriteTranslationTemplate(path);
  ShellOpen(path);
}
