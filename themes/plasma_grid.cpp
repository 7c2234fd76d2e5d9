/*
 * Grows clouds by midpoint displacement: each pass sets the centres and edge midpoints of squares
 * to their corners' average plus a random offset, then halves the squares.
 */
#include "themes/plasma_grid.h"

#include <algorithm>

namespace {

struct Displacer {
  ThemeRandom& random;
  int amplitude;
  int operator()(int value) {
    const int t = static_cast<int>(random.Next() % 1000);
    // With amplitude 100 the offset runs from -50 to 49.
    const int offset = static_cast<int>(t * 0.001 * amplitude) - amplitude / 2;
    return std::clamp(value + offset, 0, 255);
  }
};

}  // namespace

PlasmaGrid ComputePlasmaGrid(int size, int roughness, ThemeRandom& random) {
  PlasmaGrid grid;
  grid.size = size;
  grid.cells.assign(static_cast<size_t>(size) * size, 0);
  auto cell = [&](int row, int column) -> int& { return grid.cells[row * size + column]; };
  // The amplitude shrinks with n, so late passes add only fine detail. Halving reaches every cell
  // only if size is a power of two.
  for (int n = size; n > 1; n /= 2) {
    Displacer displace{random, n * roughness};
    const int half = n / 2;
    for (int x0 = 0; x0 < size; x0 += n) {
      // Wrapping the far corners to 0 makes opposite edges meet, so the picture tiles.
      const int x1 = (x0 + n) % size, xm = x0 + half;
      for (int y0 = 0; y0 < size; y0 += n) {
        const int y1 = (y0 + n) % size, ym = y0 + half;
        const int c00 = cell(y0, x0), c01 = cell(y0, x1), c10 = cell(y1, x0), c11 = cell(y1, x1);
        // The draws happen in exactly this order; the picture depends on it.
        cell(ym, xm) = displace((c00 + c01 + c10 + c11) / 4);
        if (x0 == 0) cell(y0, xm) = displace((c00 + c01) / 2);
        if (y0 == 0) cell(ym, x0) = displace((c00 + c10) / 2);
        cell(y1, xm) = displace((c10 + c11) / 2);
        cell(ym, x1) = displace((c01 + c11) / 2);
      }
    }
  }
  return grid;
}
