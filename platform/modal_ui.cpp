/*
 * Holds the flag that ModalUiScope sets and restores, initially 0.
 */
#include "platform/modal_ui.h"

int32_t modalUiActive = 0;
