// The statistics section is read from a file the user may edit: any text must
// parse without reading out of bounds, and what it yields must survive its own
// stored form unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/statistics/statistics_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);
  const StatisticsTable table = ParseStatisticsSection(text);
  const StatisticsTable again = ParseStatisticsSection(FormatStatisticsSection(table));
  if (std::memcmp(&table, &again, sizeof(table)) != 0) __builtin_trap();
  return 0;
}
