#pragma once

#include <cstdint>
#include <string>

// value in decimal digits, as UTF-16.
inline std::u16string DecimalText(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}
