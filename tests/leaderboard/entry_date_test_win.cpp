/*
 * Compares FormatEntryDate with the Windows formatting functions for the same moments and the same
 * pictures. The user's formats are loaded and saved first, then pictures are put into the global
 * dateFormats one pair at a time, and the saved formats are restored at the end.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "leaderboard/date_formats_win.h"
#include "leaderboard/entry_format.h"
#include "platform/win32/wide_text_win.h"

namespace {

SYSTEMTIME UtcTime(uint32_t date) {
  // The date is read as signed seconds since 1970 and moved to the FILETIME scale, which counts
  // 100-nanosecond ticks from 1601. 4294967295 becomes -1, one second before 1970.
  const int64_t ticks = (static_cast<int64_t>(static_cast<int32_t>(date)) + 11644473600LL) * 10000000LL;
  FILETIME file = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME time;
  FileTimeToSystemTime(&file, &time);
  return time;
}

// The system's own formatting of the same pictures is the reference.
std::wstring SystemText(uint32_t date, const wchar_t* datePicture, const wchar_t* timePicture) {
  const SYSTEMTIME t = UtcTime(date);
  wchar_t day[128] = L"", clock[128] = L"";
  GetDateFormatW(LOCALE_USER_DEFAULT, 0, &t, datePicture, day, 128);
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, timePicture, clock, 128);
  return std::wstring(day) + L" " + clock;
}

TEST(EntryDateWinTest, PicturesFormatAsTheSystemFormatsThem) {
  LoadUserDateFormatsOnce();
  const DateFormats saved = dateFormats;
  const uint32_t dates[] = {0, 951782400, 1702468800, 2147483647, 4294967295u, 1700000000};
  // The row of null pointers has to come first: it uses the formats just loaded, which the later
  // rows overwrite.
  const wchar_t* pictures[][2] = {
      {nullptr, nullptr},  // the user's own short date and time
      {L"dd.MM.yyyy", L"HH:mm:ss"},
      {L"d/M/yy", L"h:mm tt"},
      {L"dddd, MMMM d, yyyy", L"H.mm"},
      {L"ddd d MMM", L"hh 'o''clock' t"},
      {L"yyyy'-'MM'-'dd", L"HH'h'mm"},
  };
  for (const auto& picture : pictures) {
    if (picture[0]) {
      dateFormats.shortDate = FromWide(picture[0]);
      dateFormats.time = FromWide(picture[1]);
    }
    const wchar_t* datePicture = picture[0] ? picture[0] : Wide(saved.shortDate);
    const wchar_t* timePicture = picture[1] ? picture[1] : Wide(saved.time);
    for (uint32_t date : dates)
      EXPECT_EQ(std::wstring(Wide(FormatEntryDate(date))), SystemText(date, datePicture, timePicture))
          << datePicture << " " << timePicture << " at " << date;
  }
  // EXPECT does not leave the function, so this line is reached after a mismatch too.
  dateFormats = saved;
}

}  // namespace
