// The one sound of the program, played on card turns and programmatic moves.
#pragma once

#include <cstdint>

// The live sound switch (nonzero = on); its stored copy is the setting IsSoundEnabled.
extern int32_t soundEnabled;

// Starts the card sound when sound is on; returns at once.
void PlayCardSound();
// What actually plays the sound (the Win32 build installs the system's player).
void SetCardSoundPlayer(void (*player)());
