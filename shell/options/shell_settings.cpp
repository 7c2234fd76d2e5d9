/*
 * Moves the shell's integer settings between the ini store and the live variables. LoadSettings
 * reads them and remembers the option bits and card back, which SaveSettings later compares with
 * the live values. The hooks must be set before LoadSettings, which runs them as it goes.
 */
#include "shell/options/shell_settings.h"

#include "cards/card_table.h"
#include "game/options.h"
#include "settings/settings_store.h"
#include "shell/status_bar/card_sound.h"

namespace {

constexpr char16_t kOptionsKey[] = u"m_options";
constexpr char16_t kBackKey[] = u"m_back";
constexpr char16_t kSoundKey[] = u"IsSoundEnabled";
constexpr char16_t kThemeKey[] = u"m_theme";

SettingsLoadHooks loadHooks;

// The values last read from or written to the file.
int32_t storedOptions = kDefaultOptions;
int32_t storedBack = 0;

void Run(void (*step)()) {
  if (step) step();
}

}  // namespace

void SetSettingsLoadHooks(const SettingsLoadHooks& hooks) { loadHooks = hooks; }

void LoadSettings() {
  m_options = storedOptions = ReadIniInt(kProductSection, kOptionsKey, kDefaultOptions);
  storedBack = ReadIniInt(kProductSection, kBackKey, 0);
  TheTable().SetBackImage(storedBack);  // the table refuses what is not a back
  soundEnabled = ReadIniInt(kProductSection, kSoundKey, 1) != 0;
  const int32_t theme = ReadIniInt(kProductSection, kThemeKey, 0);
  // The theme goes first, so that the brushes are built with it already current.
  if (loadHooks.setTheme) loadHooks.setTheme(theme);
  Run(loadHooks.startGraphics);
  Run(loadHooks.buildThemeBrushes);
  Run(loadHooks.loadLeaderboards);
}

void SaveSettings() {
  // The assignment inside the call updates the remembered value, so a second save without changes
  // writes nothing.
  if (m_options != storedOptions) WriteIniInt(kProductSection, kOptionsKey, storedOptions = m_options);
  const int32_t back = TheTable().backImage;
  if (back != storedBack) WriteIniInt(kProductSection, kBackKey, storedBack = back);
}
