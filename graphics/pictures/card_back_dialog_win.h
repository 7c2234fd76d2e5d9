// The modal choice of the card back (dialog template 1250).
#pragma once

#include <windows.h>

constexpr int kFirstPreviewId = 1251;
constexpr int kBackPreviews = 12;

struct BackPreview {
  HWND control = nullptr;
  WNDPROC previousProcedure = nullptr;
  int pictureIndex = 0;  // 53 .. 64
  int backNumber = 0;    // 1 .. 12
  bool selected = false;
};

struct CardBackDialogState {
  BackPreview previews[kBackPreviews];
  int result = 0;
};

// Runs the dialog; the chosen back number 1 .. 12, or 0 for no change.
int RunCardBackDialog(HWND owner);
INT_PTR CALLBACK CardBackDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
