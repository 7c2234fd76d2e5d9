#include "sharing/help_page_win.h"

#include <windows.h>

#include <string>
#include <vector>

#include "i18n/win32_file_win.h"
#include "platform/shell_open.h"
#include "platform/temp_file_path.h"
#include "platform/win32/temp_folder_win.h"
#include "platform/win32/wide_text_win.h"
#include "sharing/help_page.h"

namespace {

void WriteHelpPage(const std::u16string& path, const std::vector<uint8_t>& bytes) {
  // Created afresh each time, so an older, longer page leaves no tail behind.
  ScopedFile file = CreateFileForWriting(Wide(path));
  DWORD written = 0;
  if (file) WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void ShowHelpPage() {
  const std::u16string path = TemporaryFilePath(TemporaryFolder(), kHelpPageFileName);
  if (path.empty()) return;
  WriteHelpPage(path, HelpPageFileBytes(HelpPage(CurrentHelpTexts())));
  // Opened even when the write failed: an earlier page may still be there.
  ShellOpen(path);
}
