// Stored table text is read from a file the user may edit: any text must parse
// without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "leaderboard/stored_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);
  for (TableKey key : {TableKey::kTime, TableKey::kPoints}) {
    LeaderboardTable table;
    ParseStoredTable(text, key, table);
    // What was read must survive its own stored form unchanged.
    LeaderboardTable again;
    ParseStoredTable(FormatStoredTable(table, key), key, again);
    for (int slot = 0; slot < kLeaderboardSlots; ++slot)
      if (again[slot].seconds != table[slot].seconds || again[slot].points != table[slot].points ||
          again[slot].date != table[slot].date)
        __builtin_trap();
  }
  return 0;
}
