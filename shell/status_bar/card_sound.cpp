/*
 * Plays through an installed function pointer; silent while sound is off or none is installed.
 */
#include "shell/status_bar/card_sound.h"

namespace {
void (*cardSoundPlayer)() = nullptr;
}

void PlayCardSound() {
  if (soundEnabled && cardSoundPlayer) cardSoundPlayer();
}

void SetCardSoundPlayer(void (*player)()) { cardSoundPlayer = player; }
