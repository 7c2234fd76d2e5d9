/*
 * Maps a major version to a lookup depth (5 gives nothing, 6 to 9 the theme library) and requires
 * the complete function set.
 */
#include "themes/dark_mode/dark_mode_rules.h"

DarkLookup DarkLookupFor(uint32_t majorVersion) {
  if (majorVersion < 6) return DarkLookup::kNothing;
  if (majorVersion < 10) return DarkLookup::kThemeLibraryOnly;
  return DarkLookup::kDarkFunctions;
}

bool DarkFunctionsPresent(const FoundDarkFunctions& found) {
  return found.openNonClientTheme && found.refreshColourPolicy && found.shouldAppsUseDark && found.allowDarkForWindow &&
         found.setAppMode && found.isDarkAllowedForWindow;
}
