#pragma once

// Start-up of the card graphics: default card size, the picture size from the
// screen width, GDI+ and the picture table.
void InitCardGraphics();
