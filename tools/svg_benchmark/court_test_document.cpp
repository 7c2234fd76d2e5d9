/*
 * Builds an SVG text from a fixed-seed number generator. The gradients are written first, and the
 * shapes that follow refer to them by id. Twelve transformed groups each hold 25 filled blobs and
 * one polyline, which makes 300 paths. All draws come from one generator, so adding or removing a
 * draw changes everything after it.
 */
#include "tools/svg_benchmark/court_test_document.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace {

struct Lcg {
  uint32_t state = 12345;
  int Next(int n) {
    state = state * 1103515245u + 12345u;
    // The upper half of the state is used because the low bits of such a generator repeat after
    // short periods. n must be positive; the result is 0 to n - 1.
    return int((state >> 16) % uint32_t(n));
  }
};

void Append(std::string* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
// One call adds at most 511 characters and anything longer is cut off, so long pieces must be
// split or appended directly.
void Append(std::string* s, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  *s += buffer;
}

// A closed blob of four smooth segments about (cx, cy).
void AppendBlob(std::string* s, Lcg* r, int cx, int cy, int size) {
  // For size 10 this gives -5 to 4. Only control points are jittered; the curve still passes
  // through the left, top, right and bottom points at distance size from the centre.
  auto jitter = [&]() { return r->Next(size) - size / 2; };
  Append(s, "M%d %d C%d %d %d %d %d %d S%d %d %d %d S%d %d %d %d Q%d %d %d %dz", cx - size, cy, cx - size + jitter(),
         cy - size, cx - jitter(), cy - size - jitter(), cx, cy - size, cx + size, cy - size + jitter(), cx + size, cy,
         cx + size / 2, cy + size, cx, cy + size, cx - size + jitter(), cy + size, cx - size, cy);
}

}  // namespace

std::string CourtTestDocument() {
  Lcg r;
  std::string s =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "width='200' height='326' viewBox='0 0 200 326'>\n<defs>\n";
  const char* colours[] = {"#b22222", "#1e3a8a", "#d4a017", "#2f4f4f", "#f5deb3", "#6b8e23", "#800080", "#000"};
  for (int i = 0; i < 8; ++i) {
    // Doubled percent signs print one, so x2 runs from 20% to 90%. The last stop takes the colour
    // three places on, wrapping round: gradient 6 ends in colour 1.
    Append(&s,
           "<linearGradient id='l%d' x1='0' y1='0' x2='%d%%' y2='100%%'><stop offset='0' stop-color='%s'/>"
           "<stop offset='0.6' stop-color='#fff' stop-opacity='0.8'/><stop offset='1' stop-color='%s'/>"
           "</linearGradient>\n",
           i, 20 + 10 * i, colours[i], colours[(i + 3) % 8]);
    // The radial gradient has no stops of its own and takes those of the linear one through the
    // link.
    Append(&s, "<radialGradient id='r%d' xlink:href='#l%d' cx='0.4' cy='0.35' r='0.7' fx='0.3' fy='0.3'/>\n", i, i);
  }
  s += "</defs>\n<rect x='2' y='2' width='196' height='322' rx='10' fill='url(#l4)' stroke='#000' stroke-width='2'/>\n";
  for (int group = 0; group < 12; ++group) {
    // The digit after "0." is 5 to 9, giving scales of 0.5 to 0.9; stroke widths are 0.5 or 1.5.
    Append(&s, "<g transform='translate(%d %d) rotate(%d 50 50) scale(0.%d)' stroke='#222' stroke-width='%d.5'>\n",
           r.Next(100), r.Next(230), r.Next(40) - 20, 5 + r.Next(5), r.Next(2));
    for (int i = 0; i < 25; ++i) {
      // Kinds 0 to 2 take a radial gradient, 3 to 5 a linear one and the rest a plain colour; 9 is
      // also translucent and has no stroke.
      int kind = r.Next(10);
      std::string fill = kind < 3   ? "url(#r" + std::to_string(r.Next(8)) + ")"
                         : kind < 6 ? "url(#l" + std::to_string(r.Next(8)) + ")"
                                    : colours[r.Next(8)];
      Append(&s, "<path fill='%s'%s d='", fill.c_str(), kind == 9 ? " fill-opacity='0.6' stroke='none'" : "");
      AppendBlob(&s, &r, 20 + r.Next(160), 20 + r.Next(160), 6 + r.Next(30));
      s += "'/>\n";
    }
    Append(&s, "<polyline points='0,0 %d,%d %d,%d %d,%d' fill='none' stroke-linejoin='round' stroke-width='3'/>\n",
           r.Next(200), r.Next(200), r.Next(200), r.Next(200), r.Next(200), r.Next(200));
    s += "</g>\n";
  }
  s += "</svg>\n";
  return s;
}
