/*
 * Turns a window's rectangle and show state into text and back, and works out where a window that
 * lies too far off must go. It calculates with plain integers and calls no window functions.
 */
#include "shell/placement/window_placement.h"

#include "settings/decimal_text.h"

namespace {
constexpr size_t kUsedChars = 55;
constexpr size_t kShortestPlacement = 8;  // this long or shorter: nothing stored
}  // namespace

std::u16string FormatWindowPlacement(const ScreenRect& rect, int32_t showState) {
  std::u16string text;
  // The rectangle 100, 50, 800, 550 with state 1 gives "100;50;800;550;1;" and then the fixed
  // tail, which stands behind the last field the parser reads.
  for (int32_t field : {rect.left, rect.top, rect.right, rect.bottom, showState}) text += DecimalText(field) + u";";
  return text + u"x,y,w,h,SW";
}

bool ParseWindowPlacement(std::u16string_view text, StoredPlacement& placement) {
  text = text.substr(0, kUsedChars);
  if (text.size() <= kShortestPlacement) return false;
  placement = StoredPlacement();
  int32_t* fields[] = {&placement.rect.left, &placement.rect.top, &placement.rect.right, &placement.rect.bottom,
                       &placement.showState};
  size_t start = 0;
  for (int32_t* field : fields) {
    const size_t semicolon = text.find(u';', start);
    // A field counts only with its closing semicolon: "10;20;300" sets left and top, while right
    // and bottom keep 700 and 500.
    if (semicolon == std::u16string_view::npos) break;
    *field = ReadLeadingInt(text.substr(start, semicolon - start));
    // Ends up true only if the fifth field was read, as the earlier ones set it to false.
    placement.hasShowState = field == &placement.showState;
    start = semicolon + 1;
  }
  return true;
}

bool KeepOnScreenPosition(const ScreenRect& restored, const ScreenRect& current, const ScreenRect& virtualScreen,
                          int32_t& x, int32_t& y) {
  const int32_t w = restored.right - restored.left, h = restored.bottom - restored.top;
  const int32_t halfWidth = (current.right - current.left) / 2, halfHeight = (current.bottom - current.top) / 2;
  // A 700 by 500 window on a 1920 by 1080 screen may span -350 to 2270 across and -250 to 1330
  // down.
  const ScreenRect reach = {virtualScreen.left - halfWidth, virtualScreen.top - halfHeight,
                            virtualScreen.right + halfWidth, virtualScreen.bottom + halfHeight};
  x = restored.left;
  y = restored.top;
  bool moved = false;
  if (restored.left < reach.left) x = reach.left, moved = true;
  if (restored.right > reach.right) x = reach.right - w, moved = true;
  if (restored.top < reach.top) y = reach.top, moved = true;
  if (restored.bottom > reach.bottom) y = reach.bottom - h, moved = true;
  return moved;
}
