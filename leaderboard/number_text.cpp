/*
 * Produces digits from the lowest up by repeated division by ten, inserting each at the front and
 * the sign last.
 */
#include "leaderboard/number_text.h"

std::u16string DecimalDigits(int64_t value, int minimumDigits) {
  std::u16string digits;
  // Negating after the unsigned cast keeps the lowest int64_t value free of signed overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude || static_cast<int>(digits.size()) < minimumDigits);
  return value < 0 ? u"-" + digits : digits;
}
