// The decisions behind the dark look, free of any system call: which of the
// system's dark-mode functions a version offers, when they count as present,
// and when dialogs are drawn dark.
#pragma once

#include <cstdint>

// From this build on the application's switch is a preferred-mode setter and
// title bars take the composition attribute instead of a window property.
constexpr uint32_t kPreferredModeBuild = 18362;
constexpr int kAllowDarkPreferredMode = 1;

// The version query's build number carries flags in its top four bits.
constexpr uint32_t BuildNumberOf(uint32_t raw) { return raw & 0x0FFFFFFFu; }

// How far start-up looks: nothing before version 6, the theme library alone
// before version 10, the dark-mode functions from 10 on.
enum class DarkLookup { kNothing, kThemeLibraryOnly, kDarkFunctions };
DarkLookup DarkLookupFor(uint32_t majorVersion);

// Which of the looked-up dark-mode functions were found.
struct FoundDarkFunctions {
  bool openNonClientTheme = false;      // ordinal 49
  bool refreshColourPolicy = false;     // ordinal 104
  bool shouldAppsUseDark = false;       // ordinal 132
  bool allowDarkForWindow = false;      // ordinal 133
  bool setAppMode = false;              // ordinal 135
  bool isDarkAllowedForWindow = false;  // ordinal 137
};
// All six must exist; one missing and nothing is drawn dark.
bool DarkFunctionsPresent(const FoundDarkFunctions& found);

// Dialogs are dark when the system asks applications for dark mode and
// high contrast is off.
constexpr bool SystemWantsDarkApps(bool appsShouldUseDark, bool highContrastOn) {
  return appsShouldUseDark && !highContrastOn;
}

// The setting "AppsUseLightTheme": dark only when it exists and is 0.
constexpr bool PrefersDarkApps(bool valueRead, uint32_t value) { return valueRead && value == 0; }
