#include "themes/theme_build.h"

namespace {
// A flag rather than a sentinel index: a stored theme of -1 must still build
// on the first call.
bool anyBuilt = false;
int lastBuiltTheme = 0;
}  // namespace

bool ClaimThemeBuild(int theme) {
  if (anyBuilt && theme == lastBuiltTheme) return false;
  anyBuilt = true;
  lastBuiltTheme = theme;
  return true;
}

void ForgetThemeBuild() { anyBuilt = false; }
