#include "themes/lacquer_picture.h"

#include <algorithm>
#include <vector>

#include "platform/parallel_work.h"
#include "themes/parallel_rows.h"
#include "themes/plasma_grid.h"

namespace {

constexpr int kNoiseSize = 256;
constexpr int kNoiseRowBytes = kNoiseSize * 4;

// Grey level of every noise pixel. The noise scatters values 128..255 over
// random bytes of a zeroed 256 × 256 picture, any channel included.
std::vector<uint8_t> GreyNoise(RandomSequence& random) {
  static_assert(kLacquerNoiseDraws == 3ull * kNoiseSize * kNoiseSize * 4, "three draws per noise byte");
  std::vector<uint8_t> bytes(kNoiseSize * kNoiseRowBytes, 0);
  for (int i = 0; i < kNoiseSize * kNoiseSize * 4; ++i) {
    const int v = random.Next();
    const int row = random.Next() % kNoiseSize;
    const int byte = random.Next() % kNoiseRowBytes;
    bytes[row * kNoiseRowBytes + byte] = static_cast<uint8_t>(128 + (v & 127));
  }
  std::vector<uint8_t> grey(kNoiseSize * kNoiseSize);
  for (int i = 0; i < kNoiseSize * kNoiseSize; ++i) {
    const uint8_t* p = &bytes[i * 4];
    grey[i] = static_cast<uint8_t>(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]);
  }
  return grey;
}

struct Sample {
  int index, next;  // neighbour positions, next clamped to the last one
  double fraction;
};

std::vector<Sample> Samples(int size) {
  std::vector<Sample> samples(size);
  for (int x = 0; x < size; ++x) {
    const double u = static_cast<double>(x) * kNoiseSize / size;
    const int iu = static_cast<int>(u);
    samples[x] = {iu, std::min(iu + 1, kNoiseSize - 1), u - iu};
  }
  return samples;
}

// The grey level of enlarged pixel (x, y). After the grey step all colour
// bytes of a noise pixel are equal, so enlarging one channel gives what the
// colouring reads.
struct Enlarger {
  const std::vector<uint8_t>& grey;
  std::vector<Sample> samples;
  uint8_t operator()(int x, int y) const {
    const Sample &su = samples[x], &sv = samples[y];
    const uint8_t* row0 = &grey[sv.index * kNoiseSize];
    const uint8_t* row1 = &grey[sv.next * kNoiseSize];
    const double fu = su.fraction, fv = sv.fraction;
    return static_cast<uint8_t>((1 - fu) * (1 - fv) * row0[su.index] + fu * (1 - fv) * row0[su.next] +
                                (1 - fu) * fv * row1[su.index] + fu * fv * row1[su.next]);
  }
};

uint8_t Blend(uint8_t c0, uint8_t c255, int n) {
  return static_cast<uint8_t>(MulDivRounded(c255, n, 255) + MulDivRounded(c0, 255 - n, 255));
}

// Colour image byte b and plasma byte p mixed: truncate(0.22 p + 0.78 b).
const uint8_t* MixTable() {
  static const std::vector<uint8_t> table = [] {
    std::vector<uint8_t> t(256 * 256);
    for (int p = 0; p < 256; ++p)
      for (int b = 0; b < 256; ++b) t[p * 256 + b] = static_cast<uint8_t>(0.22 * p + 0.78 * b);
    return t;
  }();
  return table.data();
}

}  // namespace

int MulDivRounded(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const int64_t magnitude = product < 0 ? -product : product;
  const int64_t divisor = c < 0 ? -static_cast<int64_t>(c) : c;
  const int64_t rounded = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -rounded : rounded);
}

bool GenerateLacquerPicture(int size, const LacquerRecipe& recipe, uint32_t plasmaSeed, DibImage& picture,
                            RandomSequence& noise) {
  if (!picture.Create(size, size)) return false;
  // The clouds draw on their own generator, so they grow beside the noise.
  PlasmaGrid plasma;
  std::vector<uint8_t> grey;
  RunInParallel(2, [&](int part) {
    if (part == 0) {
      ThemeRandom random{plasmaSeed};
      plasma = ComputePlasmaGrid(size, recipe.roughness, random);
    } else {
      grey = GreyNoise(noise);
    }
  });
  const Enlarger enlarged{grey, Samples(size)};

  uint8_t colour[256][4];  // blue, green, red, alpha 0
  for (int n = 0; n < 256; ++n) {
    colour[n][0] = Blend(recipe.noise0.blue, recipe.noise255.blue, n);
    colour[n][1] = Blend(recipe.noise0.green, recipe.noise255.green, n);
    colour[n][2] = Blend(recipe.noise0.red, recipe.noise255.red, n);
    colour[n][3] = 0;
  }
  const uint8_t* mix = MixTable();
  const uint8_t* mixOverOpaque = mix + 255 * 256;  // the plasma's alpha is 255

  // The grid's row index is the picture's column; tiles keep both walks
  // within the cache.
  constexpr int kTile = 16;
  ForRowBands(size, [&](int firstRow, int lastRow) {
    for (int ty = firstRow; ty < lastRow; ty += kTile)
      for (int x = 0; x < size; ++x)
        for (int y = ty; y < std::min(ty + kTile, lastRow); ++y) {
          const int g = static_cast<int>(3 * plasma.At(x, y) * 0.33333);
          const uint8_t* c = colour[enlarged(x, y)];
          const uint8_t* m = mix + g * 256;
          uint8_t* out = picture.Row(y) + x * 4;
          out[0] = m[c[0]];
          out[1] = m[c[1]];
          out[2] = m[c[2]];
          out[3] = mixOverOpaque[c[3]];
        }
  });
  return true;
}
