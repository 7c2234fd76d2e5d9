// Plain values of the application shell that other subsystems read.
#pragma once

#include <cstdint>

// 0 while the game is shown; 1, 2 or 3 while the leaderboard of board mode
// 0 (Standard), 1 (Vegas) or 2 (Vegas Hold) fills the main window.
extern int32_t leaderboardView;
// The live sound flag; its stored copy is the setting "IsSoundEnabled".
extern int32_t soundEnabled;
// 1 while one of the program's own dialogs or message boxes is open, so that
// the windows created meanwhile get the dark look.
extern int32_t modalUiActive;

// Sets modalUiActive for its lifetime; nested scopes restore the outer state.
class ModalUiScope {
 public:
  ModalUiScope() : previous_(modalUiActive) { modalUiActive = 1; }
  ~ModalUiScope() { modalUiActive = previous_; }
  ModalUiScope(const ModalUiScope&) = delete;
  ModalUiScope& operator=(const ModalUiScope&) = delete;

 private:
  int32_t previous_;
};
