// The authored archive (UTF-8, LF line ends) as the program stores it:
// UTF-16 with its byte-order mark and CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// False, with error naming the line, for text that is not UTF-8.
bool ArchiveSourceToUtf16(std::string_view utf8, std::u16string* text, std::string* error);

// What the executable carries: the start marker, the text's LZARI payload, the
// end marker. Empty for a text too large for the payload's size field.
std::vector<uint8_t> FramedArchive(const std::u16string& text);
