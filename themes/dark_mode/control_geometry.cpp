/*
 * Turns control rectangles, style bits and text sizes into the rectangles, text formats and
 * colours that painters use. The functions keep no state and call no system function, so a result
 * depends on the arguments alone. Style bits are first reduced to one horizontal and one vertical
 * placement, which the layouts then apply to the client rectangle.
 */
#include "themes/dark_mode/control_geometry.h"

#include "themes/dark_mode/control_classes.h"
#include "themes/dark_mode/dark_palette.h"

namespace {

using namespace button_style;

// Exactly one of top and bottom puts the box at that edge; both (or neither) centre it.
enum class Vertical { kTop, kCentre, kBottom };
Vertical VerticalOf(uint32_t style) {
  const uint32_t v = style & (kTop | kBottom);
  return v == kTop ? Vertical::kTop : v == kBottom ? Vertical::kBottom : Vertical::kCentre;
}

// The two bits together mean centred, so they are compared as a pair; testing kRight alone would
// take centred text for right-aligned. With neither bit set the text goes left.
uint32_t HorizontalFormatOf(uint32_t style) {
  const uint32_t h = style & (kLeft | kRight);
  return h == (kLeft | kRight) ? text_format::kCenter : h == kRight ? text_format::kRight : text_format::kLeft;
}

}  // namespace

// With a client of (0, 0)-(100, 20) and style 0 the cell starts at (0, 2), the square is (1,
// 3)-(14, 16) and the text runs from x 17 to 100. With the text on the left, the square spans x 85
// to 98 and the text ends at 82.
CheckBoxLayout LayOutCheckBox(const PixelRect& client, uint32_t style) {
  const bool textOnLeft = (style & kTextOnLeft) != 0;
  const Vertical vertical = VerticalOf(style);
  const int left = textOnLeft ? client.right - kCheckSquareSide : client.left;
  const int top = vertical == Vertical::kTop      ? client.top
                  : vertical == Vertical::kBottom ? client.bottom - kCheckSquareSide
                                                  : client.top + (client.Height() - kCheckSquareSide) / 2;
  CheckBoxLayout layout;
  layout.square = {left + 1, top + 1, left + kCheckSquareSide - 2, top + kCheckSquareSide - 2};
  layout.text = textOnLeft ? PixelRect{client.left, client.top, layout.square.left - kCheckTextGap, client.bottom}
                           : PixelRect{layout.square.right + kCheckTextGap, client.top, client.right, client.bottom};
  uint32_t format = HorizontalFormatOf(style) | text_format::kEndEllipsis;
  format |= vertical == Vertical::kTop      ? text_format::kTop
            : vertical == Vertical::kBottom ? text_format::kBottom
                                            : text_format::kVCenter;
  format |= (style & kMultiLine) ? text_format::kWordBreak : text_format::kSingleLine;
  layout.textFormat = format;
  return layout;
}

GroupBoxLayout LayOutGroupBox(const PixelRect& client, uint32_t style, int textWidth, int textHeight) {
  GroupBoxLayout layout;
  // The top line runs at half the caption's height, 8 pixels down for a 16 pixel text, so the
  // caption sits across it.
  layout.frame = {client.left, client.top + textHeight / 2, client.right, client.bottom};
  const int areaLeft = client.left + kGroupCaptionInset, areaRight = client.right - kGroupCaptionInset;
  const uint32_t horizontal = HorizontalFormatOf(style);
  // Centring a 40 pixel text in a client 200 wide gives 4 + (192 - 40) / 2 = 80. A text wider than
  // the area is not shortened, and its rectangle then reaches past the insets.
  const int left = horizontal == text_format::kCenter  ? areaLeft + (areaRight - areaLeft - textWidth) / 2
                   : horizontal == text_format::kRight ? areaRight - textWidth
                                                       : areaLeft;
  layout.caption = {left, client.top, left + textWidth, client.top + textHeight};
  return layout;
}

ComboLayout LayOutCombo(const PixelRect& client, const PixelRect& item, const PixelRect& button, uint32_t style) {
  ComboLayout layout;
  // The low two bits hold the combo type as a number; a test of single bits would also catch types
  // 1 and 2.
  layout.dropDownList = (style & 3) == 3;
  layout.button = {button.left - 1, button.top, button.right, button.bottom};
  const bool itemEmpty = item.right <= item.left || item.bottom <= item.top;
  // Without a usable item rectangle the field is the client less one pixel at the left, top and
  // bottom, up to the widened button.
  layout.field = itemEmpty ? PixelRect{client.left + 1, client.top + 1, layout.button.left, client.bottom - 1} : item;
  layout.text = {layout.field.left + 4, layout.field.top, layout.field.right - 4, layout.field.bottom};
  // Two pixels left of the system's button: with its left edge at 80, the widened cell starts at
  // 79 and the line stands at 78.
  layout.dividerX = layout.button.left - 1;
  return layout;
}

ComboColours ComboColoursFor(bool pointerOver, bool focused, bool enabled) {
  ComboColours colours;
  // Being disabled outranks pointer and focus for the border, while the arrow's background follows
  // the pointer even on a disabled box.
  colours.border = !enabled                   ? dark::kComboBorderDisabled
                   : (pointerOver || focused) ? dark::kComboBorderActive
                                              : dark::kComboBorder;
  colours.arrowBackground = pointerOver ? dark::kArrowBackgroundOver : dark::kBackground;
  colours.arrow = pointerOver && enabled ? dark::kArrowOver : dark::kArrowAway;
  colours.selectionText = enabled ? dark::kBrightText : dark::kDisabledText;
  return colours;
}

MenuItemText LayOutMenuItemText(const PixelRect& item, uint32_t state) {
  MenuItemText out;
  const int shadowIndent = kMenuTextIndent + kMenuShadowOffset;
  // The whole rectangle moves, right edge included: for an item starting at x 10 the shadow begins
  // at 17 and the text at 15.
  out.shadow = {item.left + shadowIndent, item.top + kMenuShadowOffset, item.right + shadowIndent,
                item.bottom + kMenuShadowOffset};
  out.text = {item.left + kMenuTextIndent, item.top, item.right, item.bottom};
  out.colour = (state & (menu_item_state::kSelected | menu_item_state::kHot)) ? menu_bar::kHotText : menu_bar::kText;
  out.format = text_format::kSingleLine | text_format::kVCenter | text_format::kLeft;
  if (state & menu_item_state::kNoAccelerator) out.format |= text_format::kHidePrefix;
  return out;
}
