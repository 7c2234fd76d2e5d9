/*
 * Gets a name for a qualifying result and records the result under it. The shared
 * currentPlayerName links the steps: proposing loads it from the stored setting, accepting
 * replaces and stores it, and recording reads it. A cancelled dialog therefore records under the
 * proposed name.
 */
#include "leaderboard/name_entry.h"

#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui.h"
#include "platform/modal_ui.h"
#include "settings/settings_store.h"

std::u16string currentPlayerName;

namespace {

constexpr char16_t kLastNameKey[] = u"LastName";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// At most 31 characters, never half of a surrogate pair.
std::u16string CutToNameLength(const std::u16string& text) {
  if (text.size() <= kPlayerNameChars) return text;
  size_t length = kPlayerNameChars;
  // With a surrogate pair at indexes 30 and 31, the cut at 31 would keep only its first half, so
  // 30 units remain.
  if (IsHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace

std::u16string ProposePlayerName() {
  currentPlayerName.clear();
  ReadProgramString(kLastNameKey, currentPlayerName);
  if (currentPlayerName.empty()) currentPlayerName = kDefaultPlayerName;
  return currentPlayerName;
}

void AcceptPlayerName(const std::u16string& fieldText) {
  currentPlayerName = CutToNameLength(fieldText);
  if (currentPlayerName.empty()) currentPlayerName = kDefaultPlayerName;
  WriteProgramString(kLastNameKey, currentPlayerName);
}

bool OfferLeaderboardEntry(int boardMode, uint32_t seconds, int32_t points) {
  if (QualifiesForLeaderboard(boardMode, seconds, points) == 0) return false;
  {
    // The scope closes before RecordResult runs, so modalUiActive covers only the asking.
    ModalUiScope modal;
    std::u16string name = ProposePlayerName();
    if (Ui().askPlayerName(name)) AcceptPlayerName(name);
  }
  RecordResult(boardMode, currentPlayerName, seconds, points);
  return true;
}
