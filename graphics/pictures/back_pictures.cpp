/*
 * Draws card backs and pile marks from plain shapes, without the artwork. DrawSpecialPicture looks
 * up a style by picture index, lays down a gradient, a flat colour or nothing, and puts the
 * style's decoration on top; RenderSpecialPicture does this on a new bitmap. Decorations are
 * measured as fractions of the picture size, except the cross-hatch, whose spacing and pen width
 * are fixed.
 */
#include "graphics/pictures/back_pictures.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000;

enum class Decoration { kNone, kLattice, kCrossHatch, kJoker, kRedCross, kGreenDisc };

struct SpecialStyle {
  bool gradient;  // else solid fill (or none when both colours are zero)
  // Colours are ARGB. A flat ground uses only top; the green disc uses both colours a second time
  // for its inner ellipse.
  uint32_t top, bottom;
  Decoration decoration;
};

// Indexed by picture index - 52.
constexpr uint32_t kOrangeTop = 0xFFFF3214, kOrangeBottom = 0xFFB41414;
// Number 53 is index 52 and so entry 0. A new entry also needs the array size and the range check
// in DrawSpecialPicture changed.
const SpecialStyle kStyles[18] = {
    {false, 0, 0, Decoration::kNone},                          // 52 empty-pile mark
    {true, 0xFFC82828, 0xFFB41414, Decoration::kLattice},      // 53 red
    {true, 0xFF3214FA, 0xFF141478, Decoration::kLattice},      // 54 blue
    {true, 0xFF141414, 0xFF000000, Decoration::kLattice},      // 55 black
    {true, 0xFF32A014, 0xFF147814, Decoration::kLattice},      // 56 green
    {true, 0xFFA0A0A0, 0xFF787878, Decoration::kLattice},      // 57 grey
    {false, 0xFF809BE4, 0xFF809BE4, Decoration::kCrossHatch},  // 58 light blue
    {false, 0xFFE4809B, 0xFFE4809B, Decoration::kCrossHatch},  // 59 pink
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 60
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 61
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 62
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 63
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 64
    {false, 0, 0, Decoration::kJoker},                         // 65
    {true, 0xFF328014, 0xFF146014, Decoration::kRedCross},     // 66
    {true, 0x37328014, 0x37146014, Decoration::kGreenDisc},    // 67 stock mark
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 68
    {true, kOrangeTop, kOrangeBottom, Decoration::kLattice},   // 69
};

void DrawLattice(VectorCanvas& canvas, float w, float h) {
  const float iw = 0.8f * w, ih = h - 0.2f * w;
  // At 120 x 172 the inner area is 96 x 148, a cell is 9.6 x 10.57 and a bar is 1.6 thick.
  const float cw = iw / 10, ch = ih / 14, s = std::min(cw, ch) / 6;
  const float x0 = 0.1f * w, y0 = 0.1f * w;
  // Bars, posts and diamonds in one white shape: one fill instead of hundreds.
  std::vector<PointF> quads;
  // The loop limits lie between the last cell's start and the next one. With w = 120, x runs from
  // 12 to 98.4 and stops below 105.6, which gives ten columns ending at 108, the same 12 from the
  // right edge as from the left. Rounding in the repeated additions therefore cannot add or drop a
  // column.
  for (int pass = 0; pass < 2; ++pass)
    for (float x = x0; x < iw + cw; x += cw)
      for (float y = y0; y < ih + ch; y += ch) {
        const float xm = x + cw / 2, ym = y + ch / 2;
        if (pass == 0)
          quads.insert(quads.end(), {{x, ym - s / 2},
                                     {x + cw, ym - s / 2},
                                     {x + cw, ym + s / 2},
                                     {x, ym + s / 2},
                                     {xm - s / 2, y},
                                     {xm + s / 2, y},
                                     {xm + s / 2, y + ch},
                                     {xm - s / 2, y + ch}});
        else
          quads.insert(quads.end(), {{x, ym}, {xm, y}, {x + cw, ym}, {xm, y + ch}});
      }
  // Four points make a quad: a cell adds two bars in pass 0 and one diamond in pass 1. Ten columns
  // by 14 rows give 1680 points, or 420 quads.
  canvas.FillQuads(quads.data(), static_cast<int>(quads.size() / 4), kWhite);
}

