#include "leaderboard/date_formats_win.h"

#include <windows.h>

#include "leaderboard/entry_format.h"
#include "platform/win32/wide_text_win.h"

namespace {

// The locale's text, or fallback when it has none.
std::u16string LocaleText(LCTYPE type, const std::u16string& fallback = {}) {
  wchar_t text[128];
  const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 128);
  return length > 1 ? FromWide(text, static_cast<size_t>(length - 1)) : fallback;
}

}  // namespace

void LoadUserDateFormatsOnce() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  DateFormats& f = dateFormats;
  // The locale's first short date picture is the user's current one.
  f.shortDate = LocaleText(LOCALE_SSHORTDATE, f.shortDate);
  f.time = LocaleText(LOCALE_STIMEFORMAT, f.time);
  for (int month = 0; month < 12; ++month) {
    f.monthNames[month] = LocaleText(LOCALE_SMONTHNAME1 + month);
    f.abbreviatedMonthNames[month] = LocaleText(LOCALE_SABBREVMONTHNAME1 + month);
  }
  // The locale counts the days from Monday, the pictures' names from Sunday.
  for (int day = 0; day < 7; ++day) {
    f.dayNames[(day + 1) % 7] = LocaleText(LOCALE_SDAYNAME1 + day);
    f.abbreviatedDayNames[(day + 1) % 7] = LocaleText(LOCALE_SABBREVDAYNAME1 + day);
  }
  f.am = LocaleText(LOCALE_S1159);
  f.pm = LocaleText(LOCALE_S2359);
}
