#include "shell/shell_state.h"

bool modalUiActive = false;
int32_t leaderboardView = 0;
bool soundEnabled = true;
SharedTexts sharedTexts;
