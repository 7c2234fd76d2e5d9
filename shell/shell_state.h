// State the shell shares between its parts.
#pragma once

#include <cstdint>
#include <string>

// Set while one of the program's own dialogs or message boxes is open.
extern bool modalUiActive;
// 0: the game is shown; 1 .. 3: the leaderboard of board mode 0 .. 2.
extern int32_t leaderboardView;
extern bool soundEnabled;

// The message texts other parts show: first from the string table, then refreshed
// from the text archive whenever the menu bar is built.
struct SharedTexts {
  std::u16string endGameQuestion;    // "End current game?"
  std::u16string playAgainQuestion;  // "Play again?"
  std::u16string pointsFormat;       // "Points:  %d"
  std::u16string timeFormat;         // "Time:  %d"
};
extern SharedTexts sharedTexts;

// Sets modalUiActive for the lifetime of a dialog or message box.
class ModalUiScope {
 public:
  ModalUiScope() : previous_(modalUiActive) { modalUiActive = true; }
  ~ModalUiScope() { modalUiActive = previous_; }
  ModalUiScope(const ModalUiScope&) = delete;
  ModalUiScope& operator=(const ModalUiScope&) = delete;

 private:
  bool previous_;
};
