/*
 * Defines the sound flag, which is on until LoadSettings reads the stored value.
 */
#include "shell/shell_state.h"

int32_t soundEnabled = 1;
