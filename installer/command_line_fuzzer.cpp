// The command line and the uninstall path on it are outside data: the parser
// and the checks behind it must take any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "installer/installer_args.h"
#include "installer/selfdestruct_batch.h"
#include "installer/uninstall_checks.h"

namespace {
bool NoFile(const std::u16string&) { return false; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const InstallerModes modes = ParseInstallerModes(text, text);
  if (DecodeUninstallPath(EncodeUninstallPath(modes.uninstallPath)) != modes.uninstallPath) __builtin_trap();
  IsUninstallFolder(modes.uninstallPath, u"Quenlore", NoFile);
  IsRemovableShortcut(modes.uninstallPath);
  const std::u16string quoted = QuotedBatchPath(modes.uninstallPath);
  if (!quoted.empty() && (quoted.front() != u'"' || quoted.back() != u'"')) __builtin_trap();
  IsStartupLaunch(text);
  return 0;
}
