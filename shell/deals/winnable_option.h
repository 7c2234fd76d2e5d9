// The "winnable deals only" option: stored as WinnableOnly in the INI file's
// [Deals] section, off unless set; while on, every new deal is a proven win.
#pragma once

constexpr char16_t kDealsSection[] = u"Deals";
constexpr char16_t kWinnableOnlyKey[] = u"WinnableOnly";
// A new deal waits at most this long for a proven deal when none is prepared.
constexpr double kWinnableDealWaitSeconds = 0.25;

bool WinnableOnly();
// Reads the stored choice and applies it (start-up).
void LoadWinnableOnly();
// Applies and stores a changed choice.
void SetWinnableOnly(bool on);
// Stops the preparing worker (program end, tests).
void EndWinnableOnly();
