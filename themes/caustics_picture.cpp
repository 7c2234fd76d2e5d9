#include "themes/caustics_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/parallel_work.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kSteps = 5;
constexpr float kStartAccumulator = 1.0f;

// Position component of pixel coordinate z, reduced to one turn and shifted.
float PositionOf(int z, int size) {
  const float q = static_cast<float>(z) / static_cast<float>(size) * kTwoPi;
  return q - kTwoPi * std::floor(q / kTwoPi) - 250.0f;
}

uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Caustics {
  int size = 0;
  float s[kSteps] = {};
  std::vector<float> position;
  // The first step starts from i = p, so its four terms of the position update
  // depend on one coordinate each and are shared by a whole column or row.
  std::vector<float> cosMinusX, cosPlusX;  // cos(s - p.x), cos(s + p.x) per column
  std::vector<float> sinPlusY, sinMinusY;  // sin(s + p.y), sin(s - p.y) per row

  Caustics(int n, float time) : size(n), position(n), cosMinusX(n), cosPlusX(n), sinPlusY(n), sinMinusY(n) {
    for (int k = 1; k <= kSteps; ++k) s[k - 1] = time * (1.0f - 3.5f / static_cast<float>(k));
    for (int z = 0; z < n; ++z) {
      const float p = PositionOf(z, n);
      position[z] = p;
      cosMinusX[z] = std::cos(s[0] - p);
      cosPlusX[z] = std::cos(s[0] + p);
      sinPlusY[z] = std::sin(s[0] + p);
      sinMinusY[z] = std::sin(s[0] - p);
    }
  }

  // What pixel (x, y) adds to the accumulator in each step; it does not depend
  // on the accumulator.
  void Terms(int x, int y, float out[kSteps]) const {
    const float px = position[x], py = position[y];
    float ix = px + (cosMinusX[x] + sinPlusY[y]);
    float iy = py + (sinMinusY[y] + cosPlusX[x]);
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
};

// One link of the chain: the accumulator after a pixel with these terms.
float Link(float running, const float* terms) {
  for (int k = 0; k < kSteps; ++k) running = running + terms[k];
  return 1.17f - std::pow(running * 0.2f, 1.4f);
}

void Colour(float c, uint8_t* out) {
  const float light = std::pow(std::fabs(c), 8.0f);
  out[0] = Channel(light + 0.5f);
  out[1] = Channel(light + 0.35f);
  out[2] = Channel(light);
  out[3] = 255;
}

}  // namespace

bool GenerateCausticsPicture(int size, float time, DibImage& picture) {
  return GenerateCausticsPicture(size, time, picture, CausticsSplit{});
}

// The accumulator runs through every pixel in order, which would make the
// picture one long serial chain. But each link shrinks a difference in the
// accumulator to a fifth or less, so after a few dozen pixels the chain
// forgets where it started. Each band therefore starts from a guess, warmed up
// over the pixels before it, on its own worker; afterwards, in order, the
// true accumulator is carried into each band and its pixels are computed
// again only until they meet the guessed chain bit for bit, from where on the
// two are the same. The bytes are those of one pass, pixel after pixel.
bool GenerateCausticsPicture(int size, float time, DibImage& picture, const CausticsSplit& split) {
  if (!picture.Create(size, size)) return false;
  const Caustics caustics(size, time);
  const int pixels = size * size;
  const int bands = std::clamp(split.bands, 1, pixels);
  const int warmUp = std::max(split.warmUp, 0);
  const auto bandStart = [&](int b) { return static_cast<int>(static_cast<int64_t>(pixels) * b / bands); };
  const auto out = [&](int i) { return picture.Row(i / size) + (i % size) * 4; };

  std::vector<float> terms(static_cast<size_t>(pixels) * kSteps);
  std::vector<float> accumulator(pixels);
  RunInParallel(bands, [&](int b) {
    const int first = bandStart(b), last = bandStart(b + 1);
    const int from = std::max(0, first - warmUp);
    float running = kStartAccumulator;  // exact for the first band, a guess for the others
    float warm[kSteps];
    for (int i = from; i < first; ++i) {
      caustics.Terms(i % size, i / size, warm);
      running = Link(running, warm);
    }
    for (int i = first; i < last; ++i) {
      float* t = &terms[static_cast<size_t>(i) * kSteps];
      caustics.Terms(i % size, i / size, t);
      running = Link(running, t);
      accumulator[i] = running;
      Colour(running, out(i));
    }
  });
  for (int b = 1; b < bands; ++b) {
    const int first = bandStart(b), last = bandStart(b + 1);
    float running = accumulator[first - 1];
    for (int i = first; i < last; ++i) {
      running = Link(running, &terms[static_cast<size_t>(i) * kSteps]);
      if (SameBits(running, accumulator[i])) break;
      accumulator[i] = running;
      Colour(running, out(i));
    }
  }
  return true;
}
