// The one sound of the program, played on card turns and programmatic moves.
#pragma once

#include "shell/shell_state.h"  // soundEnabled, the live switch

// Starts the card sound when sound is on; returns at once.
void PlayCardSound();
// What actually plays the sound (the Win32 build installs the system's player).
void SetCardSoundPlayer(void (*player)());
