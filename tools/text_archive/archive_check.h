// Build-time checks of the archive text: every language section holds the
// identifiers the program shows, with the placeholders of its English text.
#pragma once

#include <string>
#include <vector>

struct ArchiveCheckOptions {
  bool requireAllIds = true;  // off for small test archives
};

struct ArchiveProblem {
  size_t line;  // of the authored file, from 1
  std::string message;
};

std::vector<ArchiveProblem> CheckArchiveText(const std::u16string& text, const ArchiveCheckOptions& options);
