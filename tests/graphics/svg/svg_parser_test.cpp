/*
 * Parses small SVG documents held in strings and checks the flat list of shapes that comes out:
 * paints, opacity, stroke settings and path points, with group styles and transforms already
 * applied to each shape. Shapes are found by index in document order, so the tests assert the
 * count before they index, and an element that draws nothing takes up no index. Path points are x
 * y pairs in image units, with straight edges stored as cubics, and gradients are checked by
 * mapping image points through their matrix.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/graphics/svg/svg_test_support.h"

namespace {

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) { return SvgRgba(r, g, b, 255); }

// The position along a gradient (or, radial, the distance from the centre in end
// circle radii) of an image point.
float GradientX(const SvgPaint& paint, float x, float y) {
  // Only the x coordinate in gradient space is worked out. It is 0 at the start and 1 at the end
  // of a linear gradient; for a radial one it equals the distance only at points level with the
  // centre, to its right, so tests must pick such points.
  const float* m = paint.gradient->toGradient;
  return m[0] * x + m[2] * y + m[4];
}

TEST(SvgParser, GroupsPassTheirStyleAndTransformDown) {
  auto image =
      ParseText(Document("<g fill='red' stroke='blue' stroke-width='3' transform='translate(10,0)'>"
                         "  <g opacity='0.5' transform='scale(2)' stroke-linejoin='round'>"
                         "    <rect x='1' y='1' width='4' height='4' style='fill: #00ff00; stroke-opacity: 0.5'/>"
                         "    <circle cx='0' cy='0' r='1' fill-rule='evenodd' stroke='inherit'/>"
                         "  </g>"
                         "  <rect width='1' height='1' stroke='none' display='none'/>"
                         "  <rect width='1' height='1' stroke='none'/>"
                         "</g>"));
  ASSERT_NE(image, nullptr);
  // Four elements but three shapes: the one with display='none' is dropped, so index 2 is the last
  // rect.
  ASSERT_EQ(image->shapes.size(), 3u);
  const SvgShape& rect = image->shapes[0];
  EXPECT_EQ(rect.fill.color, Opaque(0, 255, 0));
  // The blue comes from the outer group and the opacity from the rect's own style: 0.5 * 255 =
  // 127.5, rounded to 128.
  EXPECT_EQ(rect.stroke.color, SvgRgba(0, 0, 255, 128));
  EXPECT_FLOAT_EQ(rect.opacity, 0.5f);
  EXPECT_FLOAT_EQ(rect.strokeWidth, 6);  // scaled with its user space
  EXPECT_EQ(rect.lineJoin, SvgLineJoin::kRound);
  // The inner scale applies before the outer translation, so x = 1 lands at 12. The other order
  // would give 22.
  EXPECT_FLOAT_EQ(rect.paths[0].points[0], 10 + 2 * 1);
  EXPECT_FLOAT_EQ(rect.paths[0].points[1], 2 * 1);
  const SvgShape& circle = image->shapes[1];
  EXPECT_EQ(circle.fill.color, Opaque(255, 0, 0));
  EXPECT_EQ(circle.stroke.color, Opaque(0, 0, 255));
  EXPECT_EQ(circle.fillRule, SvgFillRule::kEvenOdd);
  // This rect follows the inner group's end tag, so that group's opacity and line join must be
  // gone again, leaving the defaults, while the fill and stroke width of the outer group still
  // apply.
  const SvgShape& last = image->shapes[2];
  EXPECT_EQ(last.stroke.kind, SvgPaintKind::kNone);
  EXPECT_FLOAT_EQ(last.opacity, 1);
  EXPECT_EQ(last.lineJoin, SvgLineJoin::kMiter);
}

TEST(SvgParser, ReadsColoursInEveryForm) {
  // Short hex digits are doubled, so #abc reads as #aabbcc. A percentage is taken of 255, so 10%
  // is 25.5 and rounds to 26, and numbers above 255 are clamped, as 300 is here. Names match in
  // any case.
  const struct {
    const char* value;
    uint32_t expected;
  } cases[] = {
      {"#abc", Opaque(0xaa, 0xbb, 0xcc)},
      {"#A1b2C3", Opaque(0xa1, 0xb2, 0xc3)},
      {"rgb(10%, 20, 300)", Opaque(26, 20, 255)},
      {"rgb( 1 , 2 , 3 )", Opaque(1, 2, 3)},
      {"rgba(0,0,255,0.5)", SvgRgba(0, 0, 255, 128)},
      {"steelblue", Opaque(0x46, 0x82, 0xb4)},
      {"LightGoldenRodYellow", Opaque(0xfa, 0xfa, 0xd2)},
      {"transparent", 0},
      {"#12", Opaque(1, 2, 3)},  // malformed: the inherited colour stays
      {"bluish", Opaque(1, 2, 3)},
      {"rgb(1,2)", Opaque(1, 2, 3)},
  };
  for (const auto& c : cases) {
    // The group supplies #010203, so a value that cannot be read shows up as that colour and not
    // as the default black.
    auto image =
        ParseText(Document(std::string("<g fill='#010203'><rect width='1' height='1' fill='") + c.value + "'/></g>"));
    ASSERT_EQ(image->shapes.size(), 1u) << c.value;
    EXPECT_EQ(image->shapes[0].fill.color, c.expected) << c.value;
  }
}

TEST(SvgParser, ViewBoxMapsOntoWidthAndHeight) {
  // With the second box, x = 10 is 20 units from its left edge at -10 and is doubled to 40. In the
  // centred case the scale is the smaller of 1 and 2, which leaves 50 of the height free; half of
  // it goes above, so y = 10 lands at 35. Without the aspect ratio y is simply doubled to 20.
  // Physical lengths count 96 units to the inch.
  const struct {
    const char* attributes;
    float width, height;
    float x, y;  // where the user point (10, 10) lands
  } cases[] = {
      {"width='200' height='100' viewBox='0 0 100 50'", 200, 100, 20, 20},
      {"width='200' viewBox='-10 0 100 50'", 200, 100, 40, 20},             // the height follows the view box
      {"viewBox='0 0 100 50'", 100, 50, 10, 10},                            // the size is the view box's
      {"width='100' height='100' viewBox='0 0 100 50'", 100, 100, 10, 35},  // centred, not stretched
      {"width='100' height='100' viewBox='0 0 100 50' preserveAspectRatio='none'", 100, 100, 10, 20},
      {"width='25.4mm' height='0.5in'", 96, 48, 10, 10},
      {"width='100%' height='100%' viewBox='0 0 30 40'", 30, 40, 10, 10},
  };
  for (const auto& c : cases) {
    auto image = ParseText(std::string("<svg ") + c.attributes + "><rect x='10' y='10' width='5' height='5'/></svg>");
    ASSERT_NE(image, nullptr) << c.attributes;
    EXPECT_NEAR(image->width, c.width, 1e-3) << c.attributes;
    EXPECT_NEAR(image->height, c.height, 1e-3) << c.attributes;
    ASSERT_EQ(image->shapes.size(), 1u);
    // The first point of a plain rect's path is its x, y corner, here the user point (10, 10).
    EXPECT_NEAR(image->shapes[0].paths[0].points[0], c.x, 1e-3) << c.attributes;
    EXPECT_NEAR(image->shapes[0].paths[0].points[1], c.y, 1e-3) << c.attributes;
  }
}

TEST(SvgParser, GradientsInheritThroughHrefAndMayComeAfterTheirUse) {
  // The definitions come after four of the five uses, so references can be resolved only once the
  // whole document has been read. The stops reach 'user' through two links, and 'round' takes them
  // from a linear gradient although it is radial.
  auto image =
      ParseText(Document("<rect x='10' y='0' width='100' height='50' fill='url(#derived)'/>"
                         "<rect x='0' y='0' width='100' height='50' fill='url(#user)'/>"
                         "<rect x='0' y='0' width='100' height='100' fill='url(#round)' fill-opacity='0.5'/>"
                         "<rect x='0' y='0' width='10' height='10' fill='url(#missing) yellow' stroke='url(#missing)'/>"
                         "<defs>"
                         "  <linearGradient id='base' x2='0.5' spreadMethod='reflect'>"
                         "    <stop offset='0' stop-color='black'/><stop offset='100%' stop-color='white'/>"
                         "  </linearGradient>"
                         "  <linearGradient id='derived' xlink:href='#base' x1='0.5' x2='1'/>"
                         "  <linearGradient id='user' href='#derived' gradientUnits='userSpaceOnUse' x1='20' x2='60'"
                         "     gradientTransform='translate(10)'/>"
                         "  <radialGradient id='round' href='#base' r='0.25'/>"
                         "  <linearGradient id='loop1' href='#loop2'/><linearGradient id='loop2' href='#loop1'/>"
                         "</defs>"
                         "<rect width='1' height='1' fill='url(#loop1)'/>"));
  ASSERT_EQ(image->shapes.size(), 5u);
  // derived: from the middle to the right end of its box, with base's stops and spread.
  const SvgPaint& derived = image->shapes[0].fill;
  ASSERT_EQ(derived.kind, SvgPaintKind::kLinearGradient);
  // The box runs from x = 10 to 110, so x1 = 0.5 is at 60 and x2 = 1 at 110.
  EXPECT_NEAR(GradientX(derived, 60, 25), 0, 1e-4);
  EXPECT_NEAR(GradientX(derived, 110, 25), 1, 1e-4);
  EXPECT_EQ(derived.gradient->spread, SvgSpread::kReflect);
  ASSERT_EQ(derived.gradient->stops.size(), 2u);
  EXPECT_EQ(derived.gradient->stops[1].color, Opaque(255, 255, 255));
  // user: in user units, moved by its transform.
  const SvgPaint& user = image->shapes[1].fill;
  ASSERT_EQ(user.kind, SvgPaintKind::kLinearGradient);
  // 20 to 60 moved by 10 is 30 to 70, so x = 50 is half way. The y of 40 must make no difference,
  // as the gradient is horizontal.
  EXPECT_NEAR(GradientX(user, 30, 0), 0, 1e-4);
  EXPECT_NEAR(GradientX(user, 50, 40), 0.5f, 1e-4);
  // round: centred in its box with a radius of a quarter of it; fill-opacity scales its stops.
  const SvgPaint& round = image->shapes[2].fill;
  ASSERT_EQ(round.kind, SvgPaintKind::kRadialGradient);
  // The centre is (50, 50) and the radius 0.25 * 100 = 25, so (75, 50) lies on the end circle.
  EXPECT_NEAR(GradientX(round, 75, 50), 1, 1e-4);
  EXPECT_EQ(round.gradient->stops[1].color, SvgRgba(255, 255, 255, 128));
  // A missing gradient gives the fallback colour, or nothing.
  EXPECT_EQ(image->shapes[3].fill.kind, SvgPaintKind::kColor);
  EXPECT_EQ(image->shapes[3].fill.color, Opaque(255, 255, 0));
  EXPECT_EQ(image->shapes[3].stroke.kind, SvgPaintKind::kNone);
  // A loop of references ends; without stops there is nothing to paint.
  EXPECT_EQ(image->shapes[4].fill.kind, SvgPaintKind::kNone);
}

TEST(SvgParser, SkipsWhatItDoesNotDraw) {
  // Only the last rect draws. The others sit inside containers that are not drawn directly, have
  // no paint, have a zero or negative size, or consist of a lone move; the svg inside the comment
  // must not be taken for the root.
  auto image = ParseText(
      "<?xml version='1.0'?><!DOCTYPE svg [ <!ENTITY x 'y'> ]><!-- <svg><rect/></svg> -->"
      "<svg width='10' height='10'>"
      "<defs><rect width='1' height='1'/></defs>"
      "<clipPath id='c'><rect width='1' height='1'/></clipPath>"
      "<mask><circle r='1'/></mask>"
      "<text x='1'>label<tspan>more</tspan></text>"
      "<style><![CDATA[ rect { fill: red } ]]></style>"
      "<rect width='1' height='1' fill='none'/>"
      "<rect width='0' height='1'/><circle r='-1'/>"
      "<path d='M1 1'/>"
      "<rect width='2' height='2'/>"
      "</svg>");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->shapes.size(), 1u);
  // Index 2 is the x of the first control point, a third of the way along the top edge. A rect 1
  // wide would give 1/3, which tells the shapes apart.
  EXPECT_FLOAT_EQ(image->shapes[0].paths[0].points[2], 2.0f / 3);  // the 2 x 2 rectangle
}

TEST(SvgParser, MalformedDocumentsGiveNothingOrWhatWasReadable) {
  EXPECT_EQ(ParseText(""), nullptr);
  EXPECT_EQ(ParseText("<html><rect width='1' height='1'/></html>"), nullptr);
  // Cut off in the middle of an element: the shapes before it are kept.
  auto cut = ParseText("<svg width='5' height='5'><rect width='1' height='1'/><rect width='2' hei");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->shapes.size(), 1u);
  // The surplus end tags must not close anything below the root, and the last group and the root
  // are never closed; the rect still counts.
  auto unbalanced = ParseText("<svg width='5' height='5'></g></g><g><rect width='1' height='1' fill='red'/>");
  ASSERT_NE(unbalanced, nullptr);
  EXPECT_EQ(unbalanced->shapes.size(), 1u);
}

}  // namespace
