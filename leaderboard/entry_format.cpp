/*
 * Turns an entry's stored numbers into text. A duration is divided straight into hours, minutes
 * and seconds; a date is first split into calendar fields, then the user's date and time pictures
 * are walked and each run of a picture letter is replaced by its field. Pictures and names are
 * read from the shared dateFormats at every call, so the locale's have to be loaded before the
 * first date is written, or the defaults are used.
 */
#include "leaderboard/entry_format.h"

#include "settings/decimal_text.h"

DateFormats dateFormats;

namespace {

struct CivilTime {
  int64_t year;
  int month, day, weekday;  // month 1..12, weekday 0 = Sunday
  int hour, minute, second;
};

// Rounds down where plain division rounds toward zero: -1 second lies in day -1, not day 0, which
// leaves a second of day of 86399 instead of a negative one.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The proleptic Gregorian calendar, counted in 400-year eras of 146097 days.
CivilTime CivilFromUnix(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t secondOfDay = seconds - days * 86400;
  // Years that begin in March have the leap day at their end, so the month arithmetic below needs
  // no leap year case.
  const int64_t z = days + 719468;  // days since 0000-03-01
  const int64_t era = FloorDiv(z, 146097);
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // For 1970-01-01 dayOfYear is 306 and marchMonth 10; 306 days precede that month, so the day is
  // 1, the month 10 - 9 = 1, and January and February add one to the March year 1969.
  const int64_t marchMonth = (5 * dayOfYear + 2) / 153;
  CivilTime t;
  t.day = static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
  t.month = static_cast<int>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
  t.year = yearOfEra + era * 400 + (t.month <= 2);
  t.weekday = static_cast<int>(days - FloorDiv(days + 4, 7) * 7 + 4);  // 1970-01-01 was a Thursday
  t.hour = static_cast<int>(secondOfDay / 3600);
  t.minute = static_cast<int>(secondOfDay % 3600 / 60);
  t.second = static_cast<int>(secondOfDay % 60);
  return t;
}

// One run of a picture letter, as the locale pictures define it; longer runs than a
// letter knows mean its longest form.
std::u16string FormatField(char16_t letter, int run, const CivilTime& t) {
  const DateFormats& f = dateFormats;
  // Hours 0 and 12 both show as 12 on the twelve-hour clock.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  switch (letter) {
    case u'd':
      if (run <= 2) return DecimalText(t.day, run);
      return run == 3 ? f.abbreviatedDayNames[t.weekday] : f.dayNames[t.weekday];
    case u'M':
      if (run <= 2) return DecimalText(t.month, run);
      return run == 3 ? f.abbreviatedMonthNames[t.month - 1] : f.monthNames[t.month - 1];
    case u'y': {
      if (run >= 3) return DecimalText(t.year, 4);
      const int64_t twoDigits = (t.year % 100 + 100) % 100;
      return DecimalText(twoDigits, run);
    }
    case u'h': return DecimalText(hour12, run > 2 ? 2 : run);
    case u'H': return DecimalText(t.hour, run > 2 ? 2 : run);
    case u'm': return DecimalText(t.minute, run > 2 ? 2 : run);
    case u's': return DecimalText(t.second, run > 2 ? 2 : run);
    case u't': {
      const std::u16string& marker = t.hour < 12 ? f.am : f.pm;
      return run == 1 ? marker.substr(0, 1) : marker;
    }
    case u'g': return {};  // the era is not shown
  }
  return std::u16string(static_cast<size_t>(run), letter);
}

// These are the letters FormatField has a case for; other characters outside quotes are copied
// unchanged.
bool IsPictureLetter(char16_t c) { return std::u16string_view(u"dMyhHmstg").find(c) != std::u16string_view::npos; }

// With the picture "h:mm tt" and the default names, 15:04 becomes "3:04 PM".
std::u16string ApplyPicture(const std::u16string& picture, const CivilTime& t) {
  std::u16string out;
  for (size_t i = 0; i < picture.size();) {
    const char16_t c = picture[i];
    if (c == u'\'' && i + 1 < picture.size() && picture[i + 1] == u'\'') {  // '' is one quote
      out += u'\'';
      i += 2;
    } else if (c == u'\'') {  // quoted text, '' inside it is one quote
      for (++i; i < picture.size(); ++i) {
        if (picture[i] != u'\'') {
          out += picture[i];
        } else if (i + 1 < picture.size() && picture[i + 1] == u'\'') {
          out += u'\'';
          ++i;
        } else {
          break;
        }
      }
      // Steps over the closing quote. When the quote is never closed, the rest of the picture has
      // been copied as text and the outer loop ends here.
      ++i;
    } else if (IsPictureLetter(c)) {
      size_t end = i;
      while (end < picture.size() && picture[end] == c) ++end;
      out += FormatField(c, static_cast<int>(end - i), t);
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace

std::u16string FormatDuration(uint32_t seconds) {
  return DecimalText(seconds / 3600, 2) + u":" + DecimalText(seconds % 3600 / 60, 2) + u":" +
         DecimalText(seconds % 60, 2);
}

std::u16string FormatEntryDate(uint32_t date) {
  // The cast gives dates with the top bit set a moment before 1970: 4294967295 is read as -1 and
  // shows 1969-12-31 23:59:59.
  const CivilTime t = CivilFromUnix(static_cast<int32_t>(date));
  return ApplyPicture(dateFormats.shortDate, t) + u" " + ApplyPicture(dateFormats.time, t);
}
