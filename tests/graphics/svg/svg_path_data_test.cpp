#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/svg/svg_path_builder.h"

namespace {

using Points = std::vector<std::vector<float>>;  // per subpath: the on-curve points, x y pairs

Points OnCurvePoints(const SvgPathBuilder& b) {
  Points out;
  for (const SvgPath& p : b.paths) {
    std::vector<float> xy = {p.points[0], p.points[1]};
    for (size_t i = 6; i + 1 < p.points.size(); i += 6) xy.insert(xy.end(), {p.points[i], p.points[i + 1]});
    out.push_back(xy);
  }
  return out;
}

SvgPathBuilder Parse(const char* d) {
  SvgPathBuilder b;
  SvgParsePathData(d, &b);
  return b;
}

struct PathCase {
  const char* d;
  Points expected;
};

TEST(SvgPathData, ReadsCommandsRepeatsAndNumberForms) {
  const PathCase cases[] = {
      {"M0 0 10 0 10 10", {{0, 0, 10, 0, 10, 10}}},  // pairs after a move are lines
      {"m1 1 2 0 0 2", {{1, 1, 3, 1, 3, 3}}},        // ... relative after a relative move
      {"M0,0L10,0,20,5", {{0, 0, 10, 0, 20, 5}}},
      {"M1 1h4v4H0V0", {{1, 1, 5, 1, 5, 5, 0, 5, 0, 0}}},
      {"M1e1,2E-1L-.5e+1.5", {{10, 0.2f, -5, 0.5f}}},            // exponents, and ".5" run together
      {"M0-1-2-3", {{0, -1, -2, -3}}},                           // signs as separators
      {"M1.5.5.25.75", {{1.5f, 0.5f, 0.25f, 0.75f}}},            // a second dot starts a number
      {"M0 0L10 0z l5 5", {{0, 0, 10, 0, 0, 0}, {0, 0, 5, 5}}},  // after a close, relative to its start
      {"M0 0L10 0zm2 2l1 0", {{0, 0, 10, 0, 0, 0}, {2, 2, 3, 2}}},
      {"M0 0a5 5 0 1010 0", {{0, 0, 10, 0}}},  // flags without separators
      {"M0 0L10 0 L", {{0, 0, 10, 0}}},        // errors keep what came before
      {"M0 0L10 0 #L5 5", {{0, 0, 10, 0}}},
      {"M0 0L10 0z 5 5", {{0, 0, 10, 0, 0, 0}}},
      {"L10 10", {}},  // path data must begin with a move
      {"M5", {}},
  };
  for (const PathCase& c : cases) {
    Points got = OnCurvePoints(Parse(c.d));
    ASSERT_EQ(got.size(), c.expected.size()) << c.d;
    for (size_t i = 0; i < got.size(); ++i) {
      // Arcs are several cubics; compare the first and the last point.
      std::vector<float>& g = got[i];
      const std::vector<float>& e = c.expected[i];
      if (g.size() != e.size() && e.size() == 4) g = {g[0], g[1], g[g.size() - 2], g.back()};
      ASSERT_EQ(g.size(), e.size()) << c.d;
      for (size_t k = 0; k < g.size(); ++k) EXPECT_NEAR(g[k], e[k], 1e-4) << c.d << " coordinate " << k;
    }
  }
}

TEST(SvgPathData, SmoothSegmentsReflectTheControlPointOfTheirOwnFamilyOnly) {
  // S after C mirrors C's second control point about the current point.
  SvgPath s = Parse("M0 0C0 10 10 10 10 0S20 -10 20 0").paths[0];
  EXPECT_FLOAT_EQ(s.points[8], 10);
  EXPECT_FLOAT_EQ(s.points[9], -10);
  // T after Q: the implied control point is (15, -10); as a cubic, 2/3 of the way there.
  SvgPath t = Parse("M0 0Q5 10 10 0T20 0").paths[0];
  EXPECT_NEAR(t.points[8], 10 + 2 * 5 / 3.0, 1e-4);
  EXPECT_NEAR(t.points[9], -20 / 3.0, 1e-4);
  // S after a line has no control point to mirror: it starts at the current point.
  SvgPath sl = Parse("M0 0L10 0S20 10 30 0").paths[0];
  EXPECT_FLOAT_EQ(sl.points[8], 10);
  EXPECT_FLOAT_EQ(sl.points[9], 0);
}

// The extreme y of a path's cubics, sampled.
float ExtremeY(const SvgPath& p, bool lowest) {
  float best = p.points[1];
  for (size_t i = 2; i + 5 < p.points.size(); i += 6) {
    const float* q = &p.points[i - 2];
    for (int k = 0; k <= 64; ++k) {
      float t = k / 64.0f, u = 1 - t;
      float y = u * u * u * q[1] + 3 * u * u * t * q[3] + 3 * u * t * t * q[5] + t * t * t * q[7];
      best = lowest ? std::min(best, y) : std::max(best, y);
    }
  }
  return best;
}

TEST(SvgPathData, ArcsFollowTheirFlagsAndRadii) {
  // Half circles of radius 5 from (10, 10) to (20, 10); the sweep flag picks the side.
  EXPECT_NEAR(ExtremeY(Parse("M10 10a5 5 0 0 1 10 0").paths[0], true), 5, 0.01);
  EXPECT_NEAR(ExtremeY(Parse("M10 10a5 5 0 0 0 10 0").paths[0], false), 15, 0.01);
  // A radius too small to reach grows to half the distance.
  EXPECT_NEAR(ExtremeY(Parse("M10 10A1 1 0 0 1 20 10").paths[0], true), 5, 0.01);
  // Radius 10 over a chord of 10: the large arc bulges much further than the small one.
  EXPECT_NEAR(ExtremeY(Parse("M10 10a10 10 0 0 1 10 0").paths[0], true), 10 - (10 - 8.6603f), 0.01);
  EXPECT_NEAR(ExtremeY(Parse("M10 10a10 10 0 1 1 10 0").paths[0], true), 10 - (10 + 8.6603f), 0.01);
  // A zero radius is a straight line.
  Points line = OnCurvePoints(Parse("M0 0a0 5 0 0 1 10 0"));
  EXPECT_EQ(line, (Points{{0, 0, 10, 0}}));
}

}  // namespace
