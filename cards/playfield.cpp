#include "cards/playfield.h"

PixelRect FitPlayfield(int clientWidth, int clientHeight, float aspect) {
  // The single-precision constant is widened, not the product narrowed: 600 x 1.66 gives 995.
  const double ratio = static_cast<double>(aspect);
  int width = clientWidth, height = clientHeight;
  // No height is the widest aspect of all: the playfield gets no width either.
  if (clientHeight <= 0 || static_cast<double>(clientWidth) / clientHeight > ratio)
    width = static_cast<int>(clientHeight * ratio);
  else
    height = static_cast<int>(clientWidth / ratio);
  const int left = (clientWidth - width) / 2, top = (clientHeight - height) / 2;
  return {left, top, left + width, top + height};
}
