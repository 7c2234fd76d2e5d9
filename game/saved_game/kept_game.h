// Keeping the game when the program closes: the option and the stored game, both
// in the INI file's [SavedGame] section (KeepOnClose=0/1, Game=<stored form>).
#pragma once

#include <cstdint>

constexpr char16_t kSavedGameSection[] = u"SavedGame";

// What the kept game carries from other parts; members left null do nothing.
struct KeptGameHooks {
  bool (*awaitingCount)() = nullptr;  // the statistics have not counted the game yet
  void (*resumeCounting)() = nullptr;
  // The number of the deal on the table, where deals are numbered (false: none).
  bool (*currentDealNumber)(uint32_t* number) = nullptr;
  void (*restoreDealNumber)(uint32_t number) = nullptr;
};
void InstallKeptGameHooks(const KeptGameHooks& hooks);

// Off unless the player turned it on.
bool KeepGameOnClose();
void SetKeepGameOnClose(bool keep);
// Stores the game on the table; false when the table holds no whole game to keep.
bool KeepGameForLater();
// Forgets any stored game.
void DiscardKeptGame();
// Lays out the stored game when the option is on and the game checks out against the
// current options, and forgets it either way; false when nothing was brought back.
bool BringBackKeptGame();
