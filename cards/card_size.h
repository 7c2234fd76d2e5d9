// The size of a card on the table, in pixels; set by each layout of the playfield.
#pragma once

extern int CardWidth;
extern int CardHeight;
