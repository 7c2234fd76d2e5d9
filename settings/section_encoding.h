// The encoded form of a whole INI section: a line of comma-separated numbers
// with a checksum and a fixed suffix, so that data this program did not write
// (hand-edited, truncated, another program's) is recognised and ignored.
#pragma once

#include <string>
#include <string_view>

std::u16string EncodeSectionText(std::u16string_view text);
// False, with text emptied, when the line does not carry this program's encoding.
bool DecodeSectionText(std::u16string_view encoded, std::u16string& text);