void DrawCrossHatch(VectorCanvas& canvas, const RectF& area, float w, float h) {
  canvas.ClipToRect(area);
  std::vector<PointF> lines;
  // Each step adds one falling and one rising line at 45 degrees, h wide and h high. Starting at
  // -h fills the left side too, and the clip cuts off what sticks out.
  for (float x = -h; x < w; x += 10) lines.insert(lines.end(), {{x, 0}, {x + h, h}, {x, h}, {x + h, 0}});
  canvas.DrawLines(lines.data(), static_cast<int>(lines.size() / 2), 0xFFB4B4B4, 1.0f);
  canvas.ResetClip();
}

void DrawRedCross(VectorCanvas& canvas, float w, float h) {
  // The same d on both axes keeps the arms at 45 degrees on a tall card; for w = 120 they reach 40
  // each way from the centre.
  const float cx = w / 2, cy = h / 2, d = w / 3;
  canvas.DrawLine({cx - d, cy - d}, {cx + d, cy + d}, kRed, 0.05f * w);
  canvas.DrawLine({cx - d, cy + d}, {cx + d, cy - d}, kRed, 0.05f * w);
}

void DrawJokerTexts(VectorCanvas& canvas, float w, float h) {
  canvas.SetTextHint(TextHint::kAntiAliasGridFit);
  const FontSpec font = {u"Arial", 0.1f * w, true, true};
  const struct {
    // The second text is the first one turned by 180 degrees about the card's centre.
    PointF at;
    float degrees;
  } texts[2] = {{{0.05f * w, 0.45f * w}, 270}, {{0.95f * w, h - 0.45f * w}, 90}};
  for (const auto& text : texts) {
    // Moving to the anchor, rotating and moving back turns the text about its own anchor instead
    // of the canvas corner. The reset at the end keeps the second text from inheriting the first
    // one's rotation.
    canvas.Translate(text.at.x, text.at.y);
    canvas.Rotate(text.degrees);
    canvas.Translate(-text.at.x, -text.at.y);
    canvas.DrawString(u"JOKER", font, text.at, kRed);
    canvas.ResetTransform();
  }
}

void DrawGreenDisc(VectorCanvas& canvas, const SpecialStyle& style, float w, float h) {
  const float cx = w / 2, cy = h / 2;
  canvas.FillEllipse({cx - 0.25f * w, cy - 0.25f * w, 0.5f * w, 0.5f * w}, 0xFF00FF00);
  // The inner ellipse leaves a green ring 0.05 w wide. Its gradient is stretched over the whole
  // picture, so it shows just the middle of the colour range, and its colours are translucent like
  // the ground's.
  canvas.FillEllipseGradient({cx - 0.2f * w, cy - 0.2f * w, 0.4f * w, 0.4f * w}, {0, 0, w, h}, style.top, style.bottom);
}

}  // namespace

void DrawSpecialPicture(VectorCanvas& canvas, int number, float w, float h) {
  const int index = number - 1;
  // This check keeps the table lookup below within its 18 entries.
  if (index < 52 || index > 69) return;
  const SpecialStyle& style = kStyles[index - 52];
  const bool hatched = style.decoration == Decoration::kCrossHatch;
  // The cross-hatch backs keep the default smoothing: their thin lines stay crisp.
  if (!hatched) canvas.SetAntiAlias(true);
  const RectF full = {0, 0, w, h};
  if (style.gradient) {
    canvas.FillRectGradient(full, full, style.top, style.bottom);
  } else if (hatched) {
    // The ground stops slightly short of the right and bottom edges, by 0.6 at 120 x 172, and the
    // hatch is clipped to the same area.
    const float e = 0.005f * std::min(w, h);
    const RectF area = {0, 0, w - e, h - e};
    canvas.FillRect(area, style.top);
    DrawCrossHatch(canvas, area, w, h);
  }
  // The cross-hatch was already drawn with its ground, so it ends in the default branch together
  // with kNone.
  switch (style.decoration) {
    case Decoration::kLattice: DrawLattice(canvas, w, h); break;
    case Decoration::kJoker:
      DrawJokerTexts(canvas, w, h);
      DrawRedCross(canvas, w, h);
      break;
    case Decoration::kRedCross: DrawRedCross(canvas, w, h); break;
    case Decoration::kGreenDisc: DrawGreenDisc(canvas, style, w, h); break;
    default: break;
  }
}

std::unique_ptr<CanvasBitmap> RenderSpecialPicture(int number, float w, float h) {
  // The bitmap's size is cut to whole pixels, while the drawing keeps the fractional w and h.
  auto bitmap = Graphics().createBitmap(static_cast<int>(w), static_cast<int>(h));
  if (!bitmap) return nullptr;
  if (auto canvas = Graphics().canvasOnBitmap(*bitmap)) DrawSpecialPicture(*canvas, number, w, h);
  return bitmap;
}
