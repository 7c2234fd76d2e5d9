/*
 * Feeds rectangles, style bits and state flags to the layout and colour functions of the dark
 * controls and compares the results with numbers worked out by hand. The functions return plain
 * structs, so the tests create no window and draw nothing; the text size a caption needs is simply
 * passed in. Right and bottom edges are exclusive, which is why a 13-pixel square runs from 3 to
 * 16.
 */
#include "themes/dark_mode/control_geometry.h"

#include <gtest/gtest.h>

#include "themes/dark_mode/control_classes.h"
#include "themes/dark_mode/dark_palette.h"

namespace {

using namespace button_style;

// Compares edge by edge, so a rectangle of the right size in the wrong place still fails.
bool Same(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// As a macro it reports the line of the calling test, and #actual adds the checked expression as
// text. The coordinates themselves are not printed on failure.
#define EXPECT_RECT(actual, l, t, r, b) EXPECT_TRUE(Same(actual, PixelRect{l, t, r, b})) << #actual

TEST(CheckBoxLayout, SquareAndTextBySide) {
  // The cell is centred: (20 - 16) / 2 = 2. Shrinking it gives left 0 + 1, top 2 + 1, right 16 - 2
  // and bottom 18 - 2.
  const PixelRect client = {0, 0, 120, 20};
  const CheckBoxLayout left = LayOutCheckBox(client, kAutoCheckBox);
  EXPECT_RECT(left.square, 1, 3, 14, 16);  // the 16 x 16 cell at y 2, shrunk 1 and then 1 more at right and bottom
  EXPECT_RECT(left.text, 17, 0, 120, 20);  // 3 pixels after the square
  EXPECT_EQ(left.textFormat,
            text_format::kLeft | text_format::kVCenter | text_format::kSingleLine | text_format::kEndEllipsis);

  // The cell now spans 104 to 120, so the same shrink gives 105 to 118. The text keeps the
  // client's left edge and ends at 105 - 3 = 102.
  const CheckBoxLayout right = LayOutCheckBox(client, kAutoCheckBox | kTextOnLeft);
  EXPECT_RECT(right.square, 105, 3, 118, 16);  // at the right edge
  EXPECT_RECT(right.text, 0, 0, 102, 20);      // ends 3 pixels before the square
}

TEST(CheckBoxLayout, VerticalAndHorizontalAlignment) {
  const PixelRect client = {0, 0, 100, 40};
  // In a client 40 high the 16-pixel cell starts at (40 - 16) / 2 = 12 when centred, at 0 for top
  // and at 24 for bottom. The square lies one pixel lower: 13, 1 and 25.
  const struct {
    uint32_t style;
    int squareTop;
    uint32_t format;
  } cases[] = {
      {0, 13, text_format::kLeft | text_format::kVCenter | text_format::kSingleLine},
      {kTop, 1, text_format::kLeft | text_format::kTop | text_format::kSingleLine},
      {kBottom, 25, text_format::kLeft | text_format::kBottom | text_format::kSingleLine},
      {kTop | kBottom, 13, text_format::kLeft | text_format::kVCenter | text_format::kSingleLine},  // both: centre
      {kRight, 13, text_format::kRight | text_format::kVCenter | text_format::kSingleLine},
      {kLeft | kRight, 13, text_format::kCenter | text_format::kVCenter | text_format::kSingleLine},
      {kMultiLine, 13, text_format::kLeft | text_format::kVCenter | text_format::kWordBreak},
  };
  for (const auto& c : cases) {
    const CheckBoxLayout layout = LayOutCheckBox(client, kAutoCheckBox | c.style);
    EXPECT_EQ(layout.square.top, c.squareTop) << c.style;
    EXPECT_EQ(layout.square.bottom - layout.square.top, 13) << c.style;
    // The ellipsis flag is masked out because the table does not list it; the test above checks it
    // for the plain single-line case.
    EXPECT_EQ(layout.textFormat & ~text_format::kEndEllipsis, c.format) << c.style;
  }
}

TEST(GroupBoxLayout, FrameStartsHalfwayDownTheCaptionWhichCoversItsTextOnly) {
  const PixelRect client = {0, 0, 200, 100};
  // The caption text is given as 50 x 15, so the frame starts at 15 / 2 = 7. The caption keeps 4
  // pixels from the side it is aligned to: 4 to 54 at the left, 200 - 4 - 50 = 146 at the right.
  // Centred it starts at (200 - 50) / 2 = 75.
  const GroupBoxLayout left = LayOutGroupBox(client, kGroupBox, 50, 15);
  EXPECT_RECT(left.frame, 0, 7, 200, 100);
  EXPECT_RECT(left.caption, 4, 0, 54, 15);
  EXPECT_RECT(LayOutGroupBox(client, kGroupBox | kRight, 50, 15).caption, 146, 0, 196, 15);
  EXPECT_RECT(LayOutGroupBox(client, kGroupBox | kLeft | kRight, 50, 15).caption, 75, 0, 125, 15);
}

TEST(ComboLayout, PartsOfADropDownList) {
  const PixelRect client = {0, 0, 150, 24}, item = {3, 3, 128, 21}, button = {130, 2, 148, 22};
  // The button's left edge moves from 130 to 129 and the divider takes the column before it, 128.
  // The field is the item rectangle unchanged while one is given; an empty one makes the layout
  // derive it from the client and the widened button.
  const ComboLayout list = LayOutCombo(client, item, button, 0x0003);
  EXPECT_TRUE(list.dropDownList);
  EXPECT_RECT(list.button, 129, 2, 148, 22);  // widened by one pixel to the left
  EXPECT_EQ(list.dividerX, 128);
  EXPECT_RECT(list.field, 3, 3, 128, 21);
  EXPECT_RECT(list.text, 7, 3, 124, 21);  // 4 pixels in from both sides
  EXPECT_FALSE(LayOutCombo(client, item, button, 0x0002).dropDownList);
  // Without an item rectangle the field is the client area inside its edge, up to the button.
  EXPECT_RECT(LayOutCombo(client, {0, 0, 0, 0}, button, 0x0003).field, 1, 1, 129, 23);
}

TEST(ComboColours, BorderArrowAndTextByPointerFocusAndState) {
  // Pointer or focus alone is enough to light the border, while the arrow follows the pointer
  // only. The last row shows that disabling overrides the border, arrow and text colours but
  // leaves the arrow background to the pointer.
  const struct {
    bool over, focused, enabled;
    uint32_t border, arrow, arrowBackground, text;
  } cases[] = {
      {false, false, true, dark::kComboBorder, dark::kArrowAway, dark::kBackground, dark::kBrightText},
      {true, false, true, dark::kComboBorderActive, dark::kArrowOver, dark::kArrowBackgroundOver, dark::kBrightText},
      {false, true, true, dark::kComboBorderActive, dark::kArrowAway, dark::kBackground, dark::kBrightText},
      {true, true, false, dark::kComboBorderDisabled, dark::kArrowAway, dark::kArrowBackgroundOver,
       dark::kDisabledText},
  };
  for (const auto& c : cases) {
    const ComboColours colours = ComboColoursFor(c.over, c.focused, c.enabled);
    EXPECT_EQ(colours.border, c.border);
    EXPECT_EQ(colours.arrow, c.arrow);
    EXPECT_EQ(colours.arrowBackground, c.arrowBackground);
    EXPECT_EQ(colours.selectionText, c.text);
  }
}

TEST(MenuItemText, ShadowTwoPixelsRightAndDownAndGreenWhenHotOrSelected) {
  const PixelRect item = {10, 20, 60, 40};
  // Text starts 5 pixels inside the item, 10 + 5 = 15. The shadow is that rectangle moved whole,
  // so it reaches 2 pixels past the item at the right and bottom.
  const MenuItemText plain = LayOutMenuItemText(item, 0);
  EXPECT_RECT(plain.text, 15, 20, 60, 40);
  EXPECT_RECT(plain.shadow, 17, 22, 67, 42);
  EXPECT_EQ(plain.colour, menu_bar::kText);
  EXPECT_EQ(plain.format, text_format::kSingleLine | text_format::kVCenter | text_format::kLeft);
  EXPECT_EQ(LayOutMenuItemText(item, menu_item_state::kSelected).colour, menu_bar::kHotText);
  EXPECT_EQ(LayOutMenuItemText(item, menu_item_state::kHot).colour, menu_bar::kHotText);
  EXPECT_EQ(LayOutMenuItemText(item, 0x02).colour, menu_bar::kText);  // greyed alone is not hot
  // Only the one flag is tested here, since the rest of the format is compared in full above.
  EXPECT_NE(LayOutMenuItemText(item, menu_item_state::kNoAccelerator).format & text_format::kHidePrefix, 0u);
}

}  // namespace
