// The program's name as it titles its message boxes and its web addresses. The
// main window's caption adds the version; message boxes never show it.
#pragma once

constexpr char16_t kProductName16[] = u"Quenlore";
