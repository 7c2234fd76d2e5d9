/*
 * Checks the decisions of dark mode that need no window: how far to look for system functions,
 * whether the ones found suffice, what the user's settings ask for, how a control is classified
 * and which letter a menu caption answers to. Each test passes plain values in and compares the
 * result, mostly from tables. Nothing is shared between the tests, so they can run in any order.
 */
#include "themes/dark_mode/dark_mode_rules.h"

#include <gtest/gtest.h>

#include "themes/dark_mode/control_classes.h"
#include "themes/dark_mode/menu_mnemonic.h"

namespace {

TEST(DarkModeRules, VersionDecidesHowFarTheLookUpGoes) {
  EXPECT_EQ(DarkLookupFor(5), DarkLookup::kNothing);
  EXPECT_EQ(DarkLookupFor(6), DarkLookup::kThemeLibraryOnly);  // Windows 8.1: never dark
  EXPECT_EQ(DarkLookupFor(9), DarkLookup::kThemeLibraryOnly);
  EXPECT_EQ(DarkLookupFor(10), DarkLookup::kDarkFunctions);
  // The low part 0x4A65 is 19045; the bits at the top have to be dropped.
  EXPECT_EQ(BuildNumberOf(0xF0004A65u), 19045u);
}

TEST(DarkModeRules, EachRequiredFunctionAloneDisablesTheDarkLook) {
  const FoundDarkFunctions all = {true, true, true, true, true, true};
  EXPECT_TRUE(DarkFunctionsPresent(all));
  // Pointers to members let one loop switch off each field in turn. Every round starts from a
  // fresh copy of the full set, so exactly one function is missing at a time.
  bool FoundDarkFunctions::*const required[] = {
      &FoundDarkFunctions::openNonClientTheme, &FoundDarkFunctions::refreshColourPolicy,
      &FoundDarkFunctions::shouldAppsUseDark,  &FoundDarkFunctions::allowDarkForWindow,
      &FoundDarkFunctions::setAppMode,         &FoundDarkFunctions::isDarkAllowedForWindow};
  for (auto member : required) {
    FoundDarkFunctions found = all;
    found.*member = false;
    EXPECT_FALSE(DarkFunctionsPresent(found));
  }
}

TEST(DarkModeRules, HighContrastAndTheStoredSettingDecide) {
  EXPECT_TRUE(SystemWantsDarkApps(true, false));
  EXPECT_FALSE(SystemWantsDarkApps(true, true));  // high contrast wins over the dark setting
  EXPECT_FALSE(SystemWantsDarkApps(false, false));
  // The first argument says whether a value is stored and the second is that value: 0 asks for
  // dark and 1 for light. Without a stored value the number is ignored.
  EXPECT_TRUE(PrefersDarkApps(true, 0));
  EXPECT_FALSE(PrefersDarkApps(true, 1));
  EXPECT_FALSE(PrefersDarkApps(false, 0));  // no value stored: light
}

TEST(ControlClasses, NamesAreComparedInLowerCase) {
  // The spellings mix upper and lower case on purpose. ComboBox, ComboBoxEx32 and ComboLBox share
  // their beginning but give three different results, so a name has to match as a whole.
  const struct {
    const char16_t* name;
    ControlKind kind;
  } cases[] = {
      {u"#32770", ControlKind::kDialog},
      {u"Static", ControlKind::kStatic},
      {u"BUTTON", ControlKind::kButton},
      {u"SysHeader32", ControlKind::kHeader},
      {u"SysListView32", ControlKind::kListView},
      {u"Edit", ControlKind::kEdit},
      {u"ComboBox", ControlKind::kComboBox},
      {u"ComboBoxEx32", ControlKind::kComboBoxEx},
      {u"SysDateTimePick32", ControlKind::kDateTimePicker},
      {u"SysTreeView32", ControlKind::kTreeView},
      {u"ReBarWindow32", ControlKind::kRebar},
      {u"msctls_statusbar32", ControlKind::kStatusBar},
      // These receive nothing.
      {u"SysTabControl32", ControlKind::kNone},
      {u"ToolbarWindow32", ControlKind::kNone},
      {u"#32768", ControlKind::kNone},
      {u"ComboLBox", ControlKind::kNone},
      {u"", ControlKind::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyControl(c.name), c.kind);
  // Only the first 256 characters count.
  std::u16string longName(300, u'x');
  // The name is 300 characters long and merely begins with "button"; cutting it at 256 must not
  // turn it into a match.
  longName.replace(0, 6, u"button");
  EXPECT_EQ(ClassifyControl(longName), ControlKind::kNone);
}

TEST(ControlClasses, ButtonsByTheirStyle) {
  using namespace button_style;
  EXPECT_EQ(ButtonTreatmentOf(kGroupBox), ButtonTreatment::kGroupBox);
  // Bits outside the button type, such as the text side and the high window style bits, must not
  // disturb the choice.
  EXPECT_EQ(ButtonTreatmentOf(kAutoCheckBox | kTextOnLeft | 0x50000000), ButtonTreatment::kCheckBox);
  EXPECT_EQ(ButtonTreatmentOf(kCheckBox), ButtonTreatment::kPlainTheme);  // not automatic: left alone
  EXPECT_EQ(ButtonTreatmentOf(kRadio), ButtonTreatment::kClassicRadio);
  EXPECT_EQ(ButtonTreatmentOf(kAutoRadio), ButtonTreatment::kClassicRadio);
  // A radio button that looks like a push button needs other treatment, so this bit is considered
  // together with the type.
  EXPECT_EQ(ButtonTreatmentOf(kAutoRadio | kPushLike), ButtonTreatment::kThemedRadio);
  EXPECT_EQ(ButtonTreatmentOf(0), ButtonTreatment::kPlainTheme);  // push button
}

TEST(MenuMnemonic, TheLetterAfterASingleAmpersand) {
  EXPECT_EQ(MnemonicOf(u"&Game"), u'G');
  EXPECT_EQ(MnemonicOf(u"In&fo"), u'f');
  // A doubled ampersand stands for a literal one and is skipped as a pair; otherwise the second of
  // the two would mark the space after it.
  EXPECT_EQ(MnemonicOf(u"Fish && &Chips"), u'C');
  EXPECT_EQ(MnemonicOf(u"A && B"), 0);
  // Nothing follows the ampersand, so the answer is 0, meaning no mnemonic, just as for a caption
  // without one.
  EXPECT_EQ(MnemonicOf(u"Trailing&"), 0);
  // The letter comes back as written, capital and outside ASCII included; any folding of case is
  // left to the caller.
  EXPECT_EQ(MnemonicOf(u"&\u00dcber"), u'\u00dc');
}

}  // namespace
