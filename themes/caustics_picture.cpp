#include "themes/caustics_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "themes/parallel_rows.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kSteps = 5;

// Position component of pixel coordinate z, reduced to one turn and shifted.
float PositionOf(int z, int size) {
  const float q = static_cast<float>(z) / static_cast<float>(size) * kTwoPi;
  return q - kTwoPi * std::floor(q / kTwoPi) - 250.0f;
}

uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

// The first step starts from i = p, so its four terms of the position update
// depend on one coordinate each and are shared by a whole column or row.
struct FirstStep {
  std::vector<float> cosMinusX, cosPlusX;  // cos(s - p.x), cos(s + p.x) per column
  std::vector<float> sinPlusY, sinMinusY;  // sin(s + p.y), sin(s - p.y) per row
};

}  // namespace

bool GenerateCausticsPicture(int size, float time, DibImage& picture) {
  if (!picture.Create(size, size)) return false;
  float s[kSteps];
  for (int k = 1; k <= kSteps; ++k) s[k - 1] = time * (1.0f - 3.5f / static_cast<float>(k));

  std::vector<float> position(size);
  FirstStep first;
  first.cosMinusX.resize(size);
  first.cosPlusX.resize(size);
  first.sinPlusY.resize(size);
  first.sinMinusY.resize(size);
  for (int z = 0; z < size; ++z) {
    const float p = PositionOf(z, size);
    position[z] = p;
    first.cosMinusX[z] = std::cos(s[0] - p);
    first.cosPlusX[z] = std::cos(s[0] + p);
    first.sinPlusY[z] = std::sin(s[0] + p);
    first.sinMinusY[z] = std::sin(s[0] - p);
  }

  // What each pixel adds to the accumulator does not depend on it, so worker
  // threads compute those terms row by row while this thread runs the
  // accumulator's chain over each finished row, and the final colouring runs
  // in bands. The bytes are the same as from one pass, pixel after pixel.
  const size_t pixels = static_cast<size_t>(size) * size;
  std::vector<float> terms(pixels * kSteps);
  std::vector<float> accumulator(pixels);
  float c = 1.0f;
  ProduceRowsConsumeInOrder(
      size,
      [&](int y) {
        const float py = position[y];
        float* out = &terms[static_cast<size_t>(y) * size * kSteps];
        for (int x = 0; x < size; ++x, out += kSteps) {
          const float px = position[x];
          float ix = px + (first.cosMinusX[x] + first.sinPlusY[y]);
          float iy = py + (first.sinMinusY[y] + first.cosPlusX[x]);
          for (int k = 0;; ++k) {
            const float a = px / (std::sin(ix + s[k]) * 200.0f);
            const float b = py / (std::cos(iy + s[k]) * 200.0f);
            out[k] = 1.0f / std::sqrt(a * a + b * b);
            if (k + 1 == kSteps) break;
            const float t = s[k + 1];
            const float nx = px + (std::cos(t - ix) + std::sin(t + iy));
            const float ny = py + (std::sin(t - iy) + std::cos(t + ix));
            ix = nx;
            iy = ny;
          }
        }
      },
      [&](int y) {
        const size_t begin = static_cast<size_t>(y) * size;
        float running = c;  // a local, so that the stores below cannot alias it
        for (size_t i = begin; i < begin + size; ++i) {
          const float* add = &terms[i * kSteps];
          for (int k = 0; k < kSteps; ++k) running = running + add[k];
          running = 1.17f - std::pow(running * 0.2f, 1.4f);
          accumulator[i] = running;
        }
        c = running;
      });

  ForRowBands(size, [&](int firstRow, int lastRow) {
    for (int y = firstRow; y < lastRow; ++y) {
      uint8_t* row = picture.Row(y);
      const float* cs = &accumulator[static_cast<size_t>(y) * size];
      for (int x = 0; x < size; ++x) {
        const float light = std::pow(std::fabs(cs[x]), 8.0f);
        row[x * 4 + 0] = Channel(light + 0.5f);
        row[x * 4 + 1] = Channel(light + 0.35f);
        row[x * 4 + 2] = Channel(light);
        row[x * 4 + 3] = 255;
      }
    }
  });
  return true;
}
