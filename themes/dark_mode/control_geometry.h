// Where the dark painters put things inside a control: the check box's square
// and text, the group box's frame and caption, the combo box's parts, and the
// menu bar item's text and shadow. Pure geometry, so it is checked natively.
#pragma once

#include <cstdint>

#include "platform/raster_surface.h"

// Text placement flags, numerically the system's DrawText flags.
namespace text_format {
constexpr uint32_t kLeft = 0x0, kCenter = 0x1, kRight = 0x2;
constexpr uint32_t kTop = 0x0, kVCenter = 0x4, kBottom = 0x8;
constexpr uint32_t kWordBreak = 0x10, kSingleLine = 0x20, kNoClip = 0x100, kNoPrefix = 0x800;
constexpr uint32_t kEndEllipsis = 0x8000, kHidePrefix = 0x100000;
}  // namespace text_format

constexpr int kCheckSquareSide = 16;
constexpr int kCheckTextGap = 3;

struct CheckBoxLayout {
  PixelRect square;  // the rounded frame, already shrunk inside the 16 x 16 cell
  PixelRect text;
  uint32_t textFormat;
};
CheckBoxLayout LayOutCheckBox(const PixelRect& client, uint32_t style);

constexpr int kGroupCaptionInset = 4;

struct GroupBoxLayout {
  PixelRect frame;
  PixelRect caption;  // exactly the caption text's extent, where it is drawn opaque
};
GroupBoxLayout LayOutGroupBox(const PixelRect& client, uint32_t style, int textWidth, int textHeight);

struct ComboLayout {
  PixelRect field;   // filled with the dark background (drop-down lists)
  PixelRect text;    // the selected entry's text
  PixelRect button;  // the arrow's cell, widened by one pixel to the left
  int dividerX;      // the vertical line left of the button
  bool dropDownList;
};
ComboLayout LayOutCombo(const PixelRect& client, const PixelRect& item, const PixelRect& button, uint32_t style);

struct ComboColours {
  uint32_t border, arrow, arrowBackground, selectionText;
};
ComboColours ComboColoursFor(bool pointerOver, bool focused, bool enabled);

// Menu bar items: the shadow first, then the text 2 pixels up and left of it.
constexpr int kMenuTextIndent = 5;
constexpr int kMenuShadowOffset = 2;
namespace menu_item_state {
constexpr uint32_t kSelected = 0x01, kNoAccelerator = 0x100, kHot = 0x40;
}
struct MenuItemText {
  PixelRect shadow, text;
  uint32_t colour, format;
};
MenuItemText LayOutMenuItemText(const PixelRect& item, uint32_t state);
