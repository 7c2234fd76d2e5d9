/*
 * Checks that a screenshot's file name has a zero-padded date and time before its fixed ending.
 */
#include "sharing/screenshot_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenshotName, DateAndTimeZeroPaddedThenTheFixedTail) {
  EXPECT_EQ(ScreenshotFileName({2026, 3, 3, 9, 5, 7}), u"2026-03-03 09 05 07________FILE______.png");
  EXPECT_EQ(ScreenshotFileName({987, 12, 31, 23, 59, 0}), u"0987-12-31 23 59 00________FILE______.png");
}

}  // namespace
