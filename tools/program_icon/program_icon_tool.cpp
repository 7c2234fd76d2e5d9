// Draws the program icon: a blue-backed card behind a white card bearing a red
// heart, both tilted, rendered with supersampling at each size the icon carries
// and written as one .ico (BMP entries up to 64 px, PNG for 256 px).
//
// usage: quen_program_icon OUTPUT.ico [PREVIEW.png]   (the preview shows every size)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 256};
constexpr double kPi = 3.14159265358979323846;

struct Colour {
  double r, g, b, a;
};

struct Card {
  double cx, cy, halfW, halfH, radius, angle;  // in units of the icon's side
};

// Signed distance to a rounded rectangle in the card's own frame (negative inside).
double CardDistance(const Card& c, double x, double y) {
  const double s = std::sin(-c.angle), co = std::cos(-c.angle);
  const double px = (x - c.cx) * co - (y - c.cy) * s, py = (x - c.cx) * s + (y - c.cy) * co;
  const double qx = std::fabs(px) - (c.halfW - c.radius), qy = std::fabs(py) - (c.halfH - c.radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - c.radius;
}

// The classic implicit heart, (x² + y² − 1)³ − x²y³ ≤ 0, placed on a card.
bool InHeart(const Card& c, double x, double y, double scale) {
  const double s = std::sin(-c.angle), co = std::cos(-c.angle);
  const double px = ((x - c.cx) * co - (y - c.cy) * s) / scale;
  const double py = -((x - c.cx) * s + (y - c.cy) * co) / scale + 0.1;
  const double k = px * px + py * py - 1;
  return k * k * k - px * px * py * py * py <= 0;
}

// Back card, then front card; outline widths grow at small sizes to stay visible.
Colour Sample(double x, double y, int size) {
  const Card back = {0.40, 0.47, 0.27, 0.38, 0.06, -14 * kPi / 180};
  const Card front = {0.58, 0.53, 0.29, 0.41, 0.06, 10 * kPi / 180};
  const double outline = std::max(0.035, 1.1 / size);
  Colour colour = {0, 0, 0, 0};
  const double db = CardDistance(back, x, y);
  if (db <= 0) {
    colour = {0.08, 0.12, 0.22, 1};
    if (db < -outline) colour = {0.16, 0.32, 0.68, 1};
    if (db < -outline - 0.035 && db > -outline - 0.035 - std::max(0.02, 0.8 / size)) colour = {0.62, 0.74, 0.95, 1};
  }
  const double df = CardDistance(front, x, y);
  if (df <= 0) {
    colour = {0.10, 0.10, 0.12, 1};
    if (df < -outline) colour = {0.99, 0.98, 0.95, 1};
    if (InHeart(front, x, y, size <= 24 ? 0.2 : 0.17)) colour = {0.82, 0.09, 0.16, 1};
  }
  return colour;
}

std::vector<uint8_t> Render(int size) {
  const int grid = size <= 64 ? 8 : 4;
  std::vector<uint8_t> rgba(size * size * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < grid; ++sy)
        for (int sx = 0; sx < grid; ++sx) {
          const Colour c = Sample((px + (sx + 0.5) / grid) / size, (py + (sy + 0.5) / grid) / size, size);
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      uint8_t* out = &rgba[(py * size + px) * 4];
      const double samples = grid * grid;
      out[3] = static_cast<uint8_t>(std::lround(255 * a / samples));
      if (a > 0) {
        out[0] = static_cast<uint8_t>(std::lround(255 * r / a));
        out[1] = static_cast<uint8_t>(std::lround(255 * g / a));
        out[2] = static_cast<uint8_t>(std::lround(255 * b / a));
      }
    }
  return rgba;
}

void Append16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back(v >> 8 & 0xff);
}
void Append32(std::vector<uint8_t>& out, uint32_t v) {
  Append16(out, v & 0xffff);
  Append16(out, v >> 16);
}

// A 32-bit DIB with its (empty) AND mask, as icon entries hold them.
std::vector<uint8_t> BitmapEntry(const std::vector<uint8_t>& rgba, int size) {
  std::vector<uint8_t> out;
  const uint32_t maskRow = ((size + 31) / 32) * 4;
  Append32(out, 40);
  Append32(out, size);
  Append32(out, size * 2);
  Append16(out, 1);
  Append16(out, 32);
  Append32(out, 0);
  Append32(out, size * size * 4 + maskRow * size);
  for (int i = 0; i < 4; ++i) Append32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const uint8_t* p = &rgba[(y * size + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  out.insert(out.end(), maskRow * size, 0);
  return out;
}

void CollectPng(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> PngEntry(const std::vector<uint8_t>& rgba, int size) {
  std::vector<uint8_t> out;
  stbi_write_png_to_func(CollectPng, &out, size, size, 4, rgba.data(), size * 4);
  return out;
}

bool WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.ico [PREVIEW.png]\n", argv[0]);
    return 2;
  }
  constexpr int kCount = sizeof(kSizes) / sizeof(kSizes[0]);
  std::vector<std::vector<uint8_t>> images, entries;
  for (int size : kSizes) {
    images.push_back(Render(size));
    entries.push_back(size < 256 ? BitmapEntry(images.back(), size) : PngEntry(images.back(), size));
  }
  std::vector<uint8_t> ico;
  Append16(ico, 0);
  Append16(ico, 1);  // icon
  Append16(ico, kCount);
  uint32_t offset = 6 + 16 * kCount;
  for (int i = 0; i < kCount; ++i) {
    ico.push_back(kSizes[i] & 0xff);  // 0 means 256
    ico.push_back(kSizes[i] & 0xff);
    ico.push_back(0);
    ico.push_back(0);
    Append16(ico, 1);
    Append16(ico, 32);
    Append32(ico, static_cast<uint32_t>(entries[i].size()));
    Append32(ico, offset);
    offset += static_cast<uint32_t>(entries[i].size());
  }
  for (const auto& entry : entries) ico.insert(ico.end(), entry.begin(), entry.end());
  if (!WriteFile(argv[1], ico)) {
    std::perror(argv[1]);
    return 1;
  }
  if (argc == 3) {  // every size side by side, each enlarged to 256 px, for looking at
    const int width = 256 * kCount;
    std::vector<uint8_t> sheet(width * 256 * 4, 0);
    for (int i = 0; i < kCount; ++i)
      for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
          const int s = kSizes[i], sx = x * s / 256, sy = y * s / 256;
          std::copy_n(&images[i][(sy * s + sx) * 4], 4, &sheet[(y * width + i * 256 + x) * 4]);
        }
    if (!stbi_write_png(argv[2], width, 256, 4, sheet.data(), width * 4)) return 1;
  }
  return 0;
}
