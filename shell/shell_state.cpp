#include "shell/shell_state.h"

int32_t leaderboardView = 0;
int32_t soundEnabled = 1;
int32_t modalUiActive = 0;
