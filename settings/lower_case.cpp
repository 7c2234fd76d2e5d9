/*
 * Lowercases ASCII and Latin-1 capitals by adding 0x20, leaving the multiplication sign (0xD7)
 * alone.
 */
#include "settings/lower_case.h"

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 0x20);
  }
  return lower;
}
