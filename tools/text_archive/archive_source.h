// The authored archive (UTF-8, LF line ends) as the program stores it:
// UTF-16 with its byte-order mark and CR LF line ends.
#pragma once

#include <string>
#include <string_view>

// False, with error naming the line, for text that is not UTF-8.
bool ArchiveSourceToUtf16(std::string_view utf8, std::u16string* text, std::string* error);
