// The kept game is read from a file the user may edit: any text must parse and be
// checked without reading out of bounds, and a game that passes must survive its
// own stored form unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/saved_game/saved_game_check.h"
#include "game/saved_game/saved_game_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the options the game is checked against.
  const int32_t options = data[0] & kGameRuleOptions;
  std::u16string text;
  for (size_t i = 1; i < size; ++i) text += static_cast<char16_t>(data[i]);
  SavedGame saved;
  if (!ParseSavedGame(text, saved)) return 0;
  CheckSavedGame(saved, options);
  const std::u16string again = FormatSavedGame(saved);
  SavedGame reread;
  if (!ParseSavedGame(again, reread) || FormatSavedGame(reread) != again) __builtin_trap();
  return 0;
}
