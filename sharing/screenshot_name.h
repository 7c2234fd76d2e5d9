// The name a screenshot file gets: the local date and time to the second.
#pragma once

#include <string>

struct LocalDateTime {
  int year, month, day, hour, minute, second;
};

// "2026-03-03 09 05 07________FILE______.png" for 09:05:07 on 3 March 2026.
std::u16string ScreenshotFileName(const LocalDateTime& when);
