// Midpoint-displacement clouds on a square grid that wraps at its edges.
#pragma once

#include <vector>

#include "themes/theme_random.h"

struct PlasmaGrid {
  int size = 0;
  std::vector<int> cells;  // row-major, 0 .. 255
  int At(int row, int column) const { return cells[row * size + column]; }
};

// size must be a power of two; roughness 0 leaves every cell 0.
PlasmaGrid ComputePlasmaGrid(int size, int roughness, ThemeRandom& random);
