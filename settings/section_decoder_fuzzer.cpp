// Stored sections and placement values are outside data: their readers must
// take any text without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/decimal_text.h"
#include "settings/section_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  std::u16string decoded;
  if (DecodeSectionText(text, decoded)) {
    std::u16string again;
    if (!DecodeSectionText(EncodeSectionText(decoded), again) || again != decoded) __builtin_trap();
  }
  ReadLeadingInt(text);
  return 0;
}
