/*
 * Checks duration and date texts against fixed expectations, without asking the system for its
 * formats. The date tests write pictures and a few names into the global dateFormats, and TearDown
 * restores the defaults.
 */
#include "leaderboard/entry_format.h"

#include <gtest/gtest.h>

namespace {

// Cuts each unit down to a char, which is enough for the ASCII texts compared here.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(EntryFormatTest, DurationsShowHoursBeyondNinetyNine) {
  struct Case {
    uint32_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},      {3599, "00:59:59"},
               {9930, "02:45:30"}, {360061, "100:01:01"}, {4294967295u, "1193046:28:15"}};
  // Hours take as many digits as they need: 360061 is 100 * 3600 + 61, shown as 100:01:01.
  for (const Case& c : cases) EXPECT_EQ(Narrow(FormatDuration(c.seconds)), c.text);
}

class EntryDateTest : public testing::Test {
 protected:
  void TearDown() override { dateFormats = DateFormats(); }
};

TEST_F(EntryDateTest, DatesAreUtcInTheUsersPictures) {
  // Months count from January as 0 and weekdays from Sunday as 0. Names not set here keep their
  // English defaults, as "Tue" and "Jan" show.
  dateFormats.monthNames[1] = u"Februar";
  dateFormats.abbreviatedMonthNames[11] = u"Dez";
  dateFormats.dayNames[2] = u"Dienstag";
  dateFormats.abbreviatedDayNames[3] = u"Mi";
  struct Case {
    uint32_t date;
    const char16_t* shortDate;
    const char16_t* time;
    const char* text;
  } cases[] = {
      {0, u"yyyy-MM-dd", u"HH:mm:ss", "1970-01-01 00:00:00"},
      {4294967295u, u"dd.MM.yyyy", u"HH:mm:ss", "31.12.1969 23:59:59"},  // signed: one second before 1970
      {951782400, u"d/M/yy", u"h:mm tt", "29/2/00 12:00 AM"},            // a leap day
      {951825600, u"dddd, d. MMMM", u"h t", "Dienstag, 29. Februar 12 P"},
      {2147483647, u"ddd d MMM yyyy", u"H:m:s", "Tue 19 Jan 2038 3:14:7"},
      {1702468800, u"'Day' d ''MMM'' 'it''s'", u"hh:mm", "Day 13 'Dez' it's 12:00"},
      {1702468800, u"ddd yyyyy", u"HH", "Mi 2023 12"},
  };
  // In the quoted pictures a doubled quote gives one quote, both inside and outside quoted text.
  for (const Case& c : cases) {
    dateFormats.shortDate = c.shortDate;
    dateFormats.time = c.time;
    EXPECT_EQ(Narrow(FormatEntryDate(c.date)), c.text) << Narrow(c.shortDate);
  }
}

}  // namespace
