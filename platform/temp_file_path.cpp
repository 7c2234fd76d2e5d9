/*
 * Joins folder and name without adding a separator; exactly 259 units still pass.
 */
#include "platform/temp_file_path.h"

std::u16string TemporaryFilePath(std::u16string_view folder, std::u16string_view name) {
  if (folder.empty() || folder.size() + name.size() > kMaxPathChars) return {};
  std::u16string path(folder);
  path += name;
  return path;
}
