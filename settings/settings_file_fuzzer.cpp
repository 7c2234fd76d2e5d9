// What the profile functions hand back comes from a file the user may edit: the
// settings store must take any value and any section list, as the system gives
// them (cut at the buffer size), without reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "i18n/utf16_bytes.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"

namespace {

std::u16string fileText;

std::u16string ReadString(const std::u16string&, const std::u16string&, const std::u16string&,
                          const std::u16string& defaultText, size_t maxChars) {
  const std::u16string& value = fileText.empty() ? defaultText : fileText;
  return value.substr(0, maxChars ? maxChars - 1 : 0);
}

std::u16string ReadSection(const std::u16string&, const std::u16string&, size_t maxChars) {
  return fileText.substr(0, maxChars > 2 ? maxChars - 2 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = (InstallProfileFunctions({.readString = ReadString, .readSection = ReadSection}), true);
  (void)installed;
  fileText.clear();
  AppendUtf16Le({data, size}, fileText);

  // Every line comes back ended by CR LF, and no NUL of the list survives.
  const std::u16string text = ReadSectionText(u"Section");
  if (text.find(u'\0') != std::u16string::npos || (!text.empty() && !text.ends_with(u"\r\n"))) __builtin_trap();
  ReadEncodedSection(u"Section");
  ReadIniInt(kProductSection, u"Key", -7);
  std::u16string buffer = u"default";
  ReadProgramString(u"Key", buffer);
  if (buffer.size() >= kProgramStringChars) __builtin_trap();
  return 0;
}
