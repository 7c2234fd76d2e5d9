// The shell's integer settings: loaded at start-up, the option bits and the card
// back written back at the end only when they changed. (The sound switch is
// written at once by its menu command.)
#pragma once

#include <cstdint>

// What loading hands on to parts built elsewhere; members left null do nothing.
struct SettingsLoadHooks {
  void (*setTheme)(int32_t themeIndex) = nullptr;  // the stored theme becomes current
  void (*startGraphics)() = nullptr;               // the drawing library, once per process
  void (*buildThemeBrushes)() = nullptr;
  void (*loadLeaderboards)() = nullptr;  // loaded, or seeded when none are stored
};
void SetSettingsLoadHooks(const SettingsLoadHooks& hooks);

// Options, card back, sound switch and theme, then the steps of the hooks.
void LoadSettings();
// Writes the option bits and the card back when they differ from what was stored.
void SaveSettings();
