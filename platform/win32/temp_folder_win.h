#pragma once

#include <string>

// The system's temporary folder with its trailing backslash, however long;
// empty when the system does not name one.
std::u16string TemporaryFolder();
