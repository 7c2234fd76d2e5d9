// What a language switch asks of other subsystems: the shell rebuilds the menu
// bar and the status text, the settings store keeps m_lang_id, the shell marks
// modal boxes. They install the real functions; members left null are no-ops.
#pragma once

#include <cstdint>

struct LanguageHooks {
  void (*rebuildMenuBar)();        // rebuild the whole menu bar and set it on the main window
  void (*refreshStatusText)();     // redraw the status bar text in the new language
  int32_t (*storedLanguage)();     // m_lang_id as the INI file holds it
  void (*storeLanguage)(int32_t);  // write m_lang_id to the INI file at once
  void (*setModalUiActive)(bool);  // around the program's own message boxes
};

const LanguageHooks& Language();
void InstallLanguageHooks(const LanguageHooks& hooks);

// Runs show (a dialog or message box of ours) with the modal flag set.
template <typename Show>
auto WhileModal(Show show) {
  Language().setModalUiActive(true);
  const auto result = show();
  Language().setModalUiActive(false);
  return result;
}
