// The player's name after a qualifying win: proposed from the remembered name,
// asked in the name dialog, and the result recorded under it.
#pragma once

#include <cstdint>
#include <string>

constexpr size_t kPlayerNameChars = 31;
constexpr char16_t kDefaultPlayerName[] = u"NoName";

// The name results are recorded under; empty at start, set by the name dialog.
extern std::u16string currentPlayerName;

// Called once per won game in a scoring mode (board mode 0 Standard, 1 Vegas, 2
// Vegas Hold): when the result earns a place, asks for the name (modal) and records
// the result, also when the dialog is cancelled. True when a result was recorded.
bool OfferLeaderboardEntry(int boardMode, uint32_t seconds, int32_t points);

// The name dialog's two ends. Opening: the remembered name, or "NoName".
std::u16string ProposePlayerName();
// OK: the field's text cut to 31 characters, "NoName" when empty, becomes the
// current name and is remembered at once.
void AcceptPlayerName(const std::u16string& fieldText);
