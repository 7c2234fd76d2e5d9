// The typed deal number is outside data: any text parses safely, and what it
// accepts reads back as the same digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/deals/deal_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  text = text.substr(0, text.find(u'\0'));  // the field's text ends at its first NUL
  uint32_t number = 0;
  if (!ParseDealNumber(text.c_str(), &number)) return 0;
  size_t digits = text.find_first_not_of(u'0');
  if (digits == std::u16string::npos) digits = text.size() - 1;
  const std::string decimal = std::to_string(number);
  if (text.size() - digits != decimal.size()) std::abort();
  for (size_t k = 0; k < decimal.size(); ++k)
    if (text[digits + k] != static_cast<char16_t>(decimal[k])) std::abort();
  return 0;
}
