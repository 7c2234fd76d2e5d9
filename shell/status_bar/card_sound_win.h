// The system's player for the card sound.
#pragma once

// Plays the WAVE resource "CARDFLIP" asynchronously.
void PlayCardSoundResource();
