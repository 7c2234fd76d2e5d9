// Texts other parts of the shell show, refreshed from the text archive each
// time the menu bar is built (so they follow a language change).
#pragma once

#include <string>

struct SharedTexts {
  std::u16string endGameQuestion;         // "End current game?", close question
  std::u16string playAgainQuestion;       // after a win
  std::u16string pointsFormat;            // status bar, "Points:  %d"
  std::u16string timeFormat;              // status bar, "Time:  %d"
  std::u16string leaderboardHeadings[8];  // texts 70000 .. 70004, 70008 .. 70010, in that order
};

extern SharedTexts sharedTexts;

void RefreshSharedTexts();
