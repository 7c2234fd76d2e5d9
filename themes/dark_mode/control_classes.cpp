/*
 * Sorts windows by class name and buttons by their style bits, so that a caller can choose a dark
 * treatment. Both functions depend on their arguments alone and answer unknown input with a
 * default.
 */
#include "themes/dark_mode/control_classes.h"

#include <string>

namespace {

constexpr size_t kClassNameLimit = 256;

struct ClassEntry {
  std::u16string_view name;
  ControlKind kind;
};

// Compared in this order; a name matches at most one entry.
constexpr ClassEntry kClasses[] = {
    {u"#32770", ControlKind::kDialog},
    {u"static", ControlKind::kStatic},
    {u"button", ControlKind::kButton},
    {u"sysheader32", ControlKind::kHeader},
    {u"syslistview32", ControlKind::kListView},
    {u"edit", ControlKind::kEdit},
    {u"combobox", ControlKind::kComboBox},
    {u"comboboxex32", ControlKind::kComboBoxEx},
    {u"sysdatetimepick32", ControlKind::kDateTimePicker},
    {u"systreeview32", ControlKind::kTreeView},
    {u"rebarwindow32", ControlKind::kRebar},
    {u"msctls_statusbar32", ControlKind::kStatusBar},
};

}  // namespace

// Folds only A to Z, independent of the locale, so names in the table must be written in lower
// case.
ControlKind ClassifyControl(std::u16string_view className) {
  std::u16string lower(className.substr(0, kClassNameLimit));
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  for (const ClassEntry& entry : kClasses)
    if (lower == entry.name) return entry.kind;
  return ControlKind::kNone;
}

ButtonTreatment ButtonTreatmentOf(uint32_t style) {
  // The type is a number in the low four bits, not a set of flags: 0x1009 gives 9, an automatic
  // radio button, and its push-like bit is tested separately.
  switch (style & button_style::kTypeMask) {
    case button_style::kGroupBox: return ButtonTreatment::kGroupBox;
    case button_style::kAutoCheckBox: return ButtonTreatment::kCheckBox;
    case button_style::kRadio:
    case button_style::kAutoRadio:
      return (style & button_style::kPushLike) ? ButtonTreatment::kThemedRadio : ButtonTreatment::kClassicRadio;
    default: return ButtonTreatment::kPlainTheme;
  }
}
