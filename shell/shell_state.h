// Plain values of the application shell, with the lower layers' ones it reads
// (the leaderboard view shown, the modal flag).
#pragma once

#include <cstdint>

#include "leaderboard/leaderboard_ui.h"
#include "platform/modal_ui.h"

// The live sound flag; its stored copy is the setting "IsSoundEnabled".
extern int32_t soundEnabled;
