/*
 * Turns a local date and time into a PNG file name whose zero-padded fields, largest unit first,
 * sort by time.
 */
#include "sharing/screenshot_name.h"

#include <cstdio>

std::u16string ScreenshotFileName(const LocalDateTime& when) {
  char stamp[64];
  const int length = std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d %02d %02d", when.year, when.month,
                                   when.day, when.hour, when.minute, when.second);
  std::u16string name(stamp, stamp + (length > 0 ? length : 0));
  return name + u"________FILE______.png";
}
