// Which dark treatment a window gets from its class name and style, for the
// windows created while one of the program's dialogs opens.
#pragma once

#include <cstdint>
#include <string_view>

enum class ControlKind {
  kNone,  // left as the system draws it (tab controls, toolbars, menus, anything unknown)
  kDialog,
  kStatic,
  kButton,
  kHeader,
  kListView,
  kEdit,
  kComboBox,
  kComboBoxEx,
  kDateTimePicker,
  kTreeView,
  kRebar,
  kStatusBar,
};

// The class name is compared in lower case, as far as its first 256 characters.
ControlKind ClassifyControl(std::u16string_view className);

enum class ButtonTreatment {
  kGroupBox,      // themed frame, then the dark group box painter
  kCheckBox,      // the dark check box painter (automatic check boxes)
  kClassicRadio,  // an empty theme sub-list: classic drawing in the dialog's colours
  kThemedRadio,   // push-like radio buttons keep the plain theme
  kPlainTheme,    // any other button
};
ButtonTreatment ButtonTreatmentOf(uint32_t style);

// Button styles the painters read.
namespace button_style {
constexpr uint32_t kTypeMask = 0x0F;
constexpr uint32_t kCheckBox = 2;
constexpr uint32_t kAutoCheckBox = 3;
constexpr uint32_t kRadio = 4;
constexpr uint32_t kGroupBox = 7;
constexpr uint32_t kAutoRadio = 9;
constexpr uint32_t kTextOnLeft = 0x20;
constexpr uint32_t kLeft = 0x100;
constexpr uint32_t kRight = 0x200;
constexpr uint32_t kTop = 0x400;
constexpr uint32_t kBottom = 0x800;
constexpr uint32_t kPushLike = 0x1000;
constexpr uint32_t kMultiLine = 0x2000;
}  // namespace button_style
