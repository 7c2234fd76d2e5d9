/*
 * Hands the embedded sound to the system asynchronously; a missing resource stays silent.
 */
#include "shell/status_bar/card_sound_win.h"

#include <windows.h>

#include <mmsystem.h>

void PlayCardSoundResource() {
  PlaySoundW(L"cardFlip", GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
}
