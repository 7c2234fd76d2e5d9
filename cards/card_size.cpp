/*
 * Starting card size, replaced when SetCardSizeFromPlayfield derives one from the playfield.
 */
#include "cards/card_size.h"

int CardWidth = 120;
int CardHeight = 172;
