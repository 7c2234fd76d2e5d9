// Paths of the files the program writes to the system's temporary folder.
#pragma once

#include <string>
#include <string_view>

// The longest path the system's file and shell calls take without the long-path
// prefix (260 units with the terminating zero).
constexpr size_t kMaxPathChars = 259;

// folder (with its trailing separator) followed by name; empty when there is no
// folder or the whole path would be longer than kMaxPathChars. A cut path would
// name some other file.
std::u16string TemporaryFilePath(std::u16string_view folder, std::u16string_view name);
