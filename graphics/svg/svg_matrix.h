// 2-D affine matrices as six floats [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f.
#pragma once

#include <cmath>

struct SvgMatrix {
  float m[6] = {1, 0, 0, 1, 0, 0};
};

// The matrix that applies `first`, then `then`.
inline SvgMatrix SvgMultiply(const SvgMatrix& first, const SvgMatrix& then) {
  const float* a = first.m;
  const float* b = then.m;
  SvgMatrix r;
  r.m[0] = a[0] * b[0] + a[1] * b[2];
  r.m[1] = a[0] * b[1] + a[1] * b[3];
  r.m[2] = a[2] * b[0] + a[3] * b[2];
  r.m[3] = a[2] * b[1] + a[3] * b[3];
  r.m[4] = a[4] * b[0] + a[5] * b[2] + b[4];
  r.m[5] = a[4] * b[1] + a[5] * b[3] + b[5];
  return r;
}

// False when the matrix is singular (or not finite); `out` is then untouched.
inline bool SvgInvert(const SvgMatrix& in, SvgMatrix* out) {
  const float* t = in.m;
  double det = double(t[0]) * t[3] - double(t[2]) * t[1];
  if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
  double inv = 1.0 / det;
  out->m[0] = float(t[3] * inv);
  out->m[1] = float(-t[1] * inv);
  out->m[2] = float(-t[2] * inv);
  out->m[3] = float(t[0] * inv);
  out->m[4] = float((double(t[2]) * t[5] - double(t[3]) * t[4]) * inv);
  out->m[5] = float((double(t[1]) * t[4] - double(t[0]) * t[5]) * inv);
  return true;
}

inline void SvgApply(const SvgMatrix& t, float x, float y, float* ox, float* oy) {
  *ox = t.m[0] * x + t.m[2] * y + t.m[4];
  *oy = t.m[1] * x + t.m[3] * y + t.m[5];
}

inline SvgMatrix SvgTranslation(float x, float y) { return SvgMatrix{{1, 0, 0, 1, x, y}}; }
inline SvgMatrix SvgScaling(float x, float y) { return SvgMatrix{{x, 0, 0, y, 0, 0}}; }

// How much the matrix stretches lengths on average (for stroke widths).
inline float SvgMeanScale(const SvgMatrix& t) { return std::sqrt(std::fabs(t.m[0] * t.m[3] - t.m[1] * t.m[2])); }
