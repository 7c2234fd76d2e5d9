// Decimal numbers in stored text, read the usual way and written as "%d".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Leading blanks, an optional sign, then digits up to the first other character;
// no digits read as 0. The magnitude saturates above 2^32 so that it never overflows.
int64_t ReadLeadingDecimal(std::u16string_view text);
// ReadLeadingDecimal clamped to the 32-bit range.
int32_t ReadLeadingInt(std::u16string_view text);
// The whole text is one decimal number between low and high (an optional minus,
// then digits only); false for anything else, so that a damaged value is noticed.
bool ReadWholeDecimal(std::u16string_view text, int64_t low, int64_t high, int64_t& value);
// value in decimal, with leading zeros up to minimumDigits (after the sign).
std::u16string DecimalText(int64_t value, int minimumDigits = 1);
