#include "shell/status_bar/card_sound.h"

int32_t soundEnabled = 1;

namespace {
void (*cardSoundPlayer)() = nullptr;
}

void PlayCardSound() {
  if (soundEnabled && cardSoundPlayer) cardSoundPlayer();
}

void SetCardSoundPlayer(void (*player)()) { cardSoundPlayer = player; }
