/*
 * Keeps the game on the table as text in the settings store and brings it back at a later start.
 * Capturing, checking and formatting are done by the saved-game functions, while hooks supply the
 * deal number and the state of the count. Both directions run the same check against the current
 * options.
 */
#include "game/saved_game/kept_game.h"

#include <string>

#include "game/options.h"
#include "game/saved_game/saved_game.h"
#include "game/saved_game/saved_game_check.h"
#include "game/saved_game/saved_game_text.h"
#include "platform/hook_slot.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"

namespace {

constexpr char16_t kKeepKey[] = u"KeepOnClose";
constexpr char16_t kGameKey[] = u"Game";
constexpr size_t kStoredGameChars = 1024;  // the stored form of a whole game takes about 250

bool NotAwaiting() { return false; }
void NoResume() {}
bool NoDealNumber(uint32_t*) { return false; }
void NoRestoreDealNumber(uint32_t) {}

// Stand in for hooks not given, so that the calls below need no null test; a game is then kept
// without a deal number.
constexpr KeptGameHooks kInert = {NotAwaiting, NoResume, NoDealNumber, NoRestoreDealNumber};
KeptGameHooks hooks = kInert;

}  // namespace

void InstallKeptGameHooks(const KeptGameHooks& given) {
  KeepOr(hooks.awaitingCount, given.awaitingCount, kInert.awaitingCount);
  KeepOr(hooks.resumeCounting, given.resumeCounting, kInert.resumeCounting);
  KeepOr(hooks.currentDealNumber, given.currentDealNumber, kInert.currentDealNumber);
  KeepOr(hooks.restoreDealNumber, given.restoreDealNumber, kInert.restoreDealNumber);
}

bool KeepGameOnClose() { return ReadIniInt(kSavedGameSection, kKeepKey, 0) == 1; }

void SetKeepGameOnClose(bool keep) {
  if (KeepGameOnClose() != keep) WriteIniInt(kSavedGameSection, kKeepKey, keep ? 1 : 0);
}

bool KeepGameForLater() {
  SavedGame saved = CaptureGame();
  saved.awaitingCount = hooks.awaitingCount() ? 1 : 0;
  uint32_t deal = 0;
  if (hooks.currentDealNumber(&deal)) {
    saved.hasDealNumber = 1;
    saved.dealNumber = deal;
  }
  // An empty table (a won game not played again) leaves nothing to keep.
  if (!CheckSavedGame(saved, m_options)) {
    // An older kept game is dropped too, so it cannot come back in place of this one.
    DiscardKeptGame();
    return false;
  }
  return Profile().writeString(IniPath, kSavedGameSection, kGameKey, FormatSavedGame(saved));
}

void DiscardKeptGame() {
  // Looks first, so the settings are not written when no game is kept.
  if (!Profile().readString(IniPath, kSavedGameSection, kGameKey, u"", kStoredGameChars).empty())
    Profile().writeString(IniPath, kSavedGameSection, kGameKey, u"");
}

bool BringBackKeptGame() {
  const std::u16string text = Profile().readString(IniPath, kSavedGameSection, kGameKey, u"", kStoredGameChars);
  if (text.empty()) return false;
  DiscardKeptGame();  // a game is brought back once, also when the program ends without closing
  SavedGame saved;
  // By now the stored text is gone, so a game refused here is not tried again. The table is still
  // untouched.
  if (!KeepGameOnClose() || !ParseSavedGame(text, saved) || !CheckSavedGame(saved, m_options)) return false;
  ApplySavedGame(saved);
  // Follows ApplySavedGame, so the deal number is set on the game already brought back.
  if (saved.hasDealNumber) hooks.restoreDealNumber(saved.dealNumber);
  if (saved.awaitingCount) hooks.resumeCounting();
  return true;
}
