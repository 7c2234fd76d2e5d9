// The leaderboard view, painted by the main window in place of the card table.
#pragma once

#include <windows.h>

// Bold white Arial over what the caller has already painted; client is the main
// window's client rectangle.
void PaintLeaderboard(HDC dc, const RECT& client, int boardMode);
