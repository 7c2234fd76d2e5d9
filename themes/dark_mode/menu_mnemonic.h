// The mnemonic letter of a menu caption: the character after a single '&'
// ("&&" stands for an ampersand itself); 0 when the caption has none.
#pragma once

#include <string_view>

char16_t MnemonicOf(std::u16string_view caption);
