/*
 * Converts between decimal text and integers. The lenient readers take what number they find and
 * saturate, the strict one refuses anything irregular, and DecimalText writes.
 */
#include "settings/decimal_text.h"

#include <algorithm>

namespace {
constexpr int64_t kMagnitudeCap = int64_t{1} << 32;
}

int64_t ReadLeadingDecimal(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int64_t value = 0;
  // Capping at each digit keeps the product below 2^36, so any length is fine: 99999999999 gives
  // 4294967296.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    value = std::min(kMagnitudeCap, value * 10 + (text[i] - u'0'));
  return negative ? -value : value;
}

int32_t ReadLeadingInt(std::u16string_view text) {
  return static_cast<int32_t>(std::clamp<int64_t>(ReadLeadingDecimal(text), INT32_MIN, INT32_MAX));
}

bool ReadWholeDecimal(std::u16string_view text, int64_t low, int64_t high, int64_t& value) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == u'-';
  if (negative) ++i;
  // Nineteen digits, leading zeros included, always fit in 64 unsigned bits, so the sum below
  // cannot wrap.
  if (i == text.size() || text.size() - i > 19) return false;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - u'0');
  }
  // This also refuses INT64_MIN, whose magnitude is one above INT64_MAX.
  if (magnitude > static_cast<uint64_t>(INT64_MAX)) return false;
  const int64_t read = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (read < low || read > high) return false;
  value = read;
  return true;
}

std::u16string DecimalText(int64_t value, int minimumDigits) {
  const bool negative = value < 0;
  // Negating as unsigned is defined even for INT64_MIN.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string digits;
  // Running at least once makes 0 give "0"; -5 with three digits gives "-005".
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude || static_cast<int>(digits.size()) < minimumDigits);
  return negative ? u"-" + digits : digits;
}
