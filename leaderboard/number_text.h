// Decimal numbers as the leaderboard writes them.
#pragma once

#include <cstdint>
#include <string>

// value in decimal, with leading zeros up to minimumDigits (after the sign).
std::u16string DecimalDigits(int64_t value, int minimumDigits = 1);
