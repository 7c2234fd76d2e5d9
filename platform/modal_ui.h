// Whether one of the program's own dialogs or message boxes is open: windows
// created meanwhile get the dark look. Any layer that opens one sets it.
#pragma once

#include <cstdint>

// 1 while such a dialog or box is open.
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
