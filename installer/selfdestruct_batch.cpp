/*
 * Writes the text of a batch script that deletes a program which may still be running, then other
 * files, then itself. Each path goes through QuotedBatchPath, and one refused path makes the whole
 * script empty.
 */
#include "installer/selfdestruct_batch.h"

#include "settings/path_text.h"

std::u16string QuotedBatchPath(const std::u16string& path) {
  if (!IsAbsoluteCleanPath(path)) return {};
  std::u16string quoted = u"\"";
  for (char16_t c : path) {
    quoted += c;
    // "C:\50%\a.exe" becomes "C:\50%%\a.exe", which the batch processor reads as a single sign
    // again.
    if (c == u'%') quoted += u'%';
  }
  return quoted + u'"';
}

std::u16string SelfDestructBatch(const std::u16string& executable, const std::vector<std::u16string>& otherFiles,
                                 const std::u16string& batchPath, bool utf8) {
  const std::u16string exe = QuotedBatchPath(executable);
  const std::u16string self = QuotedBatchPath(batchPath);
  if (exe.empty() || self.empty()) return {};
  std::u16string text = u"@echo off\r\n";
  if (utf8) text += u"chcp 65001 >nul\r\n";
  // Deleting fails while the program runs, so the script loops until the file is gone; the other
  // files get one attempt each.
  text += u":Repeat\r\n";
  text += u"del /f /q " + exe + u"\r\n";
  text += u"if exist " + exe + u" goto Repeat\r\n";
  for (const std::u16string& file : otherFiles) {
    const std::u16string quoted = QuotedBatchPath(file);
    if (quoted.empty()) return {};
    text += u"del /f /q " + quoted + u"\r\n";
  }
  // Has to stay last, as the batch processor reads the script from disk while running it.
  text += u"del /f /q " + self + u"\r\n";
  return text;
}
