/*
 * Scans for the first single ampersand; one at the very end marks nothing.
 */
#include "themes/dark_mode/menu_mnemonic.h"

char16_t MnemonicOf(std::u16string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;  // a literal ampersand
  }
  return 0;
}
