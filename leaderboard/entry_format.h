// How the view writes an entry's time and date.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// "hh:mm:ss"; the hours are not limited to two digits.
std::u16string FormatDuration(uint32_t seconds);

// The user's date and time pictures with the names they may refer to
// (d, dd, ddd, dddd, M .. MMMM, y .. yyyy, h, hh, H, HH, m, mm, s, ss, t, tt, 'text').
struct DateFormats {
  std::u16string shortDate = u"yyyy-MM-dd";
  std::u16string time = u"HH:mm:ss";
  std::array<std::u16string, 12> monthNames = {u"January",   u"February", u"March",    u"April",
                                               u"May",       u"June",     u"July",     u"August",
                                               u"September", u"October",  u"November", u"December"};
  std::array<std::u16string, 12> abbreviatedMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                          u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  std::array<std::u16string, 7> dayNames = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                            u"Thursday", u"Friday", u"Saturday"};  // Sunday first
  std::array<std::u16string, 7> abbreviatedDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
  std::u16string am = u"AM", pm = u"PM";
};
extern DateFormats dateFormats;

// The moment taken as signed seconds since 1970-01-01 00:00 UTC and shown as that
// UTC date and time (no conversion to local time): short date, a blank, time.
std::u16string FormatEntryDate(uint32_t date);
