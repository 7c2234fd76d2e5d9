// Case-insensitive comparison of names: settings folders, language names.
#pragma once

#include <string>
#include <string_view>

// Lower case for the Latin letters of ASCII and Latin-1, the ones these names use.
std::u16string LowerCase(std::u16string_view text);
